#include "tools/poselimits.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "figure/nametests.h"
#include "figure/nodetests.h"
#include "tools/toolstate.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

namespace tarnwick {

namespace {

// The clamped state a bone or control gets; saves current into saved first when releasing.
bool newClampState(bool on, bool saveRestore, bool current, bool &saved)
{
    if (!saveRestore)
        return on;
    if (!on) {
        saved = current;
        return false;
    }
    return saved;
}

// Gives the property the clamped flag and, when clamped, writes its value back so that the
// limit applies now rather than at its next change.
void setClamped(DzFloatProperty *control, bool clamped, DzTime t)
{
    control->setIsClamped(clamped);
    if (clamped)
        control->setValue(t, control->getValue(t));
}

// The rotation clamping of the body bones (face false) or the face bones (face true).
void clampBoneRotations(DzSkeleton *figure, bool face, bool on, bool saveRestore, DzTime t)
{
    std::array<bool, kBoneSlots> &saved = toolState().savedBoneClamps;
    const QStringList &names = boneNames();
    for (int slot = 0; slot < kBoneSlots && slot < names.size(); ++slot) {
        if (isFaceBoneName(names[slot]) != face)
            continue;
        DzBone *bone = boneAt(figure, slot);
        if (!bone)
            continue;
        DzFloatProperty *x = bone->getXRotControl();
        const bool clamped = newClampState(on, saveRestore, x->isClamped(), saved[size_t(slot)]);
        x->setIsClamped(clamped);
        bone->getYRotControl()->setIsClamped(clamped);
        bone->getZRotControl()->setIsClamped(clamped);
        // Setting the world rotation back makes the host solve the channels anew, now within
        // their limits.
        if (clamped)
            bone->setWSRot(t, bone->getWSRot(t));
    }
}

// The figure node's own float property of that name, or nullptr.
DzFloatProperty *tableControl(const DzSkeleton *figure, const QString &name)
{
    return qobject_cast<DzFloatProperty *>(figure->findProperty(name));
}

} // namespace

void clampBodyLimits(DzSkeleton *figure, bool on, bool saveRestore)
{
    if (!figure)
        return;
    clampBoneRotations(figure, false, on, saveRestore, dzScene->getTime());
}

void clampFaceLimits(DzSkeleton *figure, bool on, bool saveRestore)
{
    if (!figure)
        return;
    const DzTime t = dzScene->getTime();
    clampBoneRotations(figure, true, on, saveRestore, t);
    const FigureKind kind = currentFigureKind();
    const QStringList &names = controlNames(kind);
    std::array<bool, kMaxControls> &saved = toolState().savedControlClamps;
    for (int i = 0; i < names.size() && i < kMaxControls; ++i) {
        DzFloatProperty *control = tableControl(figure, names[i]);
        if (!control || !isExpressionControl(control, kind))
            continue;
        setClamped(control, newClampState(on, saveRestore, control->isClamped(), saved[size_t(i)]), t);
    }
}

void clampPoseControlLimits(DzSkeleton *figure, bool restore)
{
    if (!figure)
        return;
    const DzTime t = dzScene->getTime();
    const FigureKind kind = currentFigureKind();
    const QStringList &names = controlNames(kind);
    std::array<bool, kMaxControls> &saved = toolState().savedControlClamps;
    for (int i = 0; i < names.size() && i < kMaxControls; ++i) {
        DzFloatProperty *control = tableControl(figure, names[i]);
        if (!control || isExpressionControl(control, kind))
            continue;
        setClamped(control, newClampState(restore, true, control->isClamped(), saved[size_t(i)]), t);
    }
}

} // namespace tarnwick

#include "tools/swappose.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "figure/nametests.h"
#include "presets/mirroring.h"
#include "presets/posecontrol.h"
#include "tools/optimizeediting.h"
#include "tools/posesnapshot.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>

#include <vector>

namespace tarnwick {

namespace {

constexpr int kMiddleButton = 3;

// The figure's pose controls with their values at t.
std::vector<std::pair<DzFloatProperty *, float>> controlValues(const DzSkeleton *figure, DzTime t)
{
    std::vector<std::pair<DzFloatProperty *, float>> values;
    for (const QString &name : controlNames(currentFigureKind()))
        if (DzFloatProperty *control = findPoseControl(name, figure))
            values.emplace_back(control, control->getValue(t));
    return values;
}

// Symmetrize renames a sided control to its partner, so the control of the side copied from gets
// the value of the side that changes. A control that drives none of the bones the mirror placed
// belongs to the side that keeps its pose: it gets its value back.
void restoreKeptControls(const std::vector<std::pair<DzFloatProperty *, float>> &before, const BoneFlags &changed,
                         DzTime t)
{
    const FigureKind kind = currentFigureKind();
    for (const auto &control : before) {
        if (control.first->getValue(t) == control.second)
            continue;
        bool drivesChanged = false;
        for (int slot = 0; slot < kBoneSlots && !drivesChanged; ++slot)
            drivesChanged = changed[size_t(slot)] && controlAffectsBone(control.first->getName(), slot, kind);
        if (!drivesChanged)
            control.first->setValue(t, control.second);
    }
}

// Swap and Symmetrize are one routine; symmetrize picks the reading of the selection.
bool mirrorFigurePose(DzSkeleton *figure, int button, DzTime t, bool symmetrize)
{
    if (!figure)
        return true;
    // Read before anything changes: the hip transfer and the mirror must not decide it.
    const bool figureSelected = figure->isSelected();
    // Symmetrize has no whole-figure form: mirroring everything would only swap the sides.
    if (symmetrize && figureSelected)
        return true;
    DzBone *hip = figure->findBone(QStringLiteral("hip"));
    if (!hip)
        return true;
    // The figure node carries the placement, so the mirror (about the figure's own x = 0 plane)
    // leaves the figure standing where it stood.
    moveHipTranslationToFigure(figure, hip, t);

    MirrorOptions options;
    options.includeChildren = button != kMiddleButton;
    options.symmetrize = symmetrize;
    options.includeFace = !symmetrize;
    if (figureSelected) {
        options.wholeFigure = true;
        return applyMirroredPose(figure, options);
    }
    // A mirrored control also moves bones outside the selection: those get their pose back.
    takePoseSnapshot(figure, t);
    const auto controlsBefore = symmetrize ? controlValues(figure, t) : decltype(controlValues(figure, t))();
    const bool mirrored = applyMirroredPose(figure, options, &poseSnapshot().boneChanged);
    if (symmetrize)
        restoreKeptControls(controlsBefore, poseSnapshot().boneChanged, t);
    restoreUnchangedBones(figure, t);
    return mirrored;
}

} // namespace

bool swapPose(DzSkeleton *figure, int button, DzTime t) { return mirrorFigurePose(figure, button, t, false); }

bool symmetrizePose(DzSkeleton *figure, int button, DzTime t) { return mirrorFigurePose(figure, button, t, true); }

void mirrorRootNode(DzNode *node, DzTime t)
{
    if (!node || !node->isRootNode())
        return;
    const DzQuat r = node->getWSRot(t);
    node->setWSRot(t, DzQuat::fromComponents(r.m_x, -r.m_y, -r.m_z, r.m_w));
    const DzVec3 p = node->getWSPos(t);
    node->setWSPos(t, DzVec3(-p.m_x, p.m_y, p.m_z));
}

} // namespace tarnwick

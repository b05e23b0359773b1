/*
 * Sets a figure's pose to zero at one time: first the rotation and position channels of its table
 * bones, then the pose controls found as properties, and on Genesis81 also the facs_ morphs, whose
 * values sit on modifiers of the figure's object.
 */
#include "presets/posereset.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "figure/zerotest.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzmodifier.h>
#include <dzobject.h>
#include <dzskeleton.h>

namespace tarnwick {

namespace {

// Writes only when the value at t is not already near zero, so a tiny remainder stays; a missing
// channel is skipped.
void zeroIfSet(DzFloatProperty *channel, DzTime t)
{
    if (channel && !isNearZero(channel->getValue(t)))
        channel->setValue(t, 0.0f);
}

} // namespace

void resetWholePose(DzSkeleton *figure, DzTime t)
{
    if (!figure)
        return;
    for (int slot = 0; slot < kBoneSlots; ++slot) {
        DzBone *bone = boneAt(figure, slot);
        if (!bone)
            continue;
        zeroIfSet(bone->getXRotControl(), t);
        zeroIfSet(bone->getYRotControl(), t);
        zeroIfSet(bone->getZRotControl(), t);
        zeroIfSet(bone->getXPosControl(), t);
        zeroIfSet(bone->getYPosControl(), t);
        zeroIfSet(bone->getZPosControl(), t);
    }
    // The kind comes from the current figure, not from the argument, so figure should be that
    // current figure or the wrong control list is used.
    const FigureKind kind = currentFigureKind();
    for (const QString &name : controlNames(kind)) {
        // Only the figure's own properties: the facs_ morphs have their own pass below.
        if (auto *control = qobject_cast<DzFloatProperty *>(figure->findProperty(name)))
            control->setValue(t, 0.0f);
    }
    if (kind == FigureKind::Genesis81)
        resetFacsMorphs(figure, t);
}

void resetFacsMorphs(DzSkeleton *figure, DzTime t)
{
    DzObject *object = figure ? figure->getObject() : nullptr;
    if (!object)
        return;
    for (int i = 0; i < object->getNumModifiers(); ++i) {
        DzModifier *modifier = object->getModifier(i);
        if (!modifier || !modifier->inherits("DzMorph")
            || !modifier->getName().startsWith(QLatin1String("facs_")))
            continue;
        // The inherits test above is what makes this cast valid.
        if (DzFloatProperty *value = static_cast<DzMorph *>(modifier)->getValueChannel())
            value->setValue(t, 0.0f);
    }
}

} // namespace tarnwick

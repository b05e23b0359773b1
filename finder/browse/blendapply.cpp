/*
 * Blends a pose by recording the figure's float channels, letting the callback apply the pose in
 * full, then writing a weighted mix wherever a value changed. An enclosing undo hold gathers the
 * callback's own steps and the mix. The shared browse state's count of applied poses tells whether
 * a pose stayed on, which decides whether the placement is restored and a new orientation snapshot
 * taken.
 */
#include "finder/browse/blendapply.h"

#include "finder/browse/applypose.h"
#include "finder/browse/poselocks.h"
#include "finder/geometry/placement.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstep.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzmodifier.h>
#include <dzobject.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <cmath>

namespace tarnwick {

namespace {

void addChannelsOf(const DzElement *element, std::vector<DzFloatProperty *> &out)
{
    for (int i = 0; i < element->getNumProperties(); ++i)
        if (auto *p = qobject_cast<DzFloatProperty *>(element->getProperty(i)))
            out.push_back(p);
}

} // namespace

std::vector<DzFloatProperty *> poseChannels(const DzSkeleton *figure)
{
    std::vector<DzFloatProperty *> channels;
    if (!figure)
        return channels;
    addChannelsOf(figure, channels);
    for (const DzNode *node : figure->getNodeChildren(true))
        addChannelsOf(node, channels);
    if (const DzObject *object = figure->getObject()) {
        for (int i = 0; i < object->getNumModifiers(); ++i)
            if (const auto *morph = qobject_cast<const DzMorph *>(object->getModifier(i)))
                if (morph->getValueChannel())
                    channels.push_back(morph->getValueChannel());
    }
    return channels;
}

bool applyBlended(DzSkeleton *figure, float weight, const std::function<void()> &apply)
{
    if (!(weight > 0.0f))
        return false;
    if (weight >= 1.0f || !figure) {
        apply();
        return true;
    }
    const DzTime t = dzScene ? dzScene->getTime() : 0;
    // The list is gathered once and reused after apply, so that before[i] and channels[i] stay
    // paired by index.
    const std::vector<DzFloatProperty *> channels = poseChannels(figure);
    std::vector<float> before(channels.size());
    for (size_t i = 0; i < channels.size(); ++i)
        before[i] = channels[i]->getValue(t);

    DzUndoStackHold hold;
    const int appliedBefore = browseState().appliedPoses;
    apply();
    // applyIndexedPose raises the count only when it keeps the pose, so an application it reverts
    // leaves the count unchanged.
    const bool applied = browseState().appliedPoses != appliedBefore;
    bool changed = false;
    // The locks hold their channels as they hold them while a pose goes on: set, the part-way
    // values leave those channels alone.
    setPoseLocks(figure, true);
    for (size_t i = 0; i < channels.size(); ++i) {
        const float after = channels[i]->getValue(t);
        if (after == before[i] || !std::isfinite(after))
            continue;
        changed = true;
        // At weight 0.25, a channel that went from 10 to 30 ends at 7.5 + 7.5 = 15.
        channels[i]->setValue(t, (1.0f - weight) * before[i] + weight * after);
    }
    setPoseLocks(figure, false);
    if (applied) {
        restorePlacement(figure, figure->findBone(QStringLiteral("hip")), t);
        // Mixing can turn or move the hip after the full pose's snapshot; without a new one,
        // figureMovedTest could take that for a move by the user.
        orientationSnapshot(figure, kSnapshotTake, t);
    }
    if (applied || changed)
        hold.accept(QLatin1String(kUndoStepName));
    else
        hold.cancel();
    return true;
}

} // namespace tarnwick

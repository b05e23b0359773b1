/*
 * Records the pose of a figure's bones, slot by slot, in one shared snapshot and later writes it
 * back to the bones whose changed flag is still clear. The snapshot has to be taken before
 * anything is altered and the flags set before the restore, with the same figure and time in both
 * calls.
 */
#include "tools/posesnapshot.h"

#include "figure/figuredetect.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>

namespace tarnwick {

namespace {

// Saving and restoring both index by this order, so each value returns to the channel it came
// from.
std::array<DzFloatProperty *, kTransformChannels> transformChannels(const DzBone *bone)
{
    return {bone->getXRotControl(),   bone->getYRotControl(),   bone->getZRotControl(), bone->getXPosControl(),
            bone->getYPosControl(),   bone->getZPosControl(),   bone->getXScaleControl(),
            bone->getYScaleControl(), bone->getZScaleControl(), bone->getScaleControl()};
}

} // namespace

PoseSnapshot &poseSnapshot()
{
    // Built on the first call and the same object ever after, so a reference to its flags stays
    // valid between taking and restoring.
    static PoseSnapshot snapshot;
    return snapshot;
}

void takePoseSnapshot(const DzSkeleton *figure, DzTime t)
{
    PoseSnapshot &s = poseSnapshot();
    s.boneChanged.fill(false);
    for (int slot = 0; slot < kBoneSlots && figure; ++slot) {
        const DzBone *bone = boneAt(figure, slot);
        if (!bone)
            continue;
        s.scale[size_t(slot)] = bone->getLocalScale(t);
        s.rotation[size_t(slot)] = bone->getLocalRot(t);
        s.translation[size_t(slot)] = bone->getLocalPos(t);
        const auto channels = transformChannels(bone);
        // A null channel stores 0 only as a filler, since the restore skips null channels.
        for (int c = 0; c < kTransformChannels; ++c)
            s.channels[size_t(slot)][size_t(c)] = channels[size_t(c)] ? channels[size_t(c)]->getValue(t) : 0.0f;
    }
}

void restoreUnchangedBones(DzSkeleton *figure, DzTime t)
{
    const PoseSnapshot &s = poseSnapshot();
    for (int slot = 0; slot < kBoneSlots && figure; ++slot) {
        DzBone *bone = s.boneChanged[size_t(slot)] ? nullptr : boneAt(figure, slot);
        if (!bone)
            continue;
        // Solving a transform for channel values is exact only to float precision: the own
        // values themselves give the pose back bit for bit.
        const auto channels = transformChannels(bone);
        for (int c = 0; c < kTransformChannels; ++c)
            if (channels[size_t(c)])
                channels[size_t(c)]->setValue(t, s.channels[size_t(slot)][size_t(c)]);
        // The comparison has no tolerance: a difference in any of the three parts gets all three
        // written.
        if (bone->getLocalScale(t) == s.scale[size_t(slot)] && bone->getLocalRot(t) == s.rotation[size_t(slot)]
            && bone->getLocalPos(t) == s.translation[size_t(slot)])
            continue;
        bone->setLocalScale(t, s.scale[size_t(slot)]);
        bone->setLocalRot(t, s.rotation[size_t(slot)]);
        bone->setLocalPos(t, s.translation[size_t(slot)]);
    }
}

} // namespace tarnwick

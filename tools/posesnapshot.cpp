#include "tools/posesnapshot.h"

#include "figure/figuredetect.h"

#include <dzbone.h>
#include <dzskeleton.h>

namespace tarnwick {

PoseSnapshot &poseSnapshot()
{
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
    }
}

void restoreUnchangedBones(DzSkeleton *figure, DzTime t)
{
    const PoseSnapshot &s = poseSnapshot();
    for (int slot = 0; slot < kBoneSlots && figure; ++slot) {
        DzBone *bone = s.boneChanged[size_t(slot)] ? nullptr : boneAt(figure, slot);
        if (!bone)
            continue;
        bone->setLocalScale(t, s.scale[size_t(slot)]);
        bone->setLocalRot(t, s.rotation[size_t(slot)]);
        bone->setLocalPos(t, s.translation[size_t(slot)]);
    }
}

} // namespace tarnwick

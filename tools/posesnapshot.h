#pragma once

#include "figure/bonetables.h"
#include "presets/mirroring.h"

#include <dzmatrix3.h>
#include <dzquat.h>
#include <dztypes.h>
#include <dzvec3.h>

#include <array>

class DzSkeleton;

// The pose snapshot that the reset, Swap and Symmetrize share within one command: each bone's
// local scale, rotation and translation, and one changed flag per bone slot. A command takes the
// snapshot, changes the bones it means to change (setting their flags, or letting the mirror set
// them) and then puts every other bone back, so that bones moved only through a shared control
// keep their pose. The arrays mean nothing between commands.

namespace tarnwick {

struct PoseSnapshot {
    std::array<DzMatrix3, kBoneSlots> scale{};
    std::array<DzQuat, kBoneSlots> rotation{};
    std::array<DzVec3, kBoneSlots> translation{};
    BoneFlags boneChanged{};  // set by the command for the bones it placed
};

// The one pose snapshot of the plug-in.
PoseSnapshot &poseSnapshot();

// Stores the local scale, rotation and translation at t of every table bone the figure has and
// clears every changed flag (slots of missing bones keep stale values nobody reads). A nullptr
// figure only clears the flags.
void takePoseSnapshot(const DzSkeleton *figure, DzTime t);

// For every slot whose changed flag is clear and whose bone the figure has, sets the bone's local
// scale, rotation and translation at t back to the snapshot, in that order. nullptr: nothing.
void restoreUnchangedBones(DzSkeleton *figure, DzTime t);

} // namespace tarnwick

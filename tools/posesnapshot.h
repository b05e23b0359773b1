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
// local scale, rotation and translation, the own values of its ten transform channels, and one
// changed flag per bone slot. A command takes the
// snapshot, changes the bones it means to change (setting their flags, or letting the mirror set
// them) and then puts every other bone back, so that bones moved only through a shared control
// keep their pose. The arrays mean nothing between commands.

namespace tarnwick {

// A bone's transform channels: rotation x, y, z, translation x, y, z, scale x, y, z and general
// scale.
constexpr int kTransformChannels = 10;

struct PoseSnapshot {
    std::array<std::array<float, kTransformChannels>, kBoneSlots> channels{};
    std::array<DzMatrix3, kBoneSlots> scale{};
    std::array<DzQuat, kBoneSlots> rotation{};
    std::array<DzVec3, kBoneSlots> translation{};
    BoneFlags boneChanged{};  // set by the command for the bones it placed
};

// The one pose snapshot of the plug-in.
PoseSnapshot &poseSnapshot();

// Stores the local scale, rotation and translation and the channels' own values at t of every
// table bone the figure has and
// clears every changed flag (slots of missing bones keep stale values nobody reads). A nullptr
// figure only clears the flags.
void takePoseSnapshot(const DzSkeleton *figure, DzTime t);

// For every slot whose changed flag is clear and whose bone the figure has, puts the bone's pose
// at t back: first its channels' own values, which give the pose back exactly while nothing that
// drives the bone changed; then, when its local transform still differs (a control that drives it
// changed), its local scale, rotation and translation, in that order. nullptr: nothing.
void restoreUnchangedBones(DzSkeleton *figure, DzTime t);

} // namespace tarnwick

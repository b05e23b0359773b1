#pragma once

#include "figure/bonetables.h"

#include <QtGlobal>

#include <array>

// The pose tools' module state that outlives one command, all in one place. (The pose snapshot,
// which holds meaning only within one command, is in tools/posesnapshot.h.)

namespace tarnwick {

struct ToolState {
    // Pose limits: the clamped flag of each bone's X rotation channel at the last save, by bone
    // slot. The body and the face save into disjoint slots.
    std::array<bool, kBoneSlots> savedBoneClamps{};
    // Pose limits: the clamped flag of each control at the last save, by position in the current
    // kind's control table. Expression controls and the other controls use disjoint positions.
    std::array<bool, kMaxControls> savedControlClamps{};
    // Bone channel locks: the locked and clamped flags of one node's channels at the last save
    // (bits 0-2 rotation X, Y, Z locked; 3-5 translation locked; 9-11 translation clamped).
    quint16 savedChannelState = 0;
};

// The one tool state of the plug-in; everything false and 0 at start-up, never written to disk.
ToolState &toolState();

} // namespace tarnwick

#pragma once

namespace tarnwick {

// The two figure generations the plug-in recognises. The numbers are the stored values.
enum class FigureKind { Genesis8 = 0, Genesis81 = 1 };

// Bone groups that the reset-style tools work on, numbered like the pane's mouse-button codes
// that select them (left 1, right 2, middle 3). Other numbers may arrive from casts and select
// no bone.
enum class BoneRegion : int { Body = 1, FaceHandsFeet = 2, All = 3 };

} // namespace tarnwick

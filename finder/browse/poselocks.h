#pragma once

class DzSkeleton;

// The Pose Finder's locks: parts of the reference pose (upper body, lower body, feet, expression,
// left hand, right hand) that keep their values while other poses are browsed. Which locks are on
// is a persistent setting (TarnwickSettings::locks).

namespace tarnwick {

// True when at least one of the six locks is on.
bool anyPoseLockOn();

// Locks (on) or unlocks (off) what the active locks cover: the figure's pose controls by name
// (its own float properties, then the value channels of its object's morphs) and the channels
// of its table bones (the hip only its rotations, every other bone rotations and translations).
// Bones that are missing or belong to another figure are skipped; nullptr does nothing.
void setPoseLocks(DzSkeleton *figure, bool on);

} // namespace tarnwick

#pragma once

class DzSkeleton;

// Pose limits: whether the rotation channels of the figure's bones and its expression and pose
// controls are clamped to their minimum and maximum. The Pose Limits button sets the clamping
// directly; the Pose Finder and the bake release it while they pose the figure and then put back
// exactly what the user had, through the saved clamp states of tools/toolstate.h.
//
// The new clamped state of one bone or control is: with saveRestore clear, on; with saveRestore
// set and on clear, false after saving the current state (save and release); with saveRestore
// and on set, the saved state (restore). A restore without an earlier save applies whatever the
// saved states hold (false at start-up). Wherever the new state is clamped, the current value is
// written back at once so that the limit applies immediately. All three work at the scene's
// current time and do nothing for a nullptr figure.

namespace tarnwick {

// The body bones (those failing the face-bone name test: slots 0-90, 168, 169): the X, Y and Z
// rotation channels of each bone the figure has get the new state; the saved state is the X
// channel's flag, so a restore gives all three channels the former X flag.
void clampBodyLimits(DzSkeleton *figure, bool on, bool saveRestore);

// The face bones (slots 91-167) as clampBodyLimits does the body, then every figure property of
// the current kind's control table that passes the expression-control test.
void clampFaceLimits(DzSkeleton *figure, bool on, bool saveRestore);

// Every figure property of the current kind's control table that is not an expression control:
// without restore, saves its clamped flag and unclamps it; with restore, gives it the saved flag.
void clampPoseControlLimits(DzSkeleton *figure, bool restore);

} // namespace tarnwick

#pragma once

#include <dztypes.h>

#include <QString>

class DzBone;
class DzFloatProperty;
class DzSkeleton;

// The Reset button: returns chosen bones of the figure to the zero pose, with the pose and
// expression controls that drive them, while every other bone keeps exactly its pose.

namespace tarnwick {

// The mode of resetFigurePose that resets the whole figure; the others are the BoneRegion values
// 1 (Body), 2 (FaceHandsFeet) and 3 (All), which the pane passes as its mouse-button code.
constexpr int kResetFull = -1;

// Resets the figure at t. kResetFull: resetWholePose. Modes 1 to 3: with the figure node itself
// selected, every bone of the mode's region (mode 2: the face, hand and foot bones below the hip;
// modes 1 and 3: every region bone, and the hip's world rotation becomes the identity); otherwise
// each selected bone of the region, with its region descendants unless the mode is 3 (a selected
// hip has its world rotation set to the identity instead, except in mode 2). Bones not reset are
// then put back as they were, so those moved only through a shared control keep their pose. A
// reset face bone of a Genesis 8.1 figure also zeroes its "facs_" controls and morphs. Any other
// mode, or a nullptr figure, does nothing.
void resetFigurePose(DzSkeleton *figure, int mode, DzTime t);

// Zeroes the bone's six rotation and translation channels at the scene's current time, first with
// the known controls that drive them and the bone's corrective controls. Face bones' values are
// written only where not already zero; body bones' always. nullptr does nothing.
void resetBone(DzBone *bone);

// Sets the property to 0 at t, after doing the same, depth first, to every driving property of
// its ERC links that is a known control of the current figure kind; with force clear only values
// whose magnitude exceeds 2^-23 are written. Then zeroes, under the same rule, the one-sided
// controls that the property drives. nullptr does nothing; driver chains deeper than 32 links are
// cut, so a loop of links in the data cannot recurse without end.
void resetControl(DzFloatProperty *property, DzTime t, bool force);

// resetControl on the figure's pose control of that name (its own property, else its object's
// morph); nothing when the figure has none.
void resetNamedControl(const QString &name, const DzSkeleton *figure, DzTime t, bool force);

} // namespace tarnwick

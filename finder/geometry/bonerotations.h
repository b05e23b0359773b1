#pragma once

#include <dzquat.h>
#include <dztypes.h>
#include <dzvec3.h>

#include <QString>

class DzSkeleton;

// Rotations and positions of a figure's bones by name, as the Pose Finder's geometry reads them.
// A missing bone (or a nullptr figure) reads as the identity rotation or the zero position.

namespace tarnwick {

// The local rotation at t of the figure's bone of that name; the identity when it is missing.
DzQuat boneLocalRotation(const DzSkeleton *figure, const QString &name, DzTime t);
// The world rotation at t of the bone; the identity when it is missing.
DzQuat boneWorldRotation(const DzSkeleton *figure, const QString &name, DzTime t);
// The world position at t of the bone; the zero vector when it is missing.
DzVec3 boneWorldPosition(const DzSkeleton *figure, const QString &name, DzTime t);
// The figure's body orientation at t: the local rotation of "pelvis" followed by the world
// rotation of "hip".
DzQuat hipOrientation(const DzSkeleton *figure, DzTime t);

} // namespace tarnwick

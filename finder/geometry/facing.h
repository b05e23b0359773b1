#pragma once

#include <dzquat.h>
#include <dzvec3.h>

class DzSkeleton;

// Which way a figure faces, and turning its hip so that it faces the way the user left it.

namespace tarnwick {

// The horizontal direction (unit length, y = 0) that a body in hip orientation q faces: a body
// direction chosen by how q is tilted (and by the reference orientation category), turned by q
// and laid flat; (0, 0, 1) when it points straight up or down.
DzVec3 facingOf(const DzQuat &q);
// The shortest rotation between directions a and b (normalised first), in the host's product
// convention: r.multVec(b) points along a. Opposite directions give a half turn about an axis
// across a; a zero vector gives the identity.
DzQuat rotationBetween(const DzVec3 &a, const DzVec3 &b);
// A rotation that looks along forward with the given up; the identity when forward is shorter
// than 0.001.
DzQuat lookRotation(const DzVec3 &forward, const DzVec3 &up);
// Turns the figure's "hip" bone at the scene's current time so that the figure faces the
// reference facing again; nothing without a hip bone, a nullptr figure or a scene.
void alignHipFacing(DzSkeleton *figure);

} // namespace tarnwick

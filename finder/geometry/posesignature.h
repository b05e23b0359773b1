#pragma once

#include "finder/store/finderstate.h"

#include <dzquat.h>
#include <dztypes.h>
#include <dzvec3.h>

#include <array>

class DzSkeleton;

// The ten-rotation pose signature of a figure and the similarity of two rotations.

namespace tarnwick {

// The score poseSimilarity gives two rotations that are too different.
constexpr float kNoSimilarity = -1000000.0f;

// True when all four components of q are finite numbers; a NaN compares as no difference at all,
// so every comparison of stored rotations asks this first.
bool isFiniteRotation(const DzQuat &q);

// The figure's pose signature at t, slot by slot as finder/store/finderstate.h lists them (slot 0 the
// hip orientation, the others products of bone local rotations); missing bones count as the
// identity.
std::array<DzQuat, kSignatureSlots> poseSignature(const DzSkeleton *figure, DzTime t);
// When the figure has a bone named "hip", fills index entry i's signature from the figure at t and
// marks it valid; without a hip bone, for a nullptr figure or an i outside the allocated index,
// changes nothing.
void computeSignature(int i, const DzSkeleton *figure, DzTime t);

// How alike two rotations are, by the distances da and dz between the Y axes and between the Z
// axes they turn to: each part scores 1 - d / tolerance limited to 0 to 1 (1 when the tolerance
// is 0). With a tolerance of at most 2, a part score at most 0.001 gives kNoSimilarity; otherwise
// the result is the smaller part score. Single precision throughout. A rotation holding a value
// that is not finite (from a damaged index) is like nothing: kNoSimilarity at any tolerance.
float poseSimilarity(const DzQuat &a, const DzQuat &b, float tolerance);
// poseSimilarity from the rotated axes themselves: aY = a.multVec(Y), aZ = a.multVec(Z), and the
// same for b; kNoSimilarity when an axis holds a value that is not finite.
float poseSimilarityOfAxes(const DzVec3 &aY, const DzVec3 &aZ, const DzVec3 &bY, const DzVec3 &bZ, float tolerance);

} // namespace tarnwick

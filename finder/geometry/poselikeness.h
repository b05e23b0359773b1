#pragma once

#include "finder/store/finderstate.h"
#include "finder/store/tarnwicksettings.h"

#include <dzvec3.h>

#include <array>
#include <vector>

// How alike two poses are, from their signatures, as one number for ordering many poses: over the
// chosen similarity parts, the sum of the distances between the Y axes and between the Z axes the
// two rotations of each part turn to (the two distances the similarity test holds against its
// tolerance). The hip is compared at the heading about the vertical that brings it closest, so
// which way a figure faces never counts; the signature holds no position, so neither does where
// it stands.

namespace tarnwick {

using PoseParts = std::array<bool, kSimilarityParts>;

// One pose to compare others with, prepared once: the Y and Z axes each signature slot turns to,
// and the parts that count.
// Signature slots padded to a whole number of 4-wide vector registers, for the loop over an index.
constexpr int kLikenessLanes = 12;
using LikenessLanes = std::array<float, kLikenessLanes>;

struct LikenessReference {
    std::array<DzVec3, kSignatureSlots> axisY{};
    std::array<DzVec3, kSignatureSlots> axisZ{};
    PoseParts parts{};
    bool usable = false;  // every rotation of a counted part was finite and not zero
    // The same laid out by slot, one array a component: the Y and Z axes, and 1 for each counted
    // slot but the hip's (which is compared at its best heading), 0 for the others and the padding.
    LikenessLanes yx{}, yy{}, yz{}, zx{}, zy{}, zz{}, counted{};
    std::array<bool, kSignatureSlots> compared{};  // the slots of the parts that count, the hip's too
};

// The Y and Z axes rotation q turns (q.multVec(Y), q.multVec(Z)), also for a q that is not of
// unit length; false (axes untouched) for a q that is zero or holds a value that is not finite.
bool rotatedAxes(const DzQuat &q, DzVec3 &y, DzVec3 &z);

// The parts a likeness order compares while browsing category (-1 none open) with the active
// similarity parts active: those parts, or all ten when no category is open or it compares none.
PoseParts likenessParts(int category, const PoseParts &active);

// The reference for signature over parts; not usable when a counted part's rotation is zero or
// not finite.
LikenessReference likenessReference(const std::array<DzQuat, kSignatureSlots> &signature, const PoseParts &parts);

// How far signature lies from the reference: 0 for the same pose (at any heading), up to 4 a
// part. Infinity for an unusable reference or when a counted rotation of signature is zero or not
// finite.
float likenessDistance(const LikenessReference &reference, const std::array<DzQuat, kSignatureSlots> &signature);

// The index positions given, most alike to the reference first; equally alike ones (and those
// without a valid signature or outside the index, which come last) keep their order of the
// positions given. An unusable reference keeps the order given.
std::vector<int> orderByLikeness(const std::vector<int> &positions, const LikenessReference &reference);

} // namespace tarnwick

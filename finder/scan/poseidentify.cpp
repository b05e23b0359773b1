/*
 * Fills in an index entry's kind and key from its preset file, and separately tests two entries'
 * stored signatures for mirror symmetry, changing neither.
 */
#include "finder/scan/poseidentify.h"

#include "finder/geometry/posesignature.h"
#include "finder/store/finderstate.h"

#include <cmath>

namespace tarnwick {

namespace {

bool validSlot(int i)
{
    return i >= 0 && std::size_t(i) < finderState().entries.size();
}

} // namespace

void identifyPose(int i)
{
    if (!validSlot(i))
        return;
    PoseIndexEntry &e = finderState().entries[std::size_t(i)];
    PresetFactReader reader;
    const PresetFacts facts = reader.identify(e.path);
    e.kind = facts.kind;
    e.key = facts.key;
}

bool isMirrorPair(int i, int j)
{
    if (!validSlot(i) || !validSlot(j))
        return false;
    const auto &a = finderState().entries[std::size_t(i)].signature;
    const auto &b = finderState().entries[std::size_t(j)].signature;
    for (int s = 0; s < kSignatureSlots; ++s) {
        const DzQuat &p = a[std::size_t(s)];
        // The slot table is its own inverse (2 gives 3, 3 gives 2), so swapping i and j gives the
        // same answer.
        const DzQuat &q = b[std::size_t(kMirrorSlot[s])];
        // A NaN sum would pass both >= tests, hence the finiteness checks. Components 0.30 and
        // -0.25 sum to 0.05 and pass; 0.30 and 0.30 give 0.60 and fail.
        if (!isFiniteRotation(p) || !isFiniteRotation(q)
            || std::fabs(float(p.m_y) + float(q.m_y)) >= kMirrorTolerance
            || std::fabs(float(p.m_z) + float(q.m_z)) >= kMirrorTolerance)
            return false;
    }
    return true;
}

} // namespace tarnwick

#include "finder/scan/duplicatesearches.h"

#include "finder/geometry/posesignature.h"
#include "finder/scan/poseidentify.h"
#include "finder/store/finderstate.h"

#include <dzvec3.h>

#include <array>
#include <vector>

namespace tarnwick {

namespace {

// Two poses are near-identical when every signature slot scores at least 0 at this tolerance.
constexpr float kSimilarTolerance = 0.5f;
// The search boxes are a little wider than the exact tests' bounds, so that rounding never hides
// a pair from the exact test.
constexpr float kBoxSlack = 1e-4f;

const PoseIndexEntry &entry(int i) { return finderState().entries[std::size_t(i)]; }

// The rotated Y and Z axes of every signature slot: two poses are similar only where each lies
// within the tolerance of the other's.
using SignatureAxes = std::array<DzVec3, 2 * kSignatureSlots>;
constexpr int kSimilarityDimensions = 3 * 2 * kSignatureSlots;

SignatureAxes axesOf(int i)
{
    SignatureAxes axes;
    for (int k = 0; k < kSignatureSlots; ++k) {
        axes[std::size_t(2 * k)] = entry(i).signature[std::size_t(k)].multVec(DzVec3(0, 1, 0));
        axes[std::size_t(2 * k + 1)] = entry(i).signature[std::size_t(k)].multVec(DzVec3(0, 0, 1));
    }
    return axes;
}

bool similarAxes(const SignatureAxes &a, const SignatureAxes &b)
{
    for (int k = 0; k < kSignatureSlots; ++k) {
        if (poseSimilarityOfAxes(b[std::size_t(2 * k)], b[std::size_t(2 * k + 1)], a[std::size_t(2 * k)],
                                 a[std::size_t(2 * k + 1)], kSimilarTolerance) < 0)
            return false;
    }
    return true;
}

void coordinatesOf(const SignatureAxes &axes, float *out)
{
    for (std::size_t a = 0; a < axes.size(); ++a) {
        out[3 * a] = float(axes[a].m_x);
        out[3 * a + 1] = float(axes[a].m_y);
        out[3 * a + 2] = float(axes[a].m_z);
    }
}

} // namespace

MatchSearch mirrorImageSearch()
{
    // Mirroring negates the y and z components: j's point is its mirrored slots, i looks around
    // the negation of its own.
    MatchSearch search;
    search.dimensions = 2 * kSignatureSlots;
    search.radius = kMirrorTolerance + kBoxSlack;
    search.centre = [](int i, float *out) {
        for (int s = 0; s < kSignatureSlots; ++s) {
            out[2 * s] = -float(entry(i).signature[std::size_t(s)].m_y);
            out[2 * s + 1] = -float(entry(i).signature[std::size_t(s)].m_z);
        }
    };
    search.point = [](int j, float *out) {
        for (int s = 0; s < kSignatureSlots; ++s) {
            out[2 * s] = float(entry(j).signature[std::size_t(kMirrorSlot[s])].m_y);
            out[2 * s + 1] = float(entry(j).signature[std::size_t(kMirrorSlot[s])].m_z);
        }
    };
    search.matches = [](int i, int j) { return isMirrorPair(i, j); };
    search.group = [](int) { return 0; };
    return search;
}

MatchSearch similarPoseSearch()
{
    // The axes are worked out again for each exact test rather than kept for every entry: few pairs
    // take the test, and a large index would hold them all twice (here and as coordinates).
    MatchSearch search;
    search.dimensions = kSimilarityDimensions;
    search.radius = kSimilarTolerance + kBoxSlack;
    search.point = [](int i, float *out) { coordinatesOf(axesOf(i), out); };
    search.centre = search.point;
    search.centreIsPoint = true;
    search.matches = [](int i, int j) { return similarAxes(axesOf(i), axesOf(j)); };
    search.group = [](int i) { return int(entry(i).kind); };
    return search;
}

} // namespace tarnwick

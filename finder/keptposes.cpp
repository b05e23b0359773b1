#include "finder/keptposes.h"

#include "finder/boxindex.h"
#include "finder/finderstate.h"
#include "finder/poseidentify.h"
#include "finder/posesignature.h"

#include <dzvec3.h>

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace tarnwick {

namespace {

// Two poses are near-identical when every signature slot scores at least 0 at this tolerance.
constexpr float kSimilarTolerance = 0.5f;
// A mirror pair's twenty sums are all below this; the search boxes are a little wider so that
// rounding never hides a pair from the exact test.
constexpr float kMirrorTolerance = 0.1f;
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

struct SimilarityIndex {
    std::map<qint32, BoxIndex> byKind;
    std::unordered_map<int, SignatureAxes> axes;
};

} // namespace

KeptPoses keptKeys()
{
    auto keys = std::make_shared<std::unordered_set<qint32>>();
    return {[keys](int i) { return keys->count(entry(i).key) > 0; }, [keys](int i) { keys->insert(entry(i).key); }};
}

KeptPoses keptMirrorImages()
{
    // The slot of one pose that mirrors each slot of the other: hip and torso themselves, the
    // sides exchanged. Mirroring negates the y and z components.
    static constexpr int kMirrorSlot[kSignatureSlots] = {0, 1, 3, 2, 5, 4, 7, 6, 9, 8};
    auto kept = std::make_shared<BoxIndex>(2 * kSignatureSlots);
    return {
        [kept](int i) {
            float centre[2 * kSignatureSlots];
            for (int s = 0; s < kSignatureSlots; ++s) {
                centre[2 * s] = -float(entry(i).signature[std::size_t(s)].m_y);
                centre[2 * s + 1] = -float(entry(i).signature[std::size_t(s)].m_z);
            }
            return kept->anyNear(centre, kMirrorTolerance + kBoxSlack, [i](int j) { return isMirrorPair(i, j); });
        },
        [kept](int j) {
            float point[2 * kSignatureSlots];
            for (int s = 0; s < kSignatureSlots; ++s) {
                point[2 * s] = float(entry(j).signature[std::size_t(kMirrorSlot[s])].m_y);
                point[2 * s + 1] = float(entry(j).signature[std::size_t(kMirrorSlot[s])].m_z);
            }
            kept->insert(j, point);
        },
    };
}

KeptPoses keptSimilarPoses()
{
    auto kept = std::make_shared<SimilarityIndex>();
    return {
        [kept](int i) {
            const auto tree = kept->byKind.find(entry(i).kind);
            if (tree == kept->byKind.end())
                return false;
            const SignatureAxes a = axesOf(i);
            float centre[kSimilarityDimensions];
            coordinatesOf(a, centre);
            return tree->second.anyNear(centre, kSimilarTolerance + kBoxSlack,
                                        [&](int j) { return similarAxes(a, kept->axes.at(j)); });
        },
        [kept](int j) {
            const SignatureAxes a = axesOf(j);
            float point[kSimilarityDimensions];
            coordinatesOf(a, point);
            kept->axes.emplace(j, a);
            kept->byKind.try_emplace(entry(j).kind, kSimilarityDimensions).first->second.insert(j, point);
        },
    };
}

} // namespace tarnwick

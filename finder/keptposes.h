#pragma once

#include <functional>

// The poses one thinning pass of the scanner has kept so far, searchable for a match of a later
// pose: its content key (duplicates), its mirror image (mirror twins), or a near-identical
// signature of the same kind (similar poses). Each search meets only the kept poses that can
// match: a hash of the keys, or a k-d tree of the signature coordinates (finder/boxindex.h)
// whose candidates then take the exact test.

namespace tarnwick {

struct KeptPoses {
    // True when a kept index entry matches entry i.
    std::function<bool(int i)> matchesEarlier;
    // Entry i is kept.
    std::function<void(int i)> keep;
};

// Entries with the same key.
KeptPoses keptKeys();
// Mirror pairs (isMirrorPair).
KeptPoses keptMirrorImages();
// Entries of the same kind whose every signature slot scores at least 0 at the scanner's
// similarity tolerance (poseSimilarity, 0.5).
KeptPoses keptSimilarPoses();

} // namespace tarnwick

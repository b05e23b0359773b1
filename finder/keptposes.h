#pragma once

#include "finder/earliermatches.h"

#include <functional>

// What the scanner's thinning passes take for a match of an earlier pose: its content key
// (duplicates, by a hash of the keys kept so far), its mirror image (mirror twins) or a
// near-identical signature of the same kind (similar poses); the last two through the search of
// finder/earliermatches.h, whose candidates then take the exact test.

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
MatchSearch mirrorImageSearch();
// Entries of the same kind whose every signature slot scores at least 0 at the scanner's
// similarity tolerance (poseSimilarity, 0.5). Reads the signatures of the index as they are now.
MatchSearch similarPoseSearch();

} // namespace tarnwick

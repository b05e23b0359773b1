#pragma once

#include "finder/scan/matchsearch.h"

// What two of the scanner's thinning passes take for a match of an earlier pose: its mirror image
// (mirror twins) or a near-identical signature of the same kind (similar poses), searched by
// finder/scan/matchsearch.h, whose candidates then take the exact test.

namespace tarnwick {

// Mirror pairs (isMirrorPair).
MatchSearch mirrorImageSearch();
// Entries of the same kind whose every signature slot scores at least 0 at the scanner's
// similarity tolerance (poseSimilarity, 0.5). Reads the signatures of the index as they are when
// it is searched.
MatchSearch similarPoseSearch();

} // namespace tarnwick

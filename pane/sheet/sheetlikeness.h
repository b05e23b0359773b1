#pragma once

// The pose sheet's order: index order, or most alike to a pose first (finder/geometry/
// poselikeness.h). The pose is taken once, from the figure as it stands or from a card's stored
// signature, with the parts the open category compares; the order then holds, over whatever the
// sheet shows, while the user browses, filters or ranks, until a pose is taken again or index
// order is chosen.

#include "finder/geometry/poselikeness.h"

#include <vector>

class DzSkeleton;

namespace tarnwick {

struct SheetOrder {
    bool byLikeness = false;
    LikenessReference reference;  // the pose taken, while byLikeness
};

// Orders by likeness to figure's pose now (at the scene's time); false, the order unchanged, for
// a nullptr figure, one without a "hip" bone, or a pose that gives no usable reference.
bool orderSheetByFigure(const DzSkeleton *figure);
// Orders by likeness to the stored signature of index position; false, the order unchanged,
// outside the index or for an entry without a valid signature.
bool orderSheetByPose(int position);
// Back to index order.
void orderSheetByIndex();
bool sheetOrderedByLikeness();

// The candidates (in index order) in the sheet's order: as given in index order, else most alike
// first with ties in the order given.
std::vector<int> sheetOrdered(std::vector<int> candidates);

} // namespace tarnwick

#pragma once

#include "finder/store/finderstate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/tarnwicksettings.h"

#include <dzquat.h>
#include <dzvec3.h>
#include <dztypes.h>

#include <array>

class DzSkeleton;

// Sorting hip orientations into body orientations, the browse categories as templates plus a set
// of active similarity parts, and the score of an indexed pose against the current category.
// The tables live in poseGeometry() (finder/store/geometrystate.h), the active similarity parts in the
// settings record.

namespace tarnwick {

// Similarity parts by their place in the active and reference part flags.
enum SimilarityPart {
    kPartTorso = 0,
    kPartLeftShin = 1,
    kPartRightShin = 2,
    kPartLeftThigh = 3,
    kPartRightThigh = 4,
    kPartLeftArm = 5,
    kPartRightArm = 6,
    kPartLeftForearm = 7,
    kPartRightForearm = 8,
    kPartHip = 9,
};

// Tolerance of the category test while browsing.
constexpr float kBrowseTolerance = 0.75f;

// The body orientation of hip orientation q: 2 upright, 7 upside down, 3 lying belly up, 4 belly
// down, 5 on the left side, 6 on the right side (tested in that order, by where q turns the Y, Z
// and X axes); 0 when q holds values that are not numbers. Never 1: a sitting figure is upright.
int orientationCategory(const DzQuat &q);
// Fills the orientation table with the base orientation of category turned about the vertical by
// each whole degree 0 to 359. Category 8 stands for the orientation category of the figure's hip
// orientation at t; a category outside 0 to 8 uses the upright base.
void buildOrientationTable(int category, const DzSkeleton *figure, DzTime t);
// Sets the category templates and the active similarity parts for a browse category: 0 to 7 from
// constants (1 sitting has its own; 0 compares no part, 1 and 2 the thighs and the hip, 3 and 4
// the torso and the hip, 5 to 7 the hip), 8 and any other value from the figure's pose at t with
// a copy of the reference similarity parts.
void setCategory(int category, const DzSkeleton *figure, DzTime t);
// The category score of index entry i: the mean of the active parts' similarities (tolerance
// 0.75; the hip compared with its best heading in the orientation table), inactive parts
// counting 1. Above 0 exactly when every active part is within the tolerance. kNoSimilarity for
// an entry outside the index or without a valid signature; an active part whose stored rotation is
// not finite never lies within the tolerance.
float poseMatchScore(int i);

// The category test prepared once for many entries: the active parts, their templates, the
// orientation table and how far its headings' up axes lie from one another.
struct CategoryTest {
    std::array<bool, kSimilarityParts> activeParts{};
    std::array<DzQuat, kCategoryTemplates> templates{};
    std::array<DzVec3, kOrientationTableSize> tableAxisY{};
    std::array<DzVec3, kOrientationTableSize> tableAxisZ{};
    double upAxisSpread = 0.0;  // largest distance of a heading's up axis from heading 0's
};
// The test for the current category, templates, orientation table and active parts.
CategoryTest prepareCategoryTest();
// Whether an entry with this signature matches the prepared category: the same answer as
// poseMatchScore(i) > 0 for an entry with a valid signature (a score above 0 means every active
// part within the tolerance), found with fewer similarity tests: the parts before the hip, no
// heading when the hip's up axis is beyond the tolerance from all of them, and the headings spread
// over the circle before the ones in between.
bool matchesCategory(const CategoryTest &test, const std::array<DzQuat, kSignatureSlots> &signature);

} // namespace tarnwick

#pragma once

#include <dzquat.h>
#include <dzvec3.h>

#include <array>
#include <cstddef>

// The Pose Finder's geometry state, all in one place: the body orientations it knows, the
// candidate hip orientations and part templates of the current category, and where and how the
// figure stood when its placement was last taken. The active and reference similarity parts are
// persistent settings and live in the settings record (finder/store/tarnwicksettings.h); the category last
// requested lives in the browse state (finder/store/browsestate.h).

namespace tarnwick {

// Browse categories; 0 to 7 are also the orientation categories of a hip orientation.
enum PoseCategory {
    kCategoryAllPoses = 0,
    kCategorySitting = 1,
    kCategoryStanding = 2,     // also: upright
    kCategoryBellyUp = 3,
    kCategoryBellyDown = 4,
    kCategoryLeftSide = 5,
    kCategoryRightSide = 6,
    kCategoryUpsideDown = 7,
    kCategorySimilar = 8,      // similar to the reference pose
};
constexpr int kOrientationCategories = 8;
// Whole degrees of heading the orientation table covers.
constexpr int kOrientationTableSize = 360;
// Templates T0 to T8 of signature slots 1 to 9.
constexpr int kCategoryTemplates = 9;

// n copies of v.
template <size_t N>
std::array<DzVec3, N> repeatedVector(const DzVec3 &v)
{
    std::array<DzVec3, N> out;
    out.fill(v);
    return out;
}

struct PoseGeometryState {
    // Base body orientation of each orientation category; set once by initPoseGeometry().
    std::array<DzQuat, kOrientationCategories> baseOrientations{};
    // Candidate hip orientations of the current category, one per degree of heading, and their
    // rotated Y and Z axes (the similarity test compares axes; keeping them saves two rotations a
    // candidate on every scored entry).
    std::array<DzQuat, kOrientationTableSize> orientationTable{};
    std::array<DzVec3, kOrientationTableSize> tableAxisY = repeatedVector<kOrientationTableSize>({0, 1, 0});
    std::array<DzVec3, kOrientationTableSize> tableAxisZ = repeatedVector<kOrientationTableSize>({0, 0, 1});
    // Target rotations of signature slots 1 to 9 for the current category.
    std::array<DzQuat, kCategoryTemplates> templates{};
    // Orientation category and horizontal facing of the figure when its placement was last taken.
    int referenceCategory = kCategoryAllPoses;
    DzVec3 referenceFacing{0, 0, 1};
    // The hip's world position when the placement was last taken: where the figure node and where
    // the hip are put after a pose is applied.
    DzVec3 figurePlacement;
    DzVec3 hipPlacement;
    // Hip orientation and hip world position right after the last applied pose.
    DzQuat snapshotOrientation;
    DzVec3 snapshotPosition;
};

// The one geometry state of the Pose Finder.
PoseGeometryState &poseGeometry();

// Puts the geometry state back to its start and fills the eight category base orientations; the
// pane's constructor calls it.
void initPoseGeometry();

} // namespace tarnwick

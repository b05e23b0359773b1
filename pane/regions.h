#pragma once

// The pane's regions: every rectangle of the layout that painting, the press dispatch and the
// hover help address, named for what it shows. Each keeps its number as its value (main page
// 0 to 15, picker 100 to 108, browse page 200 to 227, body-part hot-spots 300 to 309, header 400,
// information strip 401), so a region is still an int wherever it is stored or compared.

namespace tarnwick {

namespace Region {

enum Id : int {
    None = -1,  // no region at all

    // Main page, a 4 x 4 grid read row by row.
    ReferencePose = 0,
    PoseFinder = 1,
    ResetFigurePose = 2,
    OptimizeEditing = 3,
    SwapPose = 4,
    SymmetrizePose = 5,
    PoseLimits = 6,
    BoneTranslations = 7,
    BakeCurrentPose = 8,
    BlankMain9 = 9,
    BlankMain10 = 10,
    BlankMain11 = 11,
    ProductsUpdates = 12,
    SaveCurrentPose = 13,
    ReinitializePoseFinder = 14,
    PluginSettings = 15,

    // Pose Finder picker, a 3 x 3 grid: category k is region CategoryAllPoses + k.
    CategoryAllPoses = 100,
    CategorySitting = 101,
    CategoryStanding = 102,
    CategoryBellyUp = 103,
    CategoryBellyDown = 104,
    CategoryLeftSide = 105,
    CategoryRightSide = 106,
    CategoryUpsideDown = 107,
    CategorySimilar = 108,

    // Browse page. Back is also the picker's way back to the main page.
    ApplyPreviousPose = 200,
    ApplyNextPose = 201,
    Back = 202,
    BlankBrowse203 = 203,
    IncludeFemale = 210,
    IncludeMale = 211,
    MirroredPose = 212,
    CurrentPoseRank = 213,
    LockUpperBody = 214,  // the six locks in their order: lock k is region LockUpperBody + k
    LockLowerBody = 215,
    LockFeet = 216,
    LockExpression = 217,
    LockLeftHand = 218,
    LockRightHand = 219,
    ProductFolder = 220,  // or delete the current custom pose
    BlankBrowse221 = 221,
    BlankBrowse222 = 222,
    ReferencePoseShown = 223,
    IncludeUnranked = 224,  // rank inclusion of rank r is region IncludeUnranked + r
    IncludeFavorite = 225,
    IncludeHidden = 226,
    IncludeCustom = 227,

    // The body-part hot-spots of the "similar" category, in the similarity-part order: hot-spot i
    // is region HotSpotTorso + i. No button uses these numbers.
    HotSpotTorso = 300,
    HotSpotLeftShin = 301,
    HotSpotRightShin = 302,
    HotSpotLeftThigh = 303,
    HotSpotRightThigh = 304,
    HotSpotLeftArm = 305,
    HotSpotRightArm = 306,
    HotSpotLeftForearm = 307,
    HotSpotRightForearm = 308,
    HotSpotHip = 309,

    // On every page.
    Header = 400,
    InfoStrip = 401,
};

} // namespace Region

// The number of body-part hot-spots.
constexpr int kHotSpots = Region::HotSpotHip - Region::HotSpotTorso + 1;

// Whether region is a main-page button (ReferencePose to PluginSettings).
constexpr bool isMainRegion(int region) { return region >= Region::ReferencePose && region <= Region::PluginSettings; }
// Whether region is a picker category (CategoryAllPoses to CategorySimilar).
constexpr bool isCategoryRegion(int region)
{
    return region >= Region::CategoryAllPoses && region <= Region::CategorySimilar;
}
// Whether region is a body-part hot-spot (HotSpotTorso to HotSpotHip).
constexpr bool isHotSpotRegion(int region) { return region >= Region::HotSpotTorso && region <= Region::HotSpotHip; }

} // namespace tarnwick

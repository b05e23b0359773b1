#include "pane/atlassources.h"

#include "finder/store/browsestate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/regions.h"

namespace tarnwick {

namespace {

// Cells lie 102.4 pixels apart with the fraction dropped, so the fourth column starts at 307, not
// 306.
QRect cell(int x, int y) { return QRect(x, y, 102, 102); }

// Main-page cells, from Region::ReferencePose on; the three blank buttons show a blank cell.
QRect mainSource(int region)
{
    static const int cells[16][2] = {
        {102, 614}, {307, 102}, {102, 716}, {0, 716}, {307, 716}, {409, 716}, {512, 716}, {614, 716},
        {204, 716}, {0, 102},   {0, 102},   {0, 102}, {204, 614}, {716, 716}, {819, 716}, {921, 716},
    };
    // The table follows the order of the Region values and has no bounds check; the caller must
    // have established that region is a main one.
    const int n = region - Region::ReferencePose;
    return cell(cells[n][0], cells[n][1]);
}

// Picker cells, from Region::CategoryAllPoses on; the "similar" cell shows the body chart
// while that category is open.
QRect pickerSource(int region, int category)
{
    static const int cells[9][2] = {
        {307, 102}, {921, 0}, {921, 102}, {921, 204}, {921, 307}, {921, 409}, {921, 512}, {921, 614}, {0, 614},
    };
    // Tested before the table, whose last entry is the closed look of the same button.
    if (region == Region::CategorySimilar && category == kCategorySimilar)
        return cell(409, 102);
    const int k = region - Region::CategoryAllPoses;
    return cell(cells[k][0], cells[k][1]);
}

// A switch's cell: the first when on, the second when off.
QRect onOff(bool on, int x, int yOn, int yOff) { return cell(x, on ? yOn : yOff); }

QRect browseSource(int region)
{
    const TarnwickSettings &s = tarnwickSettings();
    const BrowseState &b = browseState();
    switch (region) {
    case Region::ApplyPreviousPose: return QRect(512, 0, 102, 204);
    case Region::ApplyNextPose: return QRect(614, 0, 102, 204);
    case Region::Back: return cell(204, 102);
    case Region::IncludeFemale: return onOff(s.includeFemale, 204, 204, 307);
    case Region::IncludeMale: return onOff(s.includeMale, 307, 204, 307);
    case Region::MirroredPose: return onOff(b.mirrored, 0, 204, 307);
    case Region::CurrentPoseRank: {
        // Ranks 0 to 3 sit side by side from column 5; other values show as unranked.
        const int r = (s.currentPoseRank >= 0 && s.currentPoseRank <= 3) ? s.currentPoseRank : 0;
        // Truncation matches the other cell positions: rank 2 gives 7 * 102.4 = 716.8, so x is
        // 716.
        return cell(int(float(r + 5) * 102.4f), 512);
    }
    case Region::LockUpperBody: return onOff(s.locks[0], 102, 409, 512);
    // The lower body and the feet share one cell, split by height: when on, 409 to 484 is the
    // lower body and 486 to 510 the feet.
    case Region::LockLowerBody: return QRect(204, s.locks[1] ? 409 : 512, 102, 76);
    case Region::LockFeet: return QRect(204, s.locks[2] ? 486 : 588, 102, 25);
    case Region::LockExpression: return onOff(s.locks[3], 0, 409, 512);
    case Region::LockLeftHand: return onOff(s.locks[4], 307, 409, 512);
    case Region::LockRightHand: return onOff(s.locks[5], 409, 409, 512);
    case Region::ProductFolder: return s.currentPoseRank == 3 ? cell(409, 307) : cell(409, 204);
    case Region::ReferencePoseShown: return onOff(b.referencePoseShown, 102, 204, 307);
    // The mask test yields a bit, not 0 or 1; passing it as bool makes any set bit count as on.
    case Region::IncludeUnranked: return onOff(s.rankMask & kIncludeUnranked, 512, 512, 614);
    case Region::IncludeFavorite: return onOff(s.rankMask & kIncludeFavorite, 614, 512, 614);
    case Region::IncludeHidden: return onOff(s.rankMask & kIncludeHidden, 716, 512, 614);
    case Region::IncludeCustom: return onOff(s.rankMask & kIncludeCustom, 819, 512, 614);
    default: return QRect();
    }
}

} // namespace

QRect atlasSource(int region)
{
    if (isMainRegion(region))
        return mainSource(region);
    if (isCategoryRegion(region))
        return pickerSource(region, browseState().currentCategory);
    return browseSource(region);
}

QRect categoryPictureSource(int category)
{
    if (category < kCategoryAllPoses || category > kCategorySimilar)
        return QRect();
    // The category is passed as the open one too, so the similar category gets its body chart here
    // whatever is open in the pane.
    return pickerSource(Region::CategoryAllPoses + category, category);
}

QRect hotSpotSource(int spot)
{
    // The range test comes first and guards the array access; a spot outside it is drawn as off.
    const bool on = spot >= 0 && spot < kSimilarityParts && tarnwickSettings().activeParts[spot];
    // Hot spots are half a cell wide and high, with on and off side by side at x 102 and 153.
    return QRect(on ? 102 : 153, 102, 51, 51);
}

// Floating point keeps the full 102.4 row height, which a QRect would have to round.
QRectF logoSource() { return QRectF(0, 0, 512, 102.4); }

} // namespace tarnwick

/*
 * Turns region numbers into pixel rectangles and points back into region numbers. Layout
 * rectangles come from fixed tables or grid arithmetic, layoutToPixels scales them and regionRect
 * adds the hover growth, so painting and hit tests share one geometry. regionAt walks pressOrder
 * and stops at the first hit, while hoverOrder gives the sequence for the hover help. regionRect
 * reads the page, the pose rank and the remembered pointer from shared state, so its result holds
 * only while these stay the same.
 */
#include "pane/layout.h"

#include "finder/store/browsestate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/panestate.h"

namespace tarnwick {

namespace {

constexpr float kLayoutW = 512.0f;
constexpr float kLayoutH = 1024.0f;

// The Back button sits in the same place on the picker and the browse page.
constexpr LayoutRect kBackRect{210, 958, 120, 60};

// Hot-spot centres over the category picture, in the similarity-part order.
constexpr float kHotSpotCentres[kHotSpots][2] = {
    {258, 450}, {276, 555}, {240, 555}, {270, 509}, {246, 509},
    {280, 454}, {236, 454}, {300, 474}, {216, 474}, {258, 486},
};

// Appends the regions first to last, in number order.
void appendRange(std::vector<int> &order, Region::Id first, Region::Id last)
{
    for (int r = first; r <= last; ++r)
        order.push_back(r);
}

// Leaves out untouched when it returns false, so the caller must test the result before using the
// rectangle.
bool browseRegionRect(int region, LayoutRect &out)
{
    switch (region) {
    case Region::ApplyPreviousPose: out = {24, 350, 120, 240}; return true;
    case Region::ApplyNextPose: out = {370, 350, 120, 240}; return true;
    case Region::Back: out = kBackRect; return true;
    case Region::IncludeFemale: out = {24, 255, 80, 80}; return true;
    case Region::IncludeMale: out = {122, 255, 80, 80}; return true;
    case Region::MirroredPose: out = {314, 255, 80, 80}; return true;
    case Region::CurrentPoseRank: out = {410, 255, 80, 80}; return true;
    case Region::LockUpperBody: out = {24, 605, 80, 80}; return true;
    // The lower body and feet buttons share one 80 x 80 cell: 60 units from 605 to 665, then the
    // remaining 20. Moving one means moving the other.
    case Region::LockLowerBody: out = {122, 605, 80, 60}; return true;
    case Region::LockFeet: out = {122, 665, 80, 20}; return true;
    case Region::LockExpression: out = {218, 605, 80, 80}; return true;
    case Region::LockLeftHand: out = {314, 605, 80, 80}; return true;
    case Region::LockRightHand: out = {410, 605, 80, 80}; return true;
    case Region::ProductFolder: out = {36, 710, 50, 50}; return true;
    case Region::ReferencePoseShown: out = {218, 255, 80, 80}; return true;
    case Region::IncludeUnranked: out = {158, 352, 40, 40}; return true;
    case Region::IncludeFavorite: out = {214, 352, 40, 40}; return true;
    case Region::IncludeHidden: out = {266, 352, 40, 40}; return true;
    case Region::IncludeCustom: out = {322, 352, 40, 40}; return true;
    case Region::InfoStrip: out = {25, 810, 462, 100}; return true;
    default: return false;
    }
}

} // namespace

// A category of 0 or more wins over pickerShown, so the flag matters only while the category is
// negative.
PanePage pageFor(int category, bool pickerShown)
{
    if (category >= 0)
        return PanePage::Browse;
    return pickerShown ? PanePage::Picker : PanePage::Main;
}

PanePage currentPage() { return pageFor(browseState().currentCategory, paneState().pickerShown); }

// Left and width are truncated separately, not derived from a scaled right edge. At 256 x 512 the
// Back button {210, 958, 120, 60} becomes left 105, top 479, width 60, height 30.
QRect layoutToPixels(const LayoutRect &r, int W, int H)
{
    const float w = float(W), h = float(H);
    return QRect(int(r.x / kLayoutW * w), int(r.y / kLayoutH * h), int(r.w / kLayoutW * w),
                 int(r.h / kLayoutH * h));
}

bool rectContains(const QRect &r, const QPointF &p)
{
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

// Truncation makes the growth uneven in whole pixels: a 50 pixel square at left 36 would move to
// 34.75 and grow to 52.5, and so gets left 34 and width 52.
QRect enlarged(const QRect &r)
{
    const float w = float(r.width()), h = float(r.height());
    return QRect(int(float(r.left()) - (1.05f * w - w) / 2.0f), int(float(r.top()) - (1.05f * h - h) / 2.0f),
                 int(1.05f * w), int(1.05f * h));
}

// The spot indexes the table unchecked, so it must be 0 to kHotSpots - 1. Spot 0, centred on 258,
// 450, gives {246, 438, 24, 24} for hit-testing and {248, 440, 20, 20} for painting.
LayoutRect hotSpotLayoutRect(int spot, bool forHitTest)
{
    const float r = forHitTest ? 12.0f : 10.0f;
    const float cx = kHotSpotCentres[spot][0], cy = kHotSpotCentres[spot][1];
    return {cx - r, cy - r, 2 * r, 2 * r};
}

bool regionLayoutRect(int region, PanePage page, LayoutRect &out)
{
    if (region == Region::Header) {
        out = {0, 0, 512, 202};
        return true;
    }
    switch (page) {
    case PanePage::Main:
        if (isMainRegion(region)) {
            // Four columns, filled row by row: n = 5 is column 1, row 1, which gives x = 150 and y
            // = 372. The region numbers must stay consecutive for this to work.
            const int n = region - Region::ReferencePose;
            out = {30.0f + 120.0f * float(n % 4), 270.0f + 102.0f * float(n / 4), 94, 94};
            return true;
        }
        break;
    case PanePage::Picker:
        if (isCategoryRegion(region)) {
            // The same scheme with three columns: k = 4 is column 1, row 1, at x = 198 and y =
            // 412.
            const int k = region - Region::CategoryAllPoses;
            out = {40.0f + 158.0f * float(k % 3), 280.0f + 132.0f * float(k / 3), 112, 112};
            return true;
        }
        if (region == Region::Back) {
            out = kBackRect;
            return true;
        }
        break;
    case PanePage::Browse:
        if (isHotSpotRegion(region)) {
            out = hotSpotLayoutRect(region - Region::HotSpotTorso, true);
            return true;
        }
        // Returning here keeps the browse page away from the shared strip rectangle below; its own
        // strip starts lower, at 810 instead of 730, to leave room for the lock buttons and the
        // pose label.
        return browseRegionRect(region, out);
    }
    if (region == Region::InfoStrip) {
        out = {25, 730, 462, 180};
        return true;
    }
    return false;
}

QRect regionRect(int region, int W, int H)
{
    const PanePage page = currentPage();
    LayoutRect lr;
    if (!regionLayoutRect(region, page, lr))
        return QRect();
    const QRect r = layoutToPixels(lr, W, H);
    if (isHotSpotRegion(region))
        return r;
    if (region == Region::CurrentPoseRank && tarnwickSettings().currentPoseRank == 3)
        return r;
    // The pointer is tested against the ungrown rectangle, so growth cannot keep itself alive. It
    // is the remembered pointer that counts, not a point the caller is testing.
    return rectContains(r, paneState().pointer) ? enlarged(r) : r;
}

QRect hotSpotRect(int spot, int W, int H, bool forHitTest)
{
    return layoutToPixels(hotSpotLayoutRect(spot, forHitTest), W, H);
}

// Order decides where rectangles overlap, because regionAt takes the first hit. At 512 x 1024 the
// hit squares of spots 0 and 5 both cover the point 269, 450, and the press goes to spot 0.
// BlankBrowse203 has no rectangle, so it is passed over.
std::vector<int> pressOrder(PanePage page, int category)
{
    std::vector<int> order;
    switch (page) {
    case PanePage::Main:
        appendRange(order, Region::ReferencePose, Region::PluginSettings);
        break;
    case PanePage::Picker:
        appendRange(order, Region::CategoryAllPoses, Region::CategorySimilar);
        order.push_back(Region::Back);
        break;
    case PanePage::Browse:
        order = {Region::ApplyPreviousPose, Region::ApplyNextPose, Region::Back, Region::BlankBrowse203};
        if (category == kCategorySimilar)
            appendRange(order, Region::HotSpotTorso, Region::HotSpotHip);
        appendRange(order, Region::IncludeFemale, Region::IncludeCustom);
        break;
    }
    return order;
}

// Precedence runs the other way here: hoverUpdate keeps the last hit, so a region added later in
// the list overrides the earlier ones it overlaps.
std::vector<int> hoverOrder(PanePage page, int category)
{
    std::vector<int> order;
    if (page == PanePage::Browse) {
        if (category == kCategorySimilar)
            appendRange(order, Region::HotSpotTorso, Region::HotSpotHip);
        order.push_back(Region::ApplyPreviousPose);
        order.push_back(Region::ApplyNextPose);
        appendRange(order, Region::IncludeFemale, Region::IncludeCustom);
        order.push_back(Region::Back);
    } else {
        order = pressOrder(page, category);
    }
    order.push_back(Region::InfoStrip);
    return order;
}

bool regionContains(int region, const QPointF &p, int W, int H)
{
    const QRect r = regionRect(region, W, H);
    return !r.isNull() && rectContains(r, p);
}

int regionAt(const QPointF &p, int W, int H)
{
    for (int region : pressOrder(currentPage(), browseState().currentCategory)) {
        if (regionContains(region, p, W, H))
            return region;
    }
    return Region::None;
}

} // namespace tarnwick

#include "pane/layout.h"

#include "finder/browsestate.h"
#include "pane/panestate.h"
#include "finder/tarnwicksettings.h"

namespace tarnwick {

namespace {

constexpr float kLayoutW = 512.0f;
constexpr float kLayoutH = 1024.0f;

// Hot-spot centres over the category picture, in the similarity-part order.
constexpr float kHotSpotCentres[kHotSpots][2] = {
    {258, 450}, {276, 555}, {240, 555}, {270, 509}, {246, 509},
    {280, 454}, {236, 454}, {300, 474}, {216, 474}, {258, 486},
};

bool browseRegionRect(int region, LayoutRect &out)
{
    switch (region) {
    case 200: out = {24, 350, 120, 240}; return true;
    case 201: out = {370, 350, 120, 240}; return true;
    case 202: out = {210, 958, 120, 60}; return true;
    case 210: out = {24, 255, 80, 80}; return true;
    case 211: out = {122, 255, 80, 80}; return true;
    case 212: out = {314, 255, 80, 80}; return true;
    case 213: out = {410, 255, 80, 80}; return true;
    case 214: out = {24, 605, 80, 80}; return true;
    case 215: out = {122, 605, 80, 60}; return true;
    case 216: out = {122, 665, 80, 20}; return true;
    case 217: out = {218, 605, 80, 80}; return true;
    case 218: out = {314, 605, 80, 80}; return true;
    case 219: out = {410, 605, 80, 80}; return true;
    case 220: out = {36, 710, 50, 50}; return true;
    case 223: out = {218, 255, 80, 80}; return true;
    case 224: out = {158, 352, 40, 40}; return true;
    case 225: out = {214, 352, 40, 40}; return true;
    case 226: out = {266, 352, 40, 40}; return true;
    case 227: out = {322, 352, 40, 40}; return true;
    case kInfoStripRegion: out = {25, 810, 462, 100}; return true;
    default: return false;
    }
}

} // namespace

PanePage pageFor(int category, bool pickerShown)
{
    if (category >= 0)
        return PanePage::Browse;
    return pickerShown ? PanePage::Picker : PanePage::Main;
}

PanePage currentPage() { return pageFor(browseState().currentCategory, paneState().pickerShown); }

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

QRect enlarged(const QRect &r)
{
    const float w = float(r.width()), h = float(r.height());
    return QRect(int(float(r.left()) - (1.05f * w - w) / 2.0f), int(float(r.top()) - (1.05f * h - h) / 2.0f),
                 int(1.05f * w), int(1.05f * h));
}

LayoutRect hotSpotLayoutRect(int spot, bool forHitTest)
{
    const float r = forHitTest ? 12.0f : 10.0f;
    const float cx = kHotSpotCentres[spot][0], cy = kHotSpotCentres[spot][1];
    return {cx - r, cy - r, 2 * r, 2 * r};
}

bool regionLayoutRect(int region, PanePage page, LayoutRect &out)
{
    if (region == kHeaderRegion) {
        out = {0, 0, 512, 202};
        return true;
    }
    switch (page) {
    case PanePage::Main:
        if (region >= 0 && region <= 15) {
            out = {30.0f + 120.0f * float(region % 4), 270.0f + 102.0f * float(region / 4), 94, 94};
            return true;
        }
        break;
    case PanePage::Picker:
        if (region >= 100 && region <= 108) {
            const int k = region - 100;
            out = {40.0f + 158.0f * float(k % 3), 280.0f + 132.0f * float(k / 3), 112, 112};
            return true;
        }
        if (region == 202) {
            out = {210, 958, 120, 60};
            return true;
        }
        break;
    case PanePage::Browse:
        if (region >= kHotSpotBase && region < kHotSpotBase + kHotSpots) {
            out = hotSpotLayoutRect(region - kHotSpotBase, true);
            return true;
        }
        return browseRegionRect(region, out);
    }
    if (region == kInfoStripRegion) {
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
    if (region >= kHotSpotBase && region < kHotSpotBase + kHotSpots)
        return r;
    if (region == 213 && tarnwickSettings().currentPoseRank == 3)
        return r;
    return rectContains(r, paneState().pointer) ? enlarged(r) : r;
}

QRect hotSpotRect(int spot, int W, int H, bool forHitTest)
{
    return layoutToPixels(hotSpotLayoutRect(spot, forHitTest), W, H);
}

std::vector<int> pressOrder(PanePage page, int category)
{
    std::vector<int> order;
    switch (page) {
    case PanePage::Main:
        for (int r = 0; r <= 15; ++r)
            order.push_back(r);
        break;
    case PanePage::Picker:
        for (int r = 100; r <= 108; ++r)
            order.push_back(r);
        order.push_back(202);
        break;
    case PanePage::Browse:
        order = {200, 201, 202, 203};
        if (category == 8) {
            for (int i = 0; i < kHotSpots; ++i)
                order.push_back(kHotSpotBase + i);
        }
        for (int r = 210; r <= 227; ++r)
            order.push_back(r);
        break;
    }
    return order;
}

std::vector<int> hoverOrder(PanePage page, int category)
{
    std::vector<int> order;
    if (page == PanePage::Browse) {
        if (category == 8) {
            for (int i = 0; i < kHotSpots; ++i)
                order.push_back(kHotSpotBase + i);
        }
        order.push_back(200);
        order.push_back(201);
        for (int r = 210; r <= 227; ++r)
            order.push_back(r);
        order.push_back(202);
    } else {
        order = pressOrder(page, category);
    }
    order.push_back(kInfoStripRegion);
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
    return kNoRegion;
}

} // namespace tarnwick

#pragma once

// The pane's fixed layout: every button, hot-spot and text box is a rectangle in a virtual pane
// of 512 x 1024 layout units, stretched (not kept square) to the pane's W x H pixels. Painting,
// press dispatch and hover help all take their rectangles from here.

#include "pane/regions.h"

#include <QPointF>
#include <QRect>
#include <vector>

namespace tarnwick {

enum class PanePage { Main, Picker, Browse };

struct LayoutRect {
    float x, y, w, h;
};

// The page a browse category and picker flag select: browse for 0 to 8, else picker or main.
PanePage pageFor(int category, bool pickerShown);
// The page shown now (browseState() and paneState()).
PanePage currentPage();

// Layout units to pixels: left trunc(x / 512 x W), top trunc(y / 1024 x H), width and height
// likewise, each in single precision; right and bottom are left + width - 1, top + height - 1.
QRect layoutToPixels(const LayoutRect &r, int W, int H);
// True when p lies within r's pixels, edges included (left <= x <= right, top <= y <= bottom).
bool rectContains(const QRect &r, const QPointF &p);
// r grown by 5 % about its centre: left trunc(left - (1.05 w - w) / 2), top likewise, width
// trunc(1.05 w), height trunc(1.05 h), in single precision.
QRect enlarged(const QRect &r);

// The region's rectangle on page in layout units; false for a number that has none there
// (the blank browse regions, or a region of another page). Hot-spots give their hit-test square
// (half-side 12).
bool regionLayoutRect(int region, PanePage page, LayoutRect &out);
// The hot-spot's square in layout units: half-side 10 for painting, 12 for hit-testing.
LayoutRect hotSpotLayoutRect(int spot, bool forHitTest);

// The region's pixel rectangle on the current page at W x H, grown by enlarged() when the
// remembered pointer (paneState().pointer) lies in it; Region::CurrentPoseRank is never grown
// while the current pose rank is 3. A null QRect for a region with none.
QRect regionRect(int region, int W, int H);
// The hot-spot's pixel square (not grown on hover).
QRect hotSpotRect(int spot, int W, int H, bool forHitTest);

// Regions in the order a press tests them on page (hot-spots only with category 8).
std::vector<int> pressOrder(PanePage page, int category);
// Regions in the order the hover update tests them on page; the last one hit wins.
std::vector<int> hoverOrder(PanePage page, int category);
// The first region of pressOrder on the current page that contains p at W x H; Region::None if none.
int regionAt(const QPointF &p, int W, int H);
// True when p lies in the region's rectangle (with hover enlargement) at W x H.
bool regionContains(int region, const QPointF &p, int W, int H);

} // namespace tarnwick

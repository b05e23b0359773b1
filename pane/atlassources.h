#pragma once

// Which part of the button atlas each region shows, by the state it stands for. Cells are
// 102 x 102 atlas pixels unless a size is given.

#include <QRect>
#include <QRectF>

namespace tarnwick {

// The atlas source of a button region in the current state; a null QRect for a region that draws
// nothing (the blank browse regions, the header and the information strip).
QRect atlasSource(int region);
// The picker cell of a browse category 0 to 8, as the browse page's category picture shows it
// (category 8 shows the body chart behind the hot-spots); null outside 0 to 8.
QRect categoryPictureSource(int category);
// The dot of hot-spot spot: light while its active similarity part is on, dark while off.
QRect hotSpotSource(int spot);
// The product logo in the atlas's top-left area.
QRectF logoSource();

} // namespace tarnwick

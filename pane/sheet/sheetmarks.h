#pragma once

// The rank marks of the pose sheet's cards: the pane's own rank pictures from its button atlas
// (Favorite a heart, Hidden a crossed-out eye, a custom library pose a star), so that a mark means
// on a card what it means on the pane's rank button.

#include <QString>

class QPainter;
class QRectF;

namespace tarnwick {

// Paints the picture of rank (finder/store/poseranks.h) into box, its width and height kept in
// the picture's proportions and centred; nothing for Unranked, another rank or an empty box.
void paintSheetRankMark(QPainter &p, const QRectF &box, int rank);
// The rank's word as the rank menu and the pane's button say it: "Unranked", "Favorite",
// "Hidden" or "Custom library pose"; "Unranked" for another number.
QString sheetRankName(int rank);
// A card's tool-tip: the label, the preset's path, the rank and what a click and a right click do.
QString sheetCardToolTip(const QString &label, const QString &path, int rank);

} // namespace tarnwick

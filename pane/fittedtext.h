#pragma once

// Text fitted into a box: its height follows the box and its line count, and a text wider than
// its share of the box is narrowed (never widened) to fit.

#include <QRect>
#include <QString>

class QPainter;

namespace tarnwick {

// The pixel size for text in a box of boxHeight pixels: trunc(0.9 x boxHeight), divided by
// (lines x 1.05) when the text has more than one line, truncated. May be 0 for tiny boxes.
int fittedPixelSize(int boxHeight, const QString &text);

// Draws text in box with alignment (Qt::Alignment flags) at fittedPixelSize, with the font
// stretch narrowing it to widthShare of the box width (measured again after narrowing, since fonts
// do not narrow exactly in proportion). Text measuring 8 pixels wide or less, and
// text whose pixel size comes out below 1, is not drawn. The painter's font is left as it was.
void drawFittedText(QPainter &p, const QRect &box, int alignment, float widthShare, const QString &text);

} // namespace tarnwick

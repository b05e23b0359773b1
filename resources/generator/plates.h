#pragma once

// Button plates and their labels: the look shared by every atlas cell.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace artwork {

// Colours of one button state. An "off" look is dark and grey so that on and off differ at a
// glance even in the 40-unit rank filters.
struct Look {
    QColor top, bottom, rim, ink;
};

Look toolLook();                        // main-page commands
Look categoryLook();                    // the Pose Finder picker
Look toggleOnLook();                    // switches and locks that are on
Look offLook();                         // switches and locks that are off
Look tintedLook(const QColor &accent);  // a state colour, e.g. one rank

// Draws a rounded plate filling rect (inset by a small margin).
void drawPlate(QPainter &p, const QRectF &rect, const Look &look);

// Draws a bold, centred label in rect, narrowed (never widened) to fit its width.
void drawLabel(QPainter &p, const QRectF &rect, const QString &text, const QColor &ink,
               qreal pixelSize = 13);

// A square button: plate, pictogram in the upper part, label below. drawIcon paints into the
// 100 x 100 design box with the given ink.
template <typename Icon>
void drawButton(QPainter &p, const QRectF &cell, const Look &look, const QString &label, Icon drawIcon)
{
    drawPlate(p, cell, look);
    const qreal w = cell.width(), h = cell.height();
    const QRectF iconRect(cell.x() + w * 0.21, cell.y() + h * 0.09, w * 0.58, h * 0.58);
    drawIcon(p, iconRect, look.ink);
    drawLabel(p, QRectF(cell.x() + 5, cell.y() + h * 0.70, w - 10, h * 0.22), label, look.ink);
}

} // namespace artwork

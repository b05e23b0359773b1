/*
 * Supplies the colour sets for button states and paints the two parts that use them, the plate and
 * its text. A Look passes from one of the factory functions through drawButton, which gives the
 * whole Look to drawPlate and only its ink to the icon and drawLabel.
 */
#include "plates.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace artwork {

Look toolLook() { return {QColor(74, 112, 156), QColor(36, 58, 92), QColor(140, 176, 214), QColor(240, 244, 250)}; }

Look categoryLook() { return {QColor(52, 132, 132), QColor(24, 70, 74), QColor(120, 200, 196), QColor(238, 250, 248)}; }

Look toggleOnLook() { return {QColor(226, 160, 52), QColor(150, 88, 20), QColor(255, 214, 140), QColor(255, 250, 236)}; }

Look offLook() { return {QColor(58, 60, 66), QColor(34, 35, 40), QColor(84, 86, 94), QColor(118, 120, 128)}; }

Look tintedLook(const QColor &accent)
{
    return {accent, accent.darker(190), accent.lighter(150), QColor(250, 250, 250)};
}

void drawPlate(QPainter &p, const QRectF &rect, const Look &look)
{
    // Margin, corner radius and rim all follow the shorter side, with a floor of 1.5 for small
    // plates. A 102 x 102 cell gets a margin of 4.08 and a rim about 3.3 wide; half the rim lies
    // outside r, still within the margin.
    const qreal margin = qMax<qreal>(1.5, qMin(rect.width(), rect.height()) * 0.04);
    const QRectF r = rect.adjusted(margin, margin, -margin, -margin);
    const qreal radius = qMin(r.width(), r.height()) * 0.16;
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    p.setPen(QPen(look.rim, qMax<qreal>(1.5, margin * 0.8)));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    // A soft gloss on the upper half makes the plate read as a button.
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 60));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -r.height() * 0.5), radius, radius);
    p.setBrush(Qt::NoBrush);
}

void drawLabel(QPainter &p, const QRectF &rect, const QString &text, const QColor &ink, qreal pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(pixelSize));
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    // A text 120 wide in a 92 wide rectangle gets a stretch of 76 percent. Below 50 percent
    // narrowing stops, so a very long label can still run over.
    if (width > rect.width())
        font.setStretch(qMax(50, int(100 * rect.width() / width)));
    p.setFont(font);
    p.setPen(ink);
    p.drawText(rect, Qt::AlignCenter, text);
}

} // namespace artwork

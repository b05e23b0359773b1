#pragma once

// Line pictograms for the button atlas. Every pictogram draws into a 100 x 100 design box that
// the caller maps onto the target rectangle (see IconBox); strokes use the painter's current pen.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QPolygonF>
#include <QTransform>
#include <initializer_list>

namespace artwork {

// Maps the 100 x 100 design box onto target for the lifetime of the object.
class IconBox {
public:
    IconBox(QPainter &p, const QRectF &target);
    ~IconBox();
    IconBox(const IconBox &) = delete;
    IconBox &operator=(const IconBox &) = delete;

private:
    QPainter &m_p;
};

// A stick figure from its joints (design units); head radius 8.
struct StickFigure {
    QPointF head, neck, hip;
    QPointF lElbow, lHand, rElbow, rHand;
    QPointF lKnee, lFoot, rKnee, rFoot;
};

// A polygon (or polyline) through the points, in order.
QPolygonF poly(std::initializer_list<QPointF> points);

// Sets a round-capped pen of the given colour and width (design units).
void strokePen(QPainter &p, const QColor &c, qreal width);

void drawFigure(QPainter &p, const StickFigure &f, const QColor &c, qreal width = 7);
StickFigure standingFigure();
// The figure rotated by degrees about the design box centre.
StickFigure rotatedFigure(const StickFigure &f, qreal degrees);
// Every joint of the figure mapped through t.
StickFigure mappedFigure(const StickFigure &f, const QTransform &t);

// Tool pictograms, each filling the design box.
void drawGear(QPainter &p, const QColor &c);
void drawCircularArrow(QPainter &p, const QColor &c);
void drawCrosshair(QPainter &p, const QColor &c);
void drawSwapArrows(QPainter &p, const QColor &c);
void drawSymmetry(QPainter &p, const QColor &c);
void drawLimits(QPainter &p, const QColor &c);
void drawMoveArrows(QPainter &p, const QColor &c);
void drawFlame(QPainter &p, const QColor &c);
void drawDownload(QPainter &p, const QColor &c);
void drawSavePose(QPainter &p, const QColor &c);
void drawScan(QPainter &p, const QColor &c);
void drawMagnifier(QPainter &p, const QColor &c);
void drawBookmarkFigure(QPainter &p, const QColor &c, const QColor &mark);
void drawSimilarFigures(QPainter &p, const QColor &c, const QColor &ghost);

// Category pictograms.
void drawSitting(QPainter &p, const QColor &c);
void drawStanding(QPainter &p, const QColor &c);
void drawBellyUp(QPainter &p, const QColor &c);
void drawBellyDown(QPainter &p, const QColor &c);
void drawLeftSide(QPainter &p, const QColor &c);
void drawRightSide(QPainter &p, const QColor &c);
void drawUpsideDown(QPainter &p, const QColor &c);

// Browse-page pictograms.
void drawChevron(QPainter &p, const QColor &c, bool pointsLeft);
void drawBackArrow(QPainter &p, const QColor &c);
void drawFemaleSign(QPainter &p, const QColor &c);
void drawMaleSign(QPainter &p, const QColor &c);
void drawMirroredFigure(QPainter &p, const QColor &c);
void drawEmptyCircle(QPainter &p, const QColor &c);
void drawHeart(QPainter &p, const QColor &c);
void drawCrossedEye(QPainter &p, const QColor &c);
void drawCustomStar(QPainter &p, const QColor &c);
void drawPadlock(QPainter &p, const QColor &c, bool closed);
void drawUpperBody(QPainter &p, const QColor &body, const QColor &part);
void drawLowerBody(QPainter &p, const QColor &body, const QColor &part);
void drawFace(QPainter &p, const QColor &c);
void drawHand(QPainter &p, const QColor &c, bool left);
void drawFolder(QPainter &p, const QColor &c);
void drawTrash(QPainter &p, const QColor &c);
void drawEyeFigure(QPainter &p, const QColor &c, bool open);

} // namespace artwork

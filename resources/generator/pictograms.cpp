/*
 * Draws the button pictures with lines and fills in a 100 x 100 design space whose y axis grows
 * downwards. A caller opens an IconBox, which scales the painter for as long as it lives, then
 * calls a draw function that needs no knowledge of the real size. Human poses start as a
 * StickFigure whose joints are set singly or mapped through a transform before drawFigure paints
 * them. Pen and brush are shared state: fills switch the pen off, so strokePen has to run again
 * before the next line.
 */
#include "pictograms.h"

#include <QPainterPath>
#include <QTransform>
#include <QtMath>

namespace artwork {

// Translation comes before scaling, so design (0, 0) lands on the target's top left corner and
// (100, 100) on its bottom right. For makeIcon's target (9, 8, 46, 46) the factor is 0.46: (50,
// 50) becomes (32, 31) and a stroke 7 wide comes out about 3.2 pixels wide.
IconBox::IconBox(QPainter &p, const QRectF &target) : m_p(p)
{
    m_p.save();
    m_p.translate(target.topLeft());
    m_p.scale(target.width() / 100.0, target.height() / 100.0);
}

// Brings back the transform, pen and brush saved by the constructor, so the painter must still be
// active: makeIcon closes the box's scope before it calls p.end().
IconBox::~IconBox() { m_p.restore(); }

QPolygonF poly(std::initializer_list<QPointF> points) { return QPolygonF(QVector<QPointF>(points)); }

// Also switches the brush off, so that ellipses and paths drawn next are outlines instead of
// filled shapes.
void strokePen(QPainter &p, const QColor &c, qreal width)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// Both arms are one polyline from hand to hand through the neck, and both legs one from foot to
// foot through the hip, so these joins are rounded. Returns with pen and brush off; a caller that
// goes on to draw lines must set a pen first.
void drawFigure(QPainter &p, const StickFigure &f, const QColor &c, qreal width)
{
    strokePen(p, c, width);
    p.drawLine(f.neck, f.hip);
    p.drawPolyline(poly({f.lHand, f.lElbow, f.neck, f.rElbow, f.rHand}));
    p.drawPolyline(poly({f.lFoot, f.lKnee, f.hip, f.rKnee, f.rFoot}));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(f.head, 8, 8);
    p.setBrush(Qt::NoBrush);
}

// Mirror symmetric about x = 50: paired joints have x values that add up to 100, such as 62 and 38
// for the elbows. Callers change joints of the returned copy to make other poses.
StickFigure standingFigure()
{
    StickFigure f;
    f.head = {50, 14};
    f.neck = {50, 27};
    f.hip = {50, 56};
    f.lElbow = {62, 41};  // the figure's left is the viewer's right
    f.lHand = {67, 57};
    f.rElbow = {38, 41};
    f.rHand = {33, 57};
    f.lKnee = {56, 74};
    f.lFoot = {58, 93};
    f.rKnee = {44, 74};
    f.rFoot = {42, 93};
    return f;
}

StickFigure mappedFigure(const StickFigure &f, const QTransform &t)
{
    // The values fill StickFigure in its declaration order, so a joint added or moved there needs
    // the same change here. Only positions are mapped: head radius and line width stay as they
    // are, so a shrunken figure has a relatively larger head.
    return {t.map(f.head),   t.map(f.neck),  t.map(f.hip),   t.map(f.lElbow),
            t.map(f.lHand),  t.map(f.rElbow), t.map(f.rHand), t.map(f.lKnee),
            t.map(f.lFoot),  t.map(f.rKnee), t.map(f.rFoot)};
}

StickFigure rotatedFigure(const StickFigure &f, qreal degrees)
{
    // The calls act on a point in reverse order: the box centre goes to the origin, the turn is
    // made, the centre goes back. Positive degrees turn clockwise on screen: at 90 the standing
    // head (50, 14) moves to (86, 50).
    QTransform t;
    t.translate(50, 50);
    t.rotate(degrees);
    t.translate(-50, -50);
    return mappedFigure(f, t);
}

// The figure scaled about the design box centre and then centred on centre.
static StickFigure scaledFigure(const StickFigure &f, const QPointF &centre, qreal sx, qreal sy)
{
    // For drawMagnifier, with centre (40, 40) and factor 0.42, the head at (50, 14) is 36 above
    // the box centre and lands about 15.1 above the new one, at (40, 24.9).
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(sx, sy);
    t.translate(-50, -50);
    return mappedFigure(f, t);
}

// ---- tools -------------------------------------------------------------------------------

void drawGear(QPainter &p, const QColor &c)
{
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Each of the 16 steps covers 22.5 degrees at one radius, 40 for a tooth and 31 for a gap;
        // step 0 spans -11.25 to 11.25. A step ends at the angle where the next begins, so the
        // line joining them is a radial tooth flank.
        const qreal a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
        const qreal r = (i % 2 == 0) ? 40 : 31;
        const QPointF p0(50 + r * qCos(a0), 50 + r * qSin(a0));
        const QPointF p1(50 + r * qCos(a1), 50 + r * qSin(a1));
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(50, 50), 13, 13);
    // The odd-even rule turns the inner circle into a hole, through which the plate shows.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(gear);
}

// Fills a triangle with its point at tip and its base size units behind it, 1.4 x size wide. At 0
// degrees it points right, at 90 down, at 180 left and at -90 up. Pen and brush are off
// afterwards.
static void arrowHead(QPainter &p, const QPointF &tip, qreal degrees, qreal size, const QColor &c)
{
    QTransform t;
    t.translate(tip.x(), tip.y());
    t.rotate(degrees);
    const QPolygonF head = t.map(poly({QPointF(0, 0), QPointF(-size, -size * 0.7),
                                           QPointF(-size, size * 0.7)}));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void drawCircularArrow(QPainter &p, const QColor &c)
{
    strokePen(p, c, 9);
    // Qt takes arc angles in sixteenths of a degree. Starting at 100 and running 290 degrees
    // counter-clockwise leaves a gap of 70 degrees at the upper right.
    p.drawArc(QRectF(14, 14, 72, 72), 100 * 16, 290 * 16);
    // The arc ends at 30 degrees past the top (Qt angles run counter-clockwise from 3 o'clock).
    const qreal end = qDegreesToRadians(100.0 + 290.0);
    const QPointF tip(50 + 36 * qCos(end), 50 - 36 * qSin(end));
    arrowHead(p, tip + QPointF(4, 6), 110, 16, c);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(50, 50), 8, 8);
}

void drawCrosshair(QPainter &p, const QColor &c)
{
    strokePen(p, c, 6);
    p.drawEllipse(QPointF(50, 50), 30, 30);
    p.drawLine(QPointF(50, 6), QPointF(50, 30));
    p.drawLine(QPointF(50, 70), QPointF(50, 94));
    p.drawLine(QPointF(6, 50), QPointF(30, 50));
    p.drawLine(QPointF(70, 50), QPointF(94, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(50, 50), 9, 9);
}

void drawSwapArrows(QPainter &p, const QColor &c)
{
    strokePen(p, c, 8);
    p.drawLine(QPointF(14, 36), QPointF(74, 36));
    // The base of the head is at x = 92 - 18 = 74, where the shaft stops, so the shaft's round cap
    // is hidden beneath it.
    arrowHead(p, QPointF(92, 36), 0, 18, c);
    // arrowHead left the pen off; without this call the second shaft would not appear.
    strokePen(p, c, 8);
    p.drawLine(QPointF(26, 66), QPointF(86, 66));
    arrowHead(p, QPointF(8, 66), 180, 18, c);
}

void drawSymmetry(QPainter &p, const QColor &c)
{
    StickFigure f = standingFigure();
    f.lElbow = {66, 34};
    f.lHand = {74, 20};  // one arm raised: the pose on one side...
    drawFigure(p, f, c, 6);
    QPen dashed(c, 3, Qt::DashLine);
    p.setPen(dashed);
    p.drawLine(QPointF(50, 2), QPointF(50, 98));
    // ...copied onto the other side.
    strokePen(p, c, 6);
    // These points are the raised arm with each x taken from 100: 74 becomes 26 and 66 becomes 34.
    // A change to f.lHand or f.lElbow has to be repeated here.
    p.drawPolyline(poly({QPointF(26, 20), QPointF(34, 34), QPointF(50, 27)}));
}

void drawLimits(QPainter &p, const QColor &c)
{
    strokePen(p, c, 5);
    // The rectangle's middle is (50, 62), the same point as centre below, and its radius is 40.
    // Both have to move together, or the needle and the end marks, which cross the arc from radius
    // 30 to 48, no longer fit it.
    p.drawArc(QRectF(10, 22, 80, 80), 20 * 16, 140 * 16);
    strokePen(p, c, 9);
    const QPointF centre(50, 62);
    for (qreal deg : {20.0, 160.0}) {
        const qreal a = qDegreesToRadians(deg);
        p.drawLine(centre + QPointF(30 * qCos(a), -30 * qSin(a)),
                   centre + QPointF(48 * qCos(a), -48 * qSin(a)));
    }
    strokePen(p, c, 7);
    const qreal a = qDegreesToRadians(65.0);
    p.drawLine(centre, centre + QPointF(38 * qCos(a), -38 * qSin(a)));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, 7, 7);
}

void drawMoveArrows(QPainter &p, const QColor &c)
{
    strokePen(p, c, 7);
    p.drawLine(QPointF(50, 22), QPointF(50, 78));
    p.drawLine(QPointF(22, 50), QPointF(78, 50));
    // The heads come after both shafts because arrowHead drops the pen. Tips at 6 and 94 with size
    // 16 put the bases on the shaft ends at 22 and 78.
    arrowHead(p, QPointF(50, 6), -90, 16, c);
    arrowHead(p, QPointF(50, 94), 90, 16, c);
    arrowHead(p, QPointF(6, 50), 180, 16, c);
    arrowHead(p, QPointF(94, 50), 0, 16, c);
}

void drawFlame(QPainter &p, const QColor &c)
{
    QPainterPath flame;
    flame.moveTo(50, 6);
    flame.cubicTo(70, 30, 86, 48, 80, 70);
    flame.cubicTo(76, 86, 62, 94, 50, 94);
    flame.cubicTo(36, 94, 22, 86, 20, 70);
    flame.cubicTo(18, 54, 32, 44, 36, 28);
    flame.cubicTo(44, 40, 46, 48, 46, 56);
    flame.cubicTo(54, 42, 56, 24, 50, 6);
    QPainterPath core;
    core.addEllipse(QRectF(38, 64, 24, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(flame.subtracted(core));
}

void drawDownload(QPainter &p, const QColor &c)
{
    strokePen(p, c, 8);
    p.drawLine(QPointF(50, 6), QPointF(50, 52));
    arrowHead(p, QPointF(50, 70), 90, 20, c);
    strokePen(p, c, 8);
    p.drawPolyline(poly({QPointF(12, 66), QPointF(12, 92), QPointF(88, 92), QPointF(88, 66)}));
}

void drawSavePose(QPainter &p, const QColor &c)
{
    strokePen(p, c, 6);
    QPainterPath disk;
    disk.moveTo(10, 10);
    disk.lineTo(78, 10);
    disk.lineTo(90, 22);
    disk.lineTo(90, 90);
    disk.lineTo(10, 90);
    disk.closeSubpath();
    p.drawPath(disk);
    p.drawRect(QRectF(26, 10, 40, 22));
    drawFigure(p, scaledFigure(standingFigure(), QPointF(50, 62), 0.32, 0.32), c, 4);
}

void drawScan(QPainter &p, const QColor &c)
{
    strokePen(p, c, 5);
    for (qreal r : {14.0, 28.0, 42.0})
        p.drawEllipse(QPointF(50, 50), r, r);
    strokePen(p, c, 7);
    // The angle is in radians and negative means up on the screen: the line ends on the outer ring
    // at about (79, 20).
    p.drawLine(QPointF(50, 50), QPointF(50 + 42 * qCos(-0.8), 50 + 42 * qSin(-0.8)));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (const QPointF &blip : {QPointF(30, 36), QPointF(66, 68), QPointF(26, 70)})
        p.drawEllipse(blip, 5, 5);
}

void drawMagnifier(QPainter &p, const QColor &c)
{
    drawFigure(p, scaledFigure(standingFigure(), QPointF(40, 40), 0.42, 0.42), c, 4);
    strokePen(p, c, 7);
    p.drawEllipse(QPointF(40, 40), 30, 30);
    strokePen(p, c, 12);
    p.drawLine(QPointF(62, 62), QPointF(90, 90));
}

void drawBookmarkFigure(QPainter &p, const QColor &c, const QColor &mark)
{
    StickFigure f = standingFigure();
    f.lElbow = {64, 36};
    f.lHand = {70, 22};
    f.rKnee = {38, 70};
    f.rFoot = {30, 88};
    drawFigure(p, f, c, 7);
    QPainterPath tag;
    tag.moveTo(74, 54);
    tag.lineTo(94, 54);
    tag.lineTo(94, 92);
    tag.lineTo(84, 82);
    tag.lineTo(74, 92);
    tag.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawPath(tag);
}

void drawSimilarFigures(QPainter &p, const QColor &c, const QColor &ghost)
{
    StickFigure a = standingFigure();
    a.lElbow = {64, 36};
    a.lHand = {72, 24};
    StickFigure b = rotatedFigure(a, 8);
    // The ghost goes first, so that the main figure covers it where the two cross.
    drawFigure(p, b, ghost, 7);
    drawFigure(p, a, c, 7);
    strokePen(p, c, 5);
    QPainterPath approx;
    for (int row = 0; row < 2; ++row) {
        const qreal y = 70 + row * 10;
        approx.moveTo(6, y);
        approx.cubicTo(12, y - 7, 16, y + 7, 24, y);
    }
    p.drawPath(approx);
}

// ---- categories ----------------------------------------------------------------------------

void drawSitting(QPainter &p, const QColor &c)
{
    StickFigure f;
    f.head = {38, 14};
    f.neck = {38, 27};
    f.hip = {40, 58};
    f.lElbow = {50, 42};
    f.lHand = {64, 50};
    f.rElbow = f.lElbow;
    f.rHand = f.lHand;
    f.lKnee = {70, 58};
    f.lFoot = {70, 88};
    f.rKnee = f.lKnee;
    f.rFoot = f.lFoot;
    drawFigure(p, f, c, 7);
    strokePen(p, c, 5);
    p.drawPolyline(poly({QPointF(24, 30), QPointF(24, 66), QPointF(62, 66), QPointF(62, 92)}));
    p.drawLine(QPointF(24, 66), QPointF(24, 92));
}

void drawStanding(QPainter &p, const QColor &c)
{
    drawFigure(p, standingFigure(), c, 7);
    strokePen(p, c, 4);
    p.drawLine(QPointF(22, 97), QPointF(78, 97));
}

static void groundLine(QPainter &p, const QColor &c, qreal y)
{
    strokePen(p, c, 4);
    p.drawLine(QPointF(4, y), QPointF(96, y));
}

void drawBellyUp(QPainter &p, const QColor &c)
{
    // Side view, lying on the back, one knee raised.
    StickFigure f;
    f.head = {14, 64};
    f.neck = {26, 70};
    f.hip = {58, 72};
    f.lElbow = {40, 76};
    f.lHand = {54, 78};
    f.rElbow = {22, 56};
    f.rHand = {14, 46};  // hand under the head
    f.lKnee = {74, 54};
    f.lFoot = {86, 72};
    f.rKnee = {78, 72};
    f.rFoot = {94, 72};
    drawFigure(p, f, c, 7);
    groundLine(p, c, 84);
    // The belly faces up.
    arrowHead(p, QPointF(44, 40), -90, 12, c);
    strokePen(p, c, 5);
    p.drawLine(QPointF(44, 62), QPointF(44, 48));
}

void drawBellyDown(QPainter &p, const QColor &c)
{
    // Side view, lying on the front, chin on the hands, calves raised.
    StickFigure f;
    f.head = {14, 58};
    f.neck = {26, 66};
    f.hip = {58, 72};
    f.lElbow = {22, 78};
    f.lHand = {12, 70};
    f.rElbow = f.lElbow;
    f.rHand = f.lHand;
    f.lKnee = {78, 74};
    f.lFoot = {90, 52};
    f.rKnee = {80, 74};
    f.rFoot = {94, 58};
    drawFigure(p, f, c, 7);
    groundLine(p, c, 84);
    // The belly faces down.
    strokePen(p, c, 5);
    p.drawLine(QPointF(44, 34), QPointF(44, 48));
    arrowHead(p, QPointF(44, 60), 90, 12, c);
}

// Front view turned a quarter so that one side of the figure rests on the ground, with a dot
// where it touches. Turning clockwise puts the figure's left (the viewer's right) down.
static void drawOnSide(QPainter &p, const QColor &c, qreal degrees)
{
    // A turn about the box centre leaves the body at mid height. Moving it down by 20 puts the
    // lower hand at y = 87; half the stroke width takes it to 90.5, where it meets the ground
    // line, whose upper edge is at 90.
    QTransform down;
    down.translate(0, 20);
    drawFigure(p, mappedFigure(rotatedFigure(standingFigure(), degrees), down), c, 7);
    groundLine(p, c, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(50, 92), 6, 6);
}

void drawLeftSide(QPainter &p, const QColor &c) { drawOnSide(p, c, 90); }

void drawRightSide(QPainter &p, const QColor &c) { drawOnSide(p, c, -90); }

void drawUpsideDown(QPainter &p, const QColor &c)
{
    // A handstand: arms straight down to the ground, feet up.
    StickFigure f;
    // Turning standingFigure by 180 degrees would leave the hands at y = 43, beside the trunk.
    // Here the joints are given directly, so the hands reach y = 93, just above the ground line.
    f.head = {50, 76};
    f.neck = {50, 63};
    f.hip = {50, 34};
    f.lElbow = {60, 78};
    f.lHand = {62, 93};
    f.rElbow = {40, 78};
    f.rHand = {38, 93};
    f.lKnee = {58, 18};
    f.lFoot = {62, 4};
    f.rKnee = {42, 18};
    f.rFoot = {38, 4};
    drawFigure(p, f, c, 7);
    strokePen(p, c, 4);
    p.drawLine(QPointF(22, 97), QPointF(78, 97));
}

// ---- browse page ---------------------------------------------------------------------------

void drawChevron(QPainter &p, const QColor &c, bool pointsLeft)
{
    strokePen(p, c, 14);
    if (pointsLeft)
        p.drawPolyline(poly({QPointF(66, 14), QPointF(30, 50), QPointF(66, 86)}));
    else
        p.drawPolyline(poly({QPointF(34, 14), QPointF(70, 50), QPointF(34, 86)}));
}

void drawBackArrow(QPainter &p, const QColor &c)
{
    strokePen(p, c, 10);
    QPainterPath path;
    path.moveTo(34, 30);
    path.lineTo(70, 30);
    path.cubicTo(96, 30, 96, 78, 70, 78);
    path.lineTo(40, 78);
    p.drawPath(path);
    arrowHead(p, QPointF(8, 30), 180, 24, c);
}

void drawFemaleSign(QPainter &p, const QColor &c)
{
    strokePen(p, c, 9);
    p.drawEllipse(QPointF(50, 36), 24, 24);
    p.drawLine(QPointF(50, 60), QPointF(50, 94));
    p.drawLine(QPointF(34, 78), QPointF(66, 78));
}

void drawMaleSign(QPainter &p, const QColor &c)
{
    strokePen(p, c, 9);
    p.drawEllipse(QPointF(42, 58), 24, 24);
    p.drawLine(QPointF(59, 41), QPointF(86, 14));
    p.drawPolyline(poly({QPointF(62, 12), QPointF(88, 12), QPointF(88, 38)}));
}

void drawMirroredFigure(QPainter &p, const QColor &c)
{
    StickFigure f = standingFigure();
    f.lElbow = {62, 36};
    f.lHand = {70, 22};
    // Unequal factors squeeze the figure into the left half yet keep 0.9 of its height. The raised
    // hand lands at x = 38.4, clear of the dashed axis at 50.
    const StickFigure a = scaledFigure(f, QPointF(26, 50), 0.62, 0.9);
    // This matrix maps x to 100 - x and keeps y, so the head at x = 26 gets its twin at 74.
    const StickFigure b = mappedFigure(a, QTransform(-1, 0, 0, 1, 100, 0));
    drawFigure(p, a, c, 6);
    drawFigure(p, b, c, 6);
    p.setPen(QPen(c, 3, Qt::DashLine));
    p.drawLine(QPointF(50, 2), QPointF(50, 98));
}

void drawEmptyCircle(QPainter &p, const QColor &c)
{
    strokePen(p, c, 9);
    p.drawEllipse(QPointF(50, 50), 34, 34);
}

void drawHeart(QPainter &p, const QColor &c)
{
    QPainterPath heart;
    heart.moveTo(50, 90);
    heart.cubicTo(16, 66, 4, 46, 12, 28);
    heart.cubicTo(20, 10, 44, 10, 50, 30);
    heart.cubicTo(56, 10, 80, 10, 88, 28);
    heart.cubicTo(96, 46, 84, 66, 50, 90);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(heart);
}

void drawCrossedEye(QPainter &p, const QColor &c)
{
    strokePen(p, c, 7);
    QPainterPath eye;
    eye.moveTo(6, 50);
    // The curve rises only halfway to its control point: y = 8 gives an upper lid whose top is at
    // 29.
    eye.quadTo(50, 8, 94, 50);
    eye.quadTo(50, 92, 6, 50);
    p.drawPath(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(50, 50), 13, 13);
    strokePen(p, c, 9);
    p.drawLine(QPointF(16, 86), QPointF(84, 14));
}

void drawCustomStar(QPainter &p, const QColor &c)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // The first vertex points straight up and each step turns 36 degrees, switching between
        // radius 44 for points and 19 for notches. The star reaches 44 above its centre but only
        // about 36 below, so a centre at y = 54 makes it span roughly 10 to 90.
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal r = (i % 2 == 0) ? 44 : 19;
        star << QPointF(50 + r * qCos(a), 54 + r * qSin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(star);
}

void drawPadlock(QPainter &p, const QColor &c, bool closed)
{
    strokePen(p, c, 8);
    QPainterPath shackle;
    if (closed) {
        shackle.moveTo(30, 48);
        shackle.lineTo(30, 32);
        // From 180 degrees a sweep of -180 runs clockwise over the top, from (30, 30) to (70, 30);
        // a positive sweep would pass below.
        shackle.arcTo(QRectF(30, 10, 40, 40), 180, -180);
        shackle.lineTo(70, 48);
    } else {
        shackle.moveTo(30, 48);
        shackle.lineTo(30, 26);
        shackle.arcTo(QRectF(30, 4, 40, 40), 180, -180);
        // The open shackle's right leg stops 16 units above the body, while its left leg still
        // goes in.
        shackle.lineTo(70, 30);
    }
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Drawn last, the body covers the shackle ends at y = 48, which lie below its top edge at 46.
    p.drawRoundedRect(QRectF(18, 46, 64, 46), 8, 8);
}

// drawFigure takes a single colour, so the figure is put together here in two passes. The
// highlighted part comes second and with a wider pen, so it covers the start of the legs at the
// hip.
void drawUpperBody(QPainter &p, const QColor &body, const QColor &part)
{
    StickFigure f = standingFigure();
    strokePen(p, body, 7);
    p.drawPolyline(poly({f.lFoot, f.lKnee, f.hip, f.rKnee, f.rFoot}));
    strokePen(p, part, 9);
    p.drawLine(f.neck, f.hip);
    p.drawPolyline(poly({f.lHand, f.lElbow, f.neck, f.rElbow, f.rHand}));
    p.setPen(Qt::NoPen);
    p.setBrush(part);
    p.drawEllipse(f.head, 9, 9);
}

// Here trunk, arms and head make up the plain body, and the highlighted legs are painted last so
// that they cover the hip.
void drawLowerBody(QPainter &p, const QColor &body, const QColor &part)
{
    StickFigure f = standingFigure();
    strokePen(p, body, 7);
    p.drawLine(f.neck, f.hip);
    p.drawPolyline(poly({f.lHand, f.lElbow, f.neck, f.rElbow, f.rHand}));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(f.head, 8, 8);
    strokePen(p, part, 10);
    p.drawPolyline(poly({f.lFoot, f.lKnee, f.hip, f.rKnee, f.rFoot}));
}

void drawFace(QPainter &p, const QColor &c)
{
    strokePen(p, c, 7);
    p.drawEllipse(QPointF(50, 50), 40, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(35, 40), 7, 7);
    p.drawEllipse(QPointF(65, 40), 7, 7);
    strokePen(p, c, 7);
    // From 200 degrees counter-clockwise to 340 the arc passes through 270, the bottom of its
    // ellipse, which makes it a smile.
    p.drawArc(QRectF(28, 42, 44, 34), 200 * 16, 140 * 16);
}

void drawHand(QPainter &p, const QColor &c, bool left)
{
    // The flip below changes the painter's transform; without the save and restore, whatever is
    // drawn next in the same box would be mirrored too.
    p.save();
    if (!left) {  // a right hand seen from the front is the left one mirrored
        p.translate(100, 0);
        p.scale(-1, 1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(30, 44, 44, 48), 12, 12);
    strokePen(p, c, 11);
    const qreal tips[4][2] = {{36, 12}, {48, 6}, {60, 8}, {71, 18}};
    const qreal roots[4] = {36, 48, 60, 70};
    // The finger roots at y = 50 lie inside the palm, which starts at 44, so no gap shows between
    // them.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(roots[i], 50), QPointF(tips[i][0], tips[i][1]));
    p.drawLine(QPointF(68, 70), QPointF(92, 48));  // thumb
    p.restore();
}

void drawFolder(QPainter &p, const QColor &c)
{
    QPainterPath folder;
    folder.moveTo(6, 22);
    folder.lineTo(38, 22);
    folder.lineTo(46, 32);
    folder.lineTo(94, 32);
    folder.lineTo(94, 86);
    folder.lineTo(6, 86);
    folder.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(folder);
}

void drawTrash(QPainter &p, const QColor &c)
{
    strokePen(p, c, 7);
    p.drawLine(QPointF(12, 22), QPointF(88, 22));
    p.drawLine(QPointF(38, 12), QPointF(62, 12));
    QPainterPath bin;
    bin.moveTo(20, 30);
    bin.lineTo(26, 92);
    bin.lineTo(74, 92);
    bin.lineTo(80, 30);
    p.drawPath(bin);
    for (qreal x : {38.0, 50.0, 62.0})
        p.drawLine(QPointF(x, 40), QPointF(x, 82));
}

void drawEyeFigure(QPainter &p, const QColor &c, bool open)
{
    const StickFigure s = scaledFigure(standingFigure(), QPointF(28, 54), 0.5, 0.8);
    drawFigure(p, s, c, 6);
    strokePen(p, c, 6);
    QPainterPath eye;
    if (open) {
        eye.moveTo(52, 40);
        eye.quadTo(74, 16, 96, 40);
        eye.quadTo(74, 64, 52, 40);
        p.drawPath(eye);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(74, 40), 7, 7);
    } else {
        eye.moveTo(52, 40);
        // A closed eye is the lower lid alone, sagging halfway to its control point, to y = 50.
        eye.quadTo(74, 60, 96, 40);
        p.drawPath(eye);
    }
}

} // namespace artwork

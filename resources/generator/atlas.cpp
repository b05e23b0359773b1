/*
 * Paints a 1024 by 1024 atlas of labelled buttons, icons and a logo with a single QPainter.
 * makeAtlas runs the page functions in turn, and each draws its cells at fixed pixel positions,
 * which the code that shows the atlas has to match. Ordinary cells go through button; those shown
 * at other proportions are drawn in their shown size through ShownAs and squeezed to fit. The page
 * functions share the painter, so a change of transform has to be undone before the next cell.
 */
#include "atlas.h"

#include "pictograms.h"
#include "plates.h"

#include <QFontMetricsF>
#include <QPainter>
#include <functional>

namespace artwork {

namespace {

using IconFn = std::function<void(QPainter &, const QColor &)>;

// The square cell whose top-left corner is the atlas pixel (x, y).
QRectF cellAt(int x, int y) { return QRectF(x, y, 102, 102); }

// drawButton chooses the icon's box and ink. The IconBox maps the painter to that box for the
// length of the icon call, which is why an IconFn takes no position.
void button(QPainter &p, const QRectF &cell, const Look &look, const QString &label, const IconFn &icon)
{
    drawButton(p, cell, look, label, [&](QPainter &q, const QRectF &box, const QColor &ink) {
        IconBox mapped(q, box);
        icon(q, ink);
    });
}

// A cell shown at another aspect ratio than square: drawn in a design canvas of the shown
// size and squeezed into the cell, so that it looks right where the pane draws it.
class ShownAs {
public:
    ShownAs(QPainter &p, const QRectF &cell, qreal shownW, qreal shownH) : m_p(p)
    {
        m_p.save();
        // The translation comes before the scale so that the cell's corner stays in atlas pixels;
        // the other way round the offset would be scaled too. A 102 by 102 cell shown at 120 by 60
        // gets the factors 0.85 and 1.7.
        m_p.translate(cell.topLeft());
        m_p.scale(cell.width() / shownW, cell.height() / shownH);
    }
    ~ShownAs() { m_p.restore(); }
    // A copy would call restore a second time for one save.
    ShownAs(const ShownAs &) = delete;
    ShownAs &operator=(const ShownAs &) = delete;

private:
    QPainter &m_p;
};

// The canvas is 148 units high and lands on 102.4 pixels, so heights shrink to about 0.69 while
// widths stay as they are. All coordinates in here are canvas units.
void drawLogo(QPainter &p)
{
    // Shown in 512 x 148 layout units of the header.
    ShownAs shown(p, QRectF(0, 0, 512, 102.4), 512, 148);
    const QColor ink(226, 232, 242), accent(232, 170, 64);
    {
        IconBox box(p, QRectF(34, 22, 104, 104));
        drawMagnifier(p, accent);
    }
    QFont word(QStringLiteral("DejaVu Sans"));
    word.setBold(true);
    word.setPixelSize(60);
    word.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QString name = QStringLiteral("TARNWICK");
    const qreal room = 346;  // from x = 152 to the logo's right edge, less a margin
    const qreal width = QFontMetricsF(word).horizontalAdvance(name);
    // Stretch is a whole percentage: a name measuring 400 gives 100 * 346 / 400 = 86.5, cut to 86,
    // so rounding errs on the narrow side.
    if (width > room)
        word.setStretch(int(100 * room / width));
    p.setFont(word);
    p.setPen(ink);
    p.drawText(QRectF(152, 14, room, 78), Qt::AlignLeft | Qt::AlignVCenter, name);
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(28);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 9);
    p.setFont(sub);
    p.setPen(accent);
    p.drawText(QRectF(154, 90, 350, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("POSE FINDER"));
}

void drawMainPage(QPainter &p)
{
    const Look tool = toolLook();
    // Cell positions are multiples of 1024 / 10 = 102.4 rounded down: column 2 starts at 204,
    // column 3 at 307, column 9 at 921. With cells 102 wide, neighbours touch or leave a gap of
    // one pixel.
    button(p, cellAt(102, 614), tool, "REF POSE",
           [](QPainter &q, const QColor &c) { drawBookmarkFigure(q, c, QColor(232, 170, 64)); });
    button(p, cellAt(307, 102), tool, "FIND POSES", drawMagnifier);
    button(p, cellAt(102, 716), tool, "RESET", drawCircularArrow);
    button(p, cellAt(0, 716), tool, "OPTIMIZE", drawCrosshair);
    button(p, cellAt(307, 716), tool, "SWAP", drawSwapArrows);
    button(p, cellAt(409, 716), tool, "SYMMETRIZE", drawSymmetry);
    button(p, cellAt(512, 716), tool, "LIMITS", drawLimits);
    button(p, cellAt(614, 716), tool, "TRANSLATE", drawMoveArrows);
    button(p, cellAt(204, 716), tool, "BAKE", drawFlame);
    button(p, cellAt(204, 614), tool, "UPDATES", drawDownload);
    button(p, cellAt(716, 716), tool, "SAVE POSE", drawSavePose);
    button(p, cellAt(819, 716), tool, "SCAN", drawScan);
    button(p, cellAt(921, 716), tool, "SETTINGS", drawGear);
    // The blank cell: a faint, empty plate.
    Look blank = offLook();
    // Only this local copy of the look is faded, to 90 of 255 or about a third; other cells using
    // offLook keep their full strength.
    blank.top.setAlpha(90);
    blank.bottom.setAlpha(90);
    blank.rim.setAlpha(90);
    drawPlate(p, cellAt(0, 102), blank);
}

void drawPicker(QPainter &p)
{
    const Look cat = categoryLook();
    button(p, cellAt(921, 0), cat, "SITTING", drawSitting);
    button(p, cellAt(921, 102), cat, "STANDING", drawStanding);
    button(p, cellAt(921, 204), cat, "BELLY UP", drawBellyUp);
    button(p, cellAt(921, 307), cat, "BELLY DOWN", drawBellyDown);
    button(p, cellAt(921, 409), cat, "LEFT SIDE", drawLeftSide);
    button(p, cellAt(921, 512), cat, "RIGHT SIDE", drawRightSide);
    button(p, cellAt(921, 614), cat, "UPSIDE DOWN", drawUpsideDown);
    // drawSimilarFigures takes a second colour, so a lambda fixes it to fit the two-argument
    // IconFn.
    button(p, cellAt(0, 614), cat, "SIMILAR", [](QPainter &q, const QColor &c) {
        drawSimilarFigures(q, c, QColor(140, 200, 196));
    });
}

// The figure behind the ten body-part hot-spots of the "similar" category. The pane puts the
// cell at 162, 400 (190 units square) and the hot-spots at fixed layout points, so the limbs are
// placed where those points fall in the cell: torso 51.5, 27; hip 51.5, 46; arms 40 / 63, 29;
// forearms 29 / 74, 40; thighs 45 / 58, 58; shins 42 / 61, 83 (cell pixels).
void drawBodyChart(QPainter &p, const QRectF &cell)
{
    drawPlate(p, cell, categoryLook());
    p.save();
    // From here on coordinates are cell pixels. A layout offset converts by 102 / 190: 96 units
    // from the cell's left edge become about 51.5, the figure's centre line.
    p.translate(cell.topLeft());
    const QColor body(200, 230, 228);
    strokePen(p, body, 8);
    // The figure faces the viewer, so its right limbs have the smaller x. Left and right mirror
    // about x = 51.5: each pair of x values adds up to 103, as 23 and 80 do. Keep that sum when
    // moving a joint.
    p.drawPolyline(poly({QPointF(23, 45), QPointF(34.5, 35), QPointF(45, 21)}));   // right arm
    p.drawPolyline(poly({QPointF(80, 45), QPointF(68.5, 35), QPointF(58, 21)}));   // left arm
    p.drawPolyline(poly({QPointF(40.5, 96), QPointF(43.5, 70), QPointF(47, 47)})); // right leg
    p.drawPolyline(poly({QPointF(62.5, 96), QPointF(59.5, 70), QPointF(56, 47)})); // left leg
    strokePen(p, body, 15);
    p.drawLine(QPointF(51.5, 21), QPointF(51.5, 46));                                  // torso
    p.drawLine(QPointF(46, 21), QPointF(57, 21));                                      // shoulders
    p.drawLine(QPointF(47, 46), QPointF(56, 46));                                      // pelvis
    // The head is filled without a pen, since the 15-wide stroke still set would swell it by 7.5
    // on every side.
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(51.5, 10), 6.5, 7);
    p.restore();
}

void drawHotSpotDots(QPainter &p)
{
    // The gradient ends fully transparent at radius 24, just inside the ellipse's 24.5, so the
    // glow fades out with no visible rim.
    QRadialGradient light(QPointF(127.5, 127.5), 24);
    light.setColorAt(0, QColor(255, 250, 220));
    light.setColorAt(0.55, QColor(255, 200, 80));
    light.setColorAt(1, QColor(255, 160, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QRectF(103, 103, 49, 49));
    // Half of the 4-wide pen lies outside the radius of 15, so the dot spans x 161.5 to 195.5,
    // clear of the glow, which ends at 152.
    p.setPen(QPen(QColor(90, 96, 110), 4));
    p.setBrush(QColor(30, 34, 44, 220));
    p.drawEllipse(QPointF(178.5, 127.5), 15, 15);
    p.setBrush(Qt::NoBrush);
}

// One switch in both states: on at (x, yOn), off at (x, yOff).
void toggle(QPainter &p, int x, int yOn, int yOff, const QString &label, const IconFn &icon)
{
    button(p, cellAt(x, yOn), toggleOnLook(), label, icon);
    button(p, cellAt(x, yOff), offLook(), label, icon);
}

// part receives the faint colour first and the ink second; callers with a one-colour icon ignore
// the faint one.
void lockButton(QPainter &p, const QRectF &cell, bool on, const QString &label,
                const std::function<void(QPainter &, const QColor &, const QColor &)> &part)
{
    const Look look = on ? toggleOnLook() : offLook();
    drawPlate(p, cell, look);
    const QColor faint = on ? QColor(255, 230, 190, 120) : QColor(90, 92, 100);
    {
        IconBox box(p, QRectF(cell.x() + 12, cell.y() + 8, 58, 62));
        part(p, faint, look.ink);
    }
    {
        // This box starts at x 64 while the icon's ends at 70, so the padlock is drawn second to
        // lie on top where they overlap.
        IconBox box(p, QRectF(cell.x() + 64, cell.y() + 36, 30, 32));
        drawPadlock(p, look.ink, on);
    }
    drawLabel(p, QRectF(cell.x() + 5, cell.y() + 71, 92, 22), label, look.ink);
}

void drawLocks(QPainter &p)
{
    for (bool on : {true, false}) {
        const int y = on ? 409 : 512;
        lockButton(p, cellAt(102, y), on, "UPPER BODY", drawUpperBody);
        lockButton(p, cellAt(0, y), on, "FACE", [](QPainter &q, const QColor &, const QColor &ink) {
            drawFace(q, ink);
        });
        lockButton(p, cellAt(307, y), on, "LEFT HAND", [](QPainter &q, const QColor &, const QColor &ink) {
            drawHand(q, ink, true);
        });
        lockButton(p, cellAt(409, y), on, "RIGHT HAND", [](QPainter &q, const QColor &, const QColor &ink) {
            drawHand(q, ink, false);
        });
        // Lower body (102 x 76, shown 80 x 60) over feet (102 x 25, shown 80 x 20).
        const Look look = on ? toggleOnLook() : offLook();
        // Lower body and feet share one 102-pixel cell as two separate plates, each with its own
        // padlock.
        const QRectF lower(204, y, 102, 76);
        {
            ShownAs shown(p, lower, 80, 60);
            const QRectF r(0, 0, 80, 60);
            drawPlate(p, r, look);
            const QColor faint = on ? QColor(255, 230, 190, 120) : QColor(90, 92, 100);
            {
                IconBox box(p, QRectF(10, 4, 34, 40));
                drawLowerBody(p, faint, look.ink);
            }
            {
                IconBox box(p, QRectF(50, 18, 22, 24));
                drawPadlock(p, look.ink, on);
            }
            drawLabel(p, QRectF(3, 43, 74, 14), "LOWER BODY", look.ink, 11);
        }
        {
            // The strip sits under the lower body plate: 409 + 76 = 485, so it starts at 486 when
            // on, and 512 + 76 = 588 when off. Being 25 high, it ends at 511 or 613, one pixel
            // short of the next row.
            ShownAs shown(p, QRectF(204, on ? 486 : 588, 102, 25), 80, 20);
            drawPlate(p, QRectF(0, 0, 80, 20), look);
            drawLabel(p, QRectF(4, 2, 56, 16), "FEET", look.ink, 12);
            // Declared after the label because the mapping lasts to the end of the block and would
            // move the text as well.
            IconBox box(p, QRectF(60, 3, 13, 14));
            drawPadlock(p, look.ink, on);
        }
    }
}

void drawBrowsePage(QPainter &p)
{
    // Previous and next: 102 x 204 cells, shown at 120 x 240.
    const Look nav = toolLook();
    for (bool left : {true, false}) {
        // 102 by 204 has the same proportions as the shown 120 by 240, so no ShownAs is needed.
        const QRectF cell(left ? 512 : 614, 0, 102, 204);
        drawPlate(p, cell, nav);
        {
            IconBox box(p, QRectF(cell.x() + 14, cell.y() + 46, 74, 90));
            drawChevron(p, nav.ink, left);
        }
        drawLabel(p, QRectF(cell.x() + 5, cell.y() + 150, 92, 30), left ? "PREVIOUS" : "NEXT", nav.ink, 16);
    }
    {
        // Back: shown at 120 x 60.
        ShownAs shown(p, cellAt(204, 102), 120, 60);
        drawPlate(p, QRectF(0, 0, 120, 60), nav);
        {
            IconBox box(p, QRectF(10, 12, 38, 36));
            drawBackArrow(p, nav.ink);
        }
        drawLabel(p, QRectF(48, 10, 66, 40), "BACK", nav.ink, 20);
    }
    toggle(p, 204, 204, 307, "FEMALE", drawFemaleSign);
    toggle(p, 307, 204, 307, "MALE", drawMaleSign);
    toggle(p, 0, 204, 307, "MIRROR", drawMirroredFigure);
    // toggle gives both states the same icon, but here the icon itself changes with the state, so
    // the two cells are drawn separately.
    button(p, cellAt(102, 204), toggleOnLook(), "SHOW REF",
           [](QPainter &q, const QColor &c) { drawEyeFigure(q, c, true); });
    button(p, cellAt(102, 307), offLook(), "SHOW REF",
           [](QPainter &q, const QColor &c) { drawEyeFigure(q, c, false); });
    button(p, cellAt(409, 204), toolLook(), "PRODUCT", drawFolder);
    button(p, cellAt(409, 307), tintedLook(QColor(176, 56, 56)), "DELETE", drawTrash);

    // Ranks: the row at 512 shows a rank (and a rank filter that is on), the row at 614 a filter
    // that is off. Their labels are large: the filters are drawn only 40 units wide.
    struct Rank { int x; QColor accent; const char *label; IconFn icon; };
    const Rank ranks[] = {
        {512, QColor(96, 116, 140), "UNRANKED", drawEmptyCircle},
        {614, QColor(200, 62, 96), "FAVORITE", drawHeart},
        {716, QColor(104, 74, 140), "HIDDEN", drawCrossedEye},
        {819, QColor(208, 160, 40), "CUSTOM", drawCustomStar},
    };
    for (const Rank &r : ranks) {
        for (bool on : {true, false}) {
            const QRectF cell = cellAt(r.x, on ? 512 : 614);
            // The accent colours only the upper row; in the off row the ranks differ by icon and
            // label alone.
            const Look look = on ? tintedLook(r.accent) : offLook();
            drawPlate(p, cell, look);
            {
                IconBox box(p, QRectF(cell.x() + 18, cell.y() + 8, 66, 62));
                r.icon(p, look.ink);
            }
            // The text is 17 high because a filter 40 units wide shows the 102-pixel cell at about
            // 0.39, leaving under 7 units.
            drawLabel(p, QRectF(cell.x() + 9, cell.y() + 70, 84, 26), r.label, look.ink, 17);
        }
    }
    drawLocks(p);
    drawBodyChart(p, cellAt(409, 102));
    drawHotSpotDots(p);
}

} // namespace

QImage makeAtlas()
{
    QImage atlas(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so the fill is required, and it keeps the areas
    // between cells transparent.
    atlas.fill(Qt::transparent);
    QPainter p(&atlas);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    drawLogo(p);
    drawMainPage(p);
    drawPicker(p);
    drawBrowsePage(p);
    // Painting must be finished before the pixels are converted. The premultiplied format suits
    // QPainter's blending; the caller gets straight alpha.
    p.end();
    return atlas.convertToFormat(QImage::Format_ARGB32);
}

} // namespace artwork

/*
 * Draws the scene as stick figures, wire boxes and a floor grid, and turns mouse and wheel input
 * into camera moves and selection. Drawing and picking both project world points through m_camera
 * at the widget's size, so a click lands on what is seen. Repaints come from scene signals and
 * from a timer that compares the scene's change count with the one last painted. Two framings, of
 * the whole scene and of the selected figure, share the flags m_framed, m_userMoved and
 * m_framedFigure, from which a resize decides which of them to repeat, if either.
 */
#include "viewport.h"

#include "viewframing.h"

#include <dzbone.h>
#include <dznode.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// Pens and colours of the view, in one place.
struct Palette {
    QColor top{38, 42, 50}, bottom{18, 20, 24};
    QColor grid{70, 76, 88}, axisX{150, 70, 70}, axisZ{70, 110, 160};
    QColor bone{150, 170, 195}, fitted{110, 140, 120}, joint{205, 215, 230};
    QColor figureSelected{240, 170, 60}, selected{255, 235, 90}, primary{255, 255, 255};
    QColor prop{170, 160, 140}, text{200, 205, 215};
};
const Palette pens;

// In pixels. nodeAt adds half a pixel of tolerance, so a node can be picked up to 8.5 pixels from
// the click.
constexpr double pickRadius = 8.0;
// The view's text lines (the camera, the hints, the selection) take this much at the top and the
// bottom; framing keeps the figure between them.
constexpr int textBand = 24;

// Both tests matter when bones are joined by lines: a child that is no bone, or one that belongs
// to another figure, must not be drawn as part of this skeleton.
bool isBoneOf(const DzNode *node, const DzSkeleton *figure)
{
    return node->inherits("DzBone") && node->getSkeleton() == figure;
}

// Each bit of the index chooses the low or high side of one axis: 5 (binary 101) is high x, low y,
// high z. Two corners whose indices differ in one bit share an edge, which paintEvent relies on.
// The box is turned and moved into the world, but no scale is applied.
void boxCorners(const DzNode *node, DzVec3 out[8])
{
    const DzBox3 box = node->getLocalBoundingBox();
    const DzVec3 pos = node->getWSPos();
    const DzQuat rot = node->getWSRot();
    for (int i = 0; i < 8; ++i) {
        const DzVec3 local((i & 1) ? box.maxPoint.m_x : box.minPoint.m_x, (i & 2) ? box.maxPoint.m_y : box.minPoint.m_y,
                           (i & 4) ? box.maxPoint.m_z : box.minPoint.m_z);
        out[i] = pos + rot.multVec(local);
    }
}

// Works from an inverted box (lo above hi) as the empty start: the first point then becomes both
// corners.
void include(DzVec3 &lo, DzVec3 &hi, const DzVec3 &p)
{
    lo = DzVec3(std::min(lo.m_x, p.m_x), std::min(lo.m_y, p.m_y), std::min(lo.m_z, p.m_z));
    hi = DzVec3(std::max(hi.m_x, p.m_x), std::max(hi.m_y, p.m_y), std::max(hi.m_z, p.m_z));
}
} // namespace

Viewport::Viewport(QWidget *parent) : QWidget(parent), m_watch(new QTimer(this)), m_frameSoon(new QTimer(this))
{
    m_frameSoon->setSingleShot(true);
    m_frameSoon->setInterval(0);
    connect(m_frameSoon, &QTimer::timeout, this, &Viewport::frameFigure);
    // A zero-interval single shot: several stack changes in a row restart the timer, and the
    // figure is framed once, after control is back in the event loop. This framing also replaces a
    // zoom or pan the user made.
    if (dzUndoStack)
        connect(dzUndoStack, &DzUndoStack::stackChanged, m_frameSoon, qOverload<>(&QTimer::start));
    setMinimumSize(320, 240);
    setMouseTracking(false);
    setFocusPolicy(Qt::ClickFocus);
    // Value changes carry no signal of their own: the scene's change count says when to repaint.
    m_watch->setInterval(40);
    // paintEvent stores the count it drew in m_seenChange, so the timer asks for nothing while the
    // scene stands still.
    connect(m_watch, &QTimer::timeout, this, [this] {
        if (dzScene && dzScene->changeCount() != m_seenChange)
            update();
    });
    m_watch->start();
    if (dzScene) {
        connect(dzScene, &DzScene::selectionChanged, this, qOverload<>(&QWidget::update));
        // Only the first successful framing is automatic; nodes added after it are drawn without
        // moving the camera.
        connect(dzScene, &DzScene::nodeAdded, this, [this] {
            if (!m_framed)
                frameScene();
            update();
        });
        connect(dzScene, &DzScene::nodeRemoved, this, qOverload<>(&QWidget::update));
    }
}

// Leaves scale, pan and target alone and does not count as a user move, so the next resize may
// still frame again. The signal goes out even when the kind is the same.
void Viewport::setView(ViewCamera::Kind kind)
{
    m_camera.kind = kind;
    emit viewChanged(kind);
    update();
}

void Viewport::frameScene()
{
    if (!dzScene || width() <= 0)
        return;
    // Starts inverted, so that any real point replaces both corners.
    DzVec3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    bool any = false;
    for (int i = 0; i < dzScene->getNumNodes(); ++i) {
        DzNode *node = dzScene->getNode(i);
        include(lo, hi, node->getWSPos());
        any = true;
        // Takes in the whole subtree. A node that is also in the scene's own list is met twice,
        // which cannot change a minimum or maximum.
        for (DzNode *child : node->getNodeChildren(true))
            include(lo, hi, child->getWSPos());
        if (!node->getLocalBoundingBox().isEmpty()) {
            DzVec3 corners[8];
            boxCorners(node, corners);
            for (const DzVec3 &c : corners)
                include(lo, hi, c);
        }
    }
    // With nothing to frame m_framed stays as it was, so in a scene that was empty so far the
    // first added node still triggers the framing.
    if (!any)
        return;
    m_camera.frame(lo, hi, size());
    m_framed = true;
    m_userMoved = false;
    m_framedFigure = false;
    update();
}

void Viewport::frameFigure()
{
    DzVec3 lo, hi;
    // The height test keeps the size passed to the camera positive once both text bands are taken
    // off: at 600 pixels the figure is fitted into 552.
    if (width() <= 0 || height() <= 2 * textBand || !framingExtent(lo, hi))
        return;
    // Fitted between the text lines: the camera centres on the view, so the two bands go evenly.
    m_camera.frame(lo, hi, QSizeF(width(), height() - 2 * textBand));
    m_framed = true;
    m_userMoved = false;
    // Tells resizeEvent to repeat this framing and not that of the whole scene.
    m_framedFigure = true;
    update();
}

// Measures to the nodes' centre points only; a click on a bone's line or a box's edge far from any
// centre finds nothing and returns null.
DzNode *Viewport::nodeAt(const QPoint &pos) const
{
    if (!dzScene)
        return nullptr;
    DzNode *best = nullptr;
    double bestDistance = pickRadius, bestDepth = -1e30;
    const auto consider = [&](DzNode *node) {
        const QPointF p = m_camera.project(node->getWSPos(), size());
        const double d = std::hypot(p.x() - pos.x(), p.y() - pos.y());
        const double z = m_camera.depth(node->getWSPos());
        // A candidate wins if it is clearly closer on screen, or about as close and nearer to the
        // viewer. With the best at 3.0 pixels, one at 3.4 and nearer in depth takes over.
        if (d < bestDistance - 0.5 || (d <= bestDistance + 0.5 && z > bestDepth)) {
            best = node;
            // Keeps the smallest distance even when depth decided. After the 3.4 pixel winner the
            // limit is still 3.5, so a chain of near ties cannot drift away from the click.
            bestDistance = std::min(bestDistance, d);
            bestDepth = z;
        }
    };
    for (int i = 0; i < dzScene->getNumNodes(); ++i) {
        DzNode *node = dzScene->getNode(i);
        consider(node);
        // Bones are reached through their figure, so they can be picked whether or not the scene
        // lists them itself.
        if (auto *figure = qobject_cast<DzSkeleton *>(node))
            for (int b = 0; b < figure->getNumBones(); ++b)
                consider(figure->getBone(b));
    }
    return best;
}

void Viewport::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, pens.top);
    sky.setColorAt(1, pens.bottom);
    p.fillRect(rect(), sky);
    const QSizeF view = size();

    // The floor: a 4 m grid through the origin, the X and Z axes coloured.
    for (int i = -4; i <= 4; ++i) {
        // From -200 to 200 cm in steps of 50. The first line keeps x fixed and runs along Z, so at
        // i = 0 it is the Z axis; the second is the X axis in the same way.
        const float g = float(i) * 50.0f;
        p.setPen(QPen(i == 0 ? pens.axisZ : pens.grid, 1));
        p.drawLine(m_camera.project(DzVec3(g, 0, -200), view), m_camera.project(DzVec3(g, 0, 200), view));
        p.setPen(QPen(i == 0 ? pens.axisX : pens.grid, 1));
        p.drawLine(m_camera.project(DzVec3(-200, 0, g), view), m_camera.project(DzVec3(200, 0, g), view));
    }

    if (dzScene) {
        // Marks this state as drawn; without it the watch timer would ask for a repaint at every
        // tick.
        m_seenChange = dzScene->changeCount();
        const DzNode *primary = dzScene->getPrimarySelection();
        for (int i = 0; i < dzScene->getNumNodes(); ++i) {
            DzNode *node = dzScene->getNode(i);
            // Nodes are painted in list order, not by depth, so later ones cover earlier ones. A
            // bone met directly in the list matches neither branch, as its figure draws it.
            if (auto *figure = qobject_cast<DzSkeleton *>(node)) {
                const bool fitted = figure->getFollowTarget() != nullptr || !figure->isRootNode();
                const bool figureSelected = figure->isSelected();
                for (int b = 0; b < figure->getNumBones(); ++b) {
                    DzBone *bone = figure->getBone(b);
                    const QPointF from = m_camera.project(bone->getWSPos(), view);
                    // The first match decides: a selected bone stands out even in a selected
                    // figure, and the selected figure's colour hides the fitted one.
                    const QColor colour = bone->isSelected() ? pens.selected
                                          : figureSelected   ? pens.figureSelected
                                          : fitted           ? pens.fitted
                                                             : pens.bone;
                    p.setPen(QPen(colour, bone->isSelected() ? 3.0 : 2.0, Qt::SolidLine, Qt::RoundCap));
                    for (DzNode *child : bone->getNodeChildren(false))
                        if (isBoneOf(child, figure))
                            p.drawLine(from, m_camera.project(child->getWSPos(), view));
                }
                // A second pass, so that the joint dots lie on top of all the figure's lines.
                for (int b = 0; b < figure->getNumBones(); ++b) {
                    DzBone *bone = figure->getBone(b);
                    const QPointF at = m_camera.project(bone->getWSPos(), view);
                    const bool sel = bone->isSelected();
                    p.setPen(Qt::NoPen);
                    p.setBrush(sel ? pens.selected : (figureSelected ? pens.figureSelected : pens.joint));
                    p.drawEllipse(at, sel ? 4.5 : 2.5, sel ? 4.5 : 2.5);
                    if (bone == primary) {
                        p.setPen(QPen(pens.primary, 1.5));
                        p.setBrush(Qt::NoBrush);
                        p.drawEllipse(at, 8, 8);
                    }
                }
                // The figure node itself: a diamond at its centre point.
                const QPointF at = m_camera.project(figure->getWSPos(), view);
                p.setPen(QPen(figureSelected ? pens.figureSelected : pens.joint, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawPolygon(QPolygonF({at + QPointF(0, -6), at + QPointF(6, 0), at + QPointF(0, 6), at + QPointF(-6, 0)}));
            } else if (!node->inherits("DzBone")) {
                const QColor colour = node->isSelected() ? pens.selected : pens.prop;
                p.setPen(QPen(colour, node->isSelected() ? 2.0 : 1.5));
                if (!node->getLocalBoundingBox().isEmpty()) {
                    DzVec3 c[8];
                    boxCorners(node, c);
                    // Draws an edge only from the corner where the bit is clear, so each of the 12
                    // edges comes once. Corner 5 (101) has only bit 2 clear and gives the edge 5
                    // to 7.
                    for (int a = 0; a < 8; ++a)
                        for (int bit = 1; bit < 8; bit <<= 1)
                            if (!(a & bit))
                                p.drawLine(m_camera.project(c[a], view), m_camera.project(c[a | bit], view));
                }
                // The cross is drawn even for a node with an empty box, and marks the point that
                // nodeAt measures to.
                const QPointF at = m_camera.project(node->getWSPos(), view);
                p.drawLine(at - QPointF(5, 0), at + QPointF(5, 0));
                p.drawLine(at - QPointF(0, 5), at + QPointF(0, 5));
            }
        }
        p.setPen(pens.text);
        const QString selection = primary ? primary->getLabel() : tr("nothing selected");
        p.drawText(rect().adjusted(8, 0, -8, -6), Qt::AlignLeft | Qt::AlignBottom, selection);
    }
    // The camera's name on the left of the top line, the hints on its right, cut to what is left.
    p.setPen(pens.text);
    const QString camera = tr(m_camera.name());
    p.drawText(rect().adjusted(8, 6, -8, 0), Qt::AlignLeft | Qt::AlignTop, camera);
    // Takes off the two 8 pixel margins and a gap of 24: at a width of 320 and a 40 pixel name,
    // 240 remain. The result can be negative in a narrow view, hence the qMax below.
    const int free = width() - 16 - p.fontMetrics().horizontalAdvance(camera) - 24;
    const QString hints = p.fontMetrics().elidedText(
        tr("drag: orbit   wheel: zoom   middle/right drag: pan   click: select"), Qt::ElideRight, qMax(0, free));
    p.drawText(rect().adjusted(8, 6, -8, 0), Qt::AlignRight | Qt::AlignTop, hints);
}

// Whether this is a click or a drag is settled by m_dragged at release. Pressing a second button
// during a drag starts over with that button.
void Viewport::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = m_lastPos = event->pos();
    m_dragButton = event->button();
    m_dragged = false;
}

void Viewport::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragButton == Qt::NoButton)
        return;
    const QPoint d = event->pos() - m_lastPos;
    // Under 4 pixels the press still counts as a click. m_lastPos is not moved meanwhile, so
    // nothing is lost: after a press at x = 100, a move to 102 is ignored and one to 105 turns by
    // the full 5.
    if (!m_dragged && (event->pos() - m_pressPos).manhattanLength() < 4)
        return;
    m_dragged = true;
    m_lastPos = event->pos();
    if (m_dragButton == Qt::LeftButton) {
        // Half a degree per pixel, so 100 pixels turn 50 degrees. The camera switches to its orbit
        // kind here, and the signal lets the View menu follow. Unlike a pan, this leaves
        // m_userMoved unset, so a resize still frames again.
        m_camera.orbit(d.x() * 0.5, d.y() * 0.5);
        emit viewChanged(m_camera.kind);
    } else {
        m_camera.pan += QPointF(d);
        m_userMoved = true;
    }
    update();
}

void Viewport::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragButton == Qt::LeftButton && !m_dragged && dzScene) {
        // A click that hits no node leaves the selection as it is. Ctrl toggles the node's own
        // selection without replacing the rest.
        if (DzNode *node = nodeAt(event->pos())) {
            if (event->modifiers() & Qt::ControlModifier)
                dzScene->setSelected(node, !node->isSelected());
            else
                dzScene->setPrimarySelection(node);
        }
    }
    m_dragButton = Qt::NoButton;
}

void Viewport::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch is 120 units. One notch scales by 1.15 and two by about 1.32; as a
    // power, equal steps back undo it within the camera's scale limits, and partial notches work
    // too.
    const double steps = event->angleDelta().y() / 120.0;
    m_camera.zoom(std::pow(1.15, steps), event->position(), size());
    m_userMoved = true;
    update();
}

// Until a framing has succeeded, each resize tries frameScene, even after a zoom or pan. Once
// framed, a camera the user has moved is left alone.
void Viewport::resizeEvent(QResizeEvent *)
{
    // The framing last asked for, again for the new size, unless the user zoomed or panned since.
    if (!m_framed || (!m_userMoved && !m_framedFigure))
        frameScene();
    else if (!m_userMoved)
        frameFigure();
}

#pragma once

#include "viewcamera.h"

#include <QPoint>
#include <QWidget>

class DzNode;
class QTimer;

// The scene drawn with QPainter: each figure's bones as lines from every centre point to its
// children's, joints as dots, props as boxes, the selection highlighted. Left drag orbits, the
// wheel zooms, middle or right drag pans; a left click on a joint selects its bone (Ctrl adds).
// After every undoable change (a pose applied, undone, redone) and on a new size it frames the
// selected figure again (viewframing.h), keeping the view's direction; a size change keeps a zoom
// or pan of the user's until the next change.
class Viewport : public QWidget {
    Q_OBJECT
public:
    explicit Viewport(QWidget *parent = nullptr);

    ViewCamera &camera() { return m_camera; }
    // Switches to a view (keeping the zoom) and repaints.
    void setView(ViewCamera::Kind kind);
    // Fits every node of the scene into the view.
    void frameScene();
    // Fits the selected figure (the scene without a selection) into the view between the view's
    // text lines, keeping the direction it looks from.
    void frameFigure();
    // The node whose joint is nearest to pos within a few pixels, or nullptr.
    DzNode *nodeAt(const QPoint &pos) const;

signals:
    void viewChanged(ViewCamera::Kind kind);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ViewCamera m_camera;
    QTimer *m_watch;
    quint64 m_seenChange = 0;
    QPoint m_pressPos, m_lastPos;
    Qt::MouseButton m_dragButton = Qt::NoButton;
    bool m_dragged = false;
    bool m_framed = false;
    bool m_userMoved = false;  // zoomed or panned since the view last framed
    bool m_framedFigure = false; // the last framing was frameFigure's, not frameScene's
    QTimer *m_frameSoon;       // frames once the change that started it is complete
};

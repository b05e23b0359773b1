#include "pane/sheet/sheetview.h"

#include "pane/dispatch.h"
#include "pane/sheet/sheetdelegate.h"
#include "pane/sheet/sheetkeys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>

namespace tarnwick {

PoseSheetView::PoseSheetView(QWidget *parent) : QListView(parent)
{
    setViewMode(QListView::ListMode);
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setGridSize(QSize(kSheetCellWidth, kSheetCellHeight));
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(kSheetCellHeight / 3);
}

int PoseSheetView::columns() const
{
    const int n = model() ? model()->rowCount() : 0;
    if (n == 0)
        return qMax(1, viewport()->width() / kSheetCellWidth);
    const int top = visualRect(model()->index(0, 0)).top();
    int k = 1;
    while (k < n && visualRect(model()->index(k, 0)).top() == top)
        ++k;
    // Rows that all fit on the first line do not fill it: the line holds as many as fit.
    return k < n ? k : qMax(k, viewport()->width() / kSheetCellWidth);
}

int PoseSheetView::firstVisibleRow() const
{
    const int n = model() ? model()->rowCount() : 0;
    if (n == 0)
        return -1;
    // Lines go down in row order: the first line whose bottom lies inside the view.
    const int perLine = columns();
    int low = 0, high = (n - 1) / perLine;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (visualRect(model()->index(mid * perLine, 0)).bottom() < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low * perLine;
}

void PoseSheetView::mousePressEvent(QMouseEvent *event)
{
    const int button = buttonCode(event->button());
    const QModelIndex at = indexAt(event->pos());
    event->accept();
    m_keyboardInUse = false;
    if (at.isValid() && button != 0)
        emit previewPressed(at.row(), button, event->globalPos());
}

void PoseSheetView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Users double-click pictures out of habit: the first press applied the pose, the second
    // would only apply it again as a second undo step.
    event->accept();
}

void PoseSheetView::keyPressEvent(QKeyEvent *event)
{
    const SheetKeyAction action = sheetKeyAction(*event);
    m_keyboardInUse = true;
    viewport()->update();
    if (action == SheetKeyAction::None) {
        QListView::keyPressEvent(event);
        return;
    }
    event->accept();
    const QModelIndex at = currentIndex();
    if (!at.isValid())
        return;
    const QPoint global = viewport()->mapToGlobal(visualRect(at).center());
    emit previewPressed(at.row(), action == SheetKeyAction::Apply ? 1 : 2, global);
}

void PoseSheetView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    m_keyboardInUse = true;
    viewport()->update();
}

void PoseSheetView::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    m_keyboardInUse = false;
    viewport()->update();
}

int PoseSheetView::keyboardRow() const
{
    return m_keyboardInUse && currentIndex().isValid() ? currentIndex().row() : -1;
}

void PoseSheetView::resizeEvent(QResizeEvent *event)
{
    if (event->size() != event->oldSize())
        m_newSize = true;
    QListView::resizeEvent(event);
}

void PoseSheetView::doItemsLayout()
{
    QListView::doItemsLayout();
    // Only a new size moves the cards under the user's eyes; a layout for new data leaves the
    // scroll where the user put it.
    if (m_newSize) {
        m_newSize = false;
        emit laidOutForNewSize();
    }
}

void PoseSheetView::layOutNow() { executeDelayedItemsLayout(); }

} // namespace tarnwick

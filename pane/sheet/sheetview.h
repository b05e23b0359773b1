#pragma once

// The pose sheet's list view: the previews flow left to right into as many columns as fit and
// scroll by pixels; a press on a preview is reported with the pane's button code, not turned
// into a selection, and the second press of a double click is dropped. The keyboard moves a card
// of its own (the view's current index, ringed while the view has the focus) with the list's
// cursor keys; Enter and the menu key press it (pane/sheet/sheetkeys.h).

#include <QListView>

namespace tarnwick {

class PoseSheetView : public QListView {
    Q_OBJECT
public:
    explicit PoseSheetView(QWidget *parent = nullptr);

    // Previews a line holds at the view's present width (at least 1), also while fewer rows
    // than that are shown.
    int columns() const;
    // The first row at least partly in view; -1 without rows.
    int firstVisibleRow() const;
    // Lays the rows out now if a layout is pending (after a resize the list waits a moment).
    void layOutNow();
    // The row the keyboard is on while it is in use (a key pressed since the last click or loss of
    // focus, or the focus on the view); -1 otherwise. Its card is ringed.
    int keyboardRow() const;

signals:
    // A press on row's preview with button 1 left, 2 right or 3 middle, at global.
    void previewPressed(int row, int button, const QPoint &global);
    // The rows were laid out again for a new size of the view (not for new data).
    void laidOutForNewSize();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void doItemsLayout() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_keyboardInUse = false;
    bool m_newSize = false;  // resized since the last layout
};

} // namespace tarnwick

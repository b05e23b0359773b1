#pragma once

// Draws one cell of the pose sheet: the pose's preview card (from the sheet's cache, dimmed for a
// hidden pose), a frame round the current pose's card, a ring round the keyboard's card while the
// keyboard is in use (PoseSheetView::keyboardRow), and the pose label on up to two lines under it.

#include <QStyledItemDelegate>

namespace tarnwick {

// The cell of every row: a square card with the label's two lines under it, and a small gap around.
constexpr int kSheetCardSize = 116;
constexpr int kSheetLabelLineHeight = 15;
constexpr int kSheetLabelHeight = 2 * kSheetLabelLineHeight + 2;
constexpr int kSheetCellGap = 7;
constexpr int kSheetCellWidth = kSheetCardSize + 2 * kSheetCellGap;
constexpr int kSheetCellHeight = kSheetCardSize + kSheetLabelHeight + 2 * kSheetCellGap;

class PoseSheetDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PoseSheetDelegate(QObject *parent = nullptr);

    // Paints the row's card, frame and label into option.rect; nothing for a row without data.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // kSheetCellWidth x kSheetCellHeight for every row.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace tarnwick

/*
 * Paints a cell in layers: the picture, then the current or hover frame, then the keyboard's ring,
 * then the label. What depends on the pose comes from the model's roles, while the keyboard's row
 * is asked of the view, so the ring appears only when the option's widget is a PoseSheetView. The
 * painter's state is saved and restored around the drawing, so one cell's pen, font and opacity
 * don't reach the next.
 */
#include "pane/sheet/sheetdelegate.h"

#include "finder/store/poseranks.h"
#include "pane/sheet/sheetcolours.h"
#include "pane/sheet/sheetlabellines.h"
#include "pane/sheet/sheetmodel.h"
#include "pane/sheet/sheetpictures.h"
#include "pane/sheet/sheetstate.h"
#include "pane/sheet/sheetview.h"

#include <QPainter>

namespace tarnwick {

namespace {
// A hidden pose stays in the sheet when its rank is included, but reads as set aside.
constexpr double kHiddenOpacity = 0.45;
} // namespace

PoseSheetDelegate::PoseSheetDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void PoseSheetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant position = index.data(PoseSheetModel::PositionRole);
    if (!position.isValid())
        return;
    const QRect cell = option.rect;
    // A 130 pixel wide cell leaves 14 beside the 116 pixel card, so the card starts 7 in from the
    // left and 7 down.
    const QRect card(cell.left() + (cell.width() - kSheetCardSize) / 2, cell.top() + kSheetCellGap, kSheetCardSize,
                     kSheetCardSize);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap picture = sheetCard(position.toInt(), index.data(PoseSheetModel::RankRole).toInt(),
                                      card.size(), dpr);
    painter->save();
    const int rank = index.data(PoseSheetModel::RankRole).toInt();
    if (rank == kRankHidden)
        painter->setOpacity(kHiddenOpacity);
    painter->drawPixmap(card.topLeft(), picture);
    // Only the picture is dimmed; the frames and label are drawn at full opacity, and a hidden
    // pose's label has its own colour.
    painter->setOpacity(1.0);
    const bool current = index.data(PoseSheetModel::CurrentRole).toBool();
    if (current || (option.state & QStyle::State_MouseOver)) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(current ? kSheetCurrent : kSheetHover, current ? 3.0 : 1.5));
        painter->setBrush(Qt::NoBrush);
        const double corner = kSheetCardSize * 0.06;
        // The 3 pixel pen is centred 1.5 outside the card, so the current pose's frame starts at
        // the card's edge and covers none of the picture.
        painter->drawRoundedRect(QRectF(card).adjusted(-1.5, -1.5, 1.5, 1.5), corner, corner);
    }
    const auto *view = qobject_cast<const PoseSheetView *>(option.widget);
    if (view && view->keyboardRow() == index.row()) {
        // The keyboard's card: a ring outside the current pose's frame, so both show at once.
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(kSheetFocus, 2.0, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        const double corner = kSheetCardSize * 0.08;
        // At 4.5 out, the 2 pixel ring spans 3.5 to 5.5, just clear of the frame, which ends at 3.
        painter->drawRoundedRect(QRectF(card).adjusted(-4.5, -4.5, 4.5, 4.5), corner, corner);
    }
    QFont font = option.font;
    font.setPixelSize(kSheetLabelLineHeight * 12 / 15);
    font.setBold(current);
    painter->setFont(font);
    painter->setPen(current ? kSheetCurrent : rank == kRankHidden ? kSheetHiddenLabel : kSheetLabel);
    const int width = cell.width() - 4;
    // Measured after the font is set, because the current pose's bold text is wider and may break
    // elsewhere.
    const QStringList lines = sheetLabelLines(index.data(Qt::DisplayRole).toString(), painter->fontMetrics(), width);
    // Below the keyboard's ring, which reaches a few pixels under the card.
    QRect line(cell.left() + 2, card.bottom() + 7, width, kSheetLabelLineHeight);
    for (const QString &text : lines) {
        painter->drawText(line, Qt::AlignCenter, text);
        line.translate(0, kSheetLabelLineHeight);
    }
    painter->restore();
}

QSize PoseSheetDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(kSheetCellWidth, kSheetCellHeight);
}

} // namespace tarnwick

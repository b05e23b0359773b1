#include "pane/sheet/sheetdelegate.h"

#include "pane/sheet/sheetmodel.h"
#include "pane/sheet/sheetpictures.h"
#include "pane/sheet/sheetstate.h"

#include <QPainter>

namespace tarnwick {

namespace {
const QColor kLabelColour(200, 200, 200);
const QColor kCurrentColour(255, 160, 48);
const QColor kHoverColour(150, 150, 150);
} // namespace

PoseSheetDelegate::PoseSheetDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void PoseSheetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant position = index.data(PoseSheetModel::PositionRole);
    if (!position.isValid())
        return;
    const QRect cell = option.rect;
    const QRect card(cell.left() + (cell.width() - kSheetCardSize) / 2, cell.top() + kSheetCellGap, kSheetCardSize,
                     kSheetCardSize);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap picture = sheetCard(position.toInt(), index.data(PoseSheetModel::RankRole).toInt(),
                                      card.size(), dpr);
    painter->save();
    painter->drawPixmap(card.topLeft(), picture);
    const bool current = index.data(PoseSheetModel::CurrentRole).toBool();
    if (current || (option.state & QStyle::State_MouseOver)) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(current ? kCurrentColour : kHoverColour, current ? 3.0 : 1.5));
        painter->setBrush(Qt::NoBrush);
        const double corner = kSheetCardSize * 0.06;
        painter->drawRoundedRect(QRectF(card).adjusted(-1.5, -1.5, 1.5, 1.5), corner, corner);
    }
    QFont font = option.font;
    font.setPixelSize(kSheetLabelHeight * 11 / 16);
    font.setBold(current);
    painter->setFont(font);
    painter->setPen(current ? kCurrentColour : kLabelColour);
    const QRect line(cell.left() + 2, card.bottom() + 1, cell.width() - 4, kSheetLabelHeight);
    const QString label = index.data(Qt::DisplayRole).toString();
    painter->drawText(line, Qt::AlignCenter, painter->fontMetrics().elidedText(label, Qt::ElideMiddle, line.width()));
    painter->restore();
}

QSize PoseSheetDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(kSheetCellWidth, kSheetCellHeight);
}

} // namespace tarnwick

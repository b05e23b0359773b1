// The pose sheet's order, blend and picture controls: the "Most like the figure" and "Index
// order" buttons, the blend weight, "Drawn previews only", the card menu's "Most like this pose",
// and what the script hooks report of them.

#include "pane/sheet/dztarnwicksheetpane.h"

#include "figure/figuredetect.h"
#include "finder/store/finderstate.h"
#include "finder/store/poseranks.h"
#include "pane/sheet/sheetdelegate.h"
#include "pane/sheet/sheetlikeness.h"
#include "pane/sheet/sheetmodel.h"
#include "pane/sheet/sheetoptions.h"
#include "pane/sheet/sheetpictures.h"
#include "pane/sheet/sheetview.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace tarnwick;

namespace {

// Puts the two groups of controls side by side while the width they are given holds both, and
// one above the other otherwise.
class ControlLines : public QObject {
public:
    static constexpr int kGroupGap = 16;  // between the groups side by side
    static constexpr int kLineGap = 4;    // between the lines
    ControlLines(QBoxLayout *lines, QWidget *first, QWidget *second, QObject *parent)
        : QObject(parent), m_lines(lines), m_first(first), m_second(second)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const int width = static_cast<QResizeEvent *>(event)->size().width();
            const int both = m_first->sizeHint().width() + m_second->sizeHint().width() + 2 * kGroupGap;
            const bool oneLine = width >= both;
            const QBoxLayout::Direction direction = oneLine ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
            if (m_lines->direction() != direction) {
                m_lines->setDirection(direction);
                m_lines->setSpacing(oneLine ? kGroupGap : kLineGap);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QBoxLayout *m_lines;
    QWidget *m_first, *m_second;
};

} // namespace

void DzTarnwickSheetPane::addOrderAndBlendControls()
{
    m_likeFigure = new QPushButton(QStringLiteral("Most like the figure"), this);
    m_likeFigure->setToolTip(QStringLiteral("Orders the poses by how alike they are to the selected figure's pose as "
                                            "it stands now, most alike first"));
    m_indexOrder = new QPushButton(QStringLiteral("Index order"), this);
    m_indexOrder->setToolTip(QStringLiteral("Orders the poses as the Pose Finder offers them"));
    auto *blendLabel = new QLabel(QStringLiteral("Blend"), this);
    m_blend = new QSpinBox(this);
    m_blend->setRange(0, 100);
    m_blend->setSuffix(QStringLiteral(" %"));
    m_blend->setToolTip(QStringLiteral("How much of a clicked pose is put on the figure"));
    blendLabel->setBuddy(m_blend);
    m_drawnOnly = new QCheckBox(QStringLiteral("Drawn previews only"), this);
    m_drawnOnly->setToolTip(QStringLiteral("Draws every card, also where the product has pictures of its own"));

    // Under the filter field, above the status line: the order, then what a click puts on and how
    // cards look, on one line where the sheet is wide enough and on two where it is not, so that
    // the controls never make a narrow sheet wider.
    auto *order = new QWidget(this);
    auto *orderLine = new QHBoxLayout(order);
    orderLine->setContentsMargins(0, 0, 0, 0);
    orderLine->setSpacing(6);
    orderLine->addWidget(m_likeFigure);
    orderLine->addWidget(m_indexOrder);
    auto *look = new QWidget(this);
    auto *lookLine = new QHBoxLayout(look);
    lookLine->setContentsMargins(0, 0, 0, 0);
    lookLine->setSpacing(6);
    lookLine->addWidget(blendLabel);
    lookLine->addWidget(m_blend);
    lookLine->addSpacing(10);
    lookLine->addWidget(m_drawnOnly);
    auto *controls = new QWidget(this);
    controls->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *lines = new QBoxLayout(QBoxLayout::TopToBottom, controls);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(ControlLines::kLineGap);
    lines->addWidget(order, 0, Qt::AlignLeft);
    lines->addWidget(look, 0, Qt::AlignLeft);
    lines->addStretch(1);
    if (auto *column = qobject_cast<QVBoxLayout *>(layout()))
        column->insertWidget(1, controls);
    controls->installEventFilter(new ControlLines(lines, order, look, controls));
    syncOptionControls();

    connect(m_likeFigure, &QPushButton::clicked, this, [this] { orderByLikeness(); });
    connect(m_indexOrder, &QPushButton::clicked, this, [this] { orderByIndex(); });
    connect(m_blend, QOverload<int>::of(&QSpinBox::valueChanged), this, [](int percent) {
        sheetOptions().blendPercent = percent;
        saveSheetOptions();
    });
    connect(m_drawnOnly, &QCheckBox::toggled, this, [this](bool on) {
        sheetOptions().drawnOnly = on;
        saveSheetOptions();
        m_view->viewport()->update();
    });
}

void DzTarnwickSheetPane::syncOptionControls()
{
    // The options file is read once the Tarnwick pane has named the data folder, which may be
    // after the sheet was made.
    const SheetOptions &options = sheetOptions();
    if (m_blend->value() != options.blendPercent) {
        const QSignalBlocker quiet(m_blend);
        m_blend->setValue(options.blendPercent);
    }
    if (m_drawnOnly->isChecked() != options.drawnOnly) {
        const QSignalBlocker quiet(m_drawnOnly);
        m_drawnOnly->setChecked(options.drawnOnly);
        m_view->viewport()->update();
    }
    m_indexOrder->setEnabled(sheetOrderedByLikeness());
}

void DzTarnwickSheetPane::reorderRows(bool toTop)
{
    m_followed = false;
    followBrowseChanges();
    if (toTop)
        m_view->scrollToTop();
    else
        keepCurrentInView();
}

bool DzTarnwickSheetPane::orderByLikeness()
{
    DzSkeleton *figure = selectedFigure();
    if (!figure) {
        QMessageBox::warning(nullptr, QStringLiteral("Error"), QStringLiteral("Please select a Genesis 8 figure first."),
                             QMessageBox::Ok);
        return false;
    }
    if (!orderSheetByFigure(figure))
        return false;
    reorderRows(true);
    return true;
}

void DzTarnwickSheetPane::orderByIndex()
{
    if (!sheetOrderedByLikeness())
        return;
    orderSheetByIndex();
    reorderRows(false);
}

void DzTarnwickSheetPane::setBlend(int percent) { m_blend->setValue(qBound(0, percent, 100)); }

void DzTarnwickSheetPane::setDrawnPreviews(bool on) { m_drawnOnly->setChecked(on); }

void DzTarnwickSheetPane::addLikenessMenuItem(QMenu *menu, int position)
{
    const PoseIndexEntry entry = finderState().entries[size_t(position)];
    menu->addSeparator();
    QAction *action = menu->addAction(QStringLiteral("Most like this pose"));
    action->setEnabled(entry.signatureValid);
    connect(action, &QAction::triggered, this, [this, position, entry] {
        // The index may have changed while the menu was open: take only the pose it was opened on.
        const FinderState &f = finderState();
        if (position >= f.indexCount || f.entries[size_t(position)].path != entry.path
            || f.entries[size_t(position)].key != entry.key)
            return;
        if (orderSheetByPose(position))
            reorderRows(true);
    });
}

int DzTarnwickSheetPane::picturesInView()
{
    const int first = m_view->firstVisibleRow();
    if (first < 0)
        return 0;
    const QRect area = m_view->viewport()->rect();
    const qreal dpr = m_view->viewport()->devicePixelRatioF();
    int shown = 0;
    for (int row = first; row < m_model->rowCount(); ++row) {
        const QRect cell = m_view->visualRect(m_model->index(row));
        if (cell.top() > area.bottom())
            break;
        if (!cell.intersects(area))
            continue;
        // As painting the card would: its picture is read when it comes into view.
        const int position = m_model->positionAt(row);
        sheetCard(position, rankOf(position), QSize(kSheetCardSize, kSheetCardSize), dpr);
        if (cardShowsPicture(position))
            ++shown;
    }
    return shown;
}

void DzTarnwickSheetPane::addOrderAndBlendInfo(QVariantMap &info)
{
    info.insert(QStringLiteral("order"), sheetOrderedByLikeness() ? QStringLiteral("likeness") : QStringLiteral("index"));
    info.insert(QStringLiteral("blend"), sheetOptions().blendPercent);
    info.insert(QStringLiteral("drawnPreviews"), sheetOptions().drawnOnly);
    info.insert(QStringLiteral("pictures"), picturesInView());
}

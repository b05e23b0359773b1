#include "pane/sheet/dztarnwicksheetpane.h"

#include "finder/browse/browsematches.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/commands.h"
#include "pane/hover.h"
#include "pane/panepainter.h"
#include "pane/sheet/sheetcolours.h"
#include "pane/sheet/sheetdelegate.h"
#include "pane/sheet/sheetguide.h"
#include "pane/sheet/sheetkeys.h"
#include "pane/sheet/sheetlikeness.h"
#include "pane/sheet/sheetmodel.h"
#include "pane/sheet/sheetoptions.h"
#include "pane/sheet/sheetrows.h"
#include "pane/sheet/sheetstate.h"
#include "pane/sheet/sheetstatus.h"
#include "pane/sheet/sheetview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

using namespace tarnwick;

namespace {

constexpr int kFollowMs = 40;        // how often a shown sheet looks for changes
constexpr int kLabelsPerSlice = 2048; // labels made per turn of the event loop

struct RankEntry {
    int rank;
    const char *text;
};
const RankEntry kRankEntries[] = {{kRankUnranked, "Unranked"}, {kRankFavorite, "Favorite"}, {kRankHidden, "Hidden"}};

// The current pose: the browse position while a category is open (the walk applied it); with none
// open the pose last seen so, as long as the browse position and the index are still the same
// (after a scan, or with a position kept from the last session, it names a pose the figure does
// not wear).
int currentPosition()
{
    if (!hasCurrentPose())
        return -1;
    const int position = tarnwickSettings().browsePosition;
    const quint64 index = finderState().indexGeneration;
    SheetState &s = sheetState();
    if (browseState().currentCategory >= 0) {
        s.appliedPosition = position;
        s.appliedIndexGeneration = index;
        return position;
    }
    return s.appliedPosition == position && s.appliedIndexGeneration == index ? position : -1;
}

} // namespace

DzTarnwickSheetPane::DzTarnwickSheetPane() : DzPane(QStringLiteral("Pose Sheet"))
{
    m_filter = new QLineEdit(this);
    m_filter->setPlaceholderText(QStringLiteral("Filter poses by name"));
    m_filter->setClearButtonEnabled(true);
    m_status = new QLabel(this);
    QPalette statusPalette = m_status->palette();
    statusPalette.setColor(QPalette::WindowText, kSheetText);
    statusPalette.setColor(QPalette::Window, kSheetGround);
    m_status->setPalette(statusPalette);
    // The status carries the hints: it wraps rather than cuts, on the sheet's own dark ground.
    m_status->setAutoFillBackground(true);
    m_status->setWordWrap(true);
    m_status->setContentsMargins(4, 2, 4, 2);

    m_model = new PoseSheetModel(this);
    m_view = new PoseSheetView(this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new PoseSheetDelegate(m_view));
    QPalette viewPalette = m_view->palette();
    viewPalette.setColor(QPalette::Base, kSheetGround);
    m_view->setPalette(viewPalette);
    m_guide = new SheetGuide(m_view->viewport());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_filter);
    layout->addWidget(m_status);
    layout->addWidget(m_view, 1);

    m_followTimer = new QTimer(this);
    m_followTimer->setInterval(kFollowMs);
    connect(m_followTimer, &QTimer::timeout, this, &DzTarnwickSheetPane::followBrowseChanges);
    m_labelTimer = new QTimer(this);
    m_labelTimer->setSingleShot(true);
    m_labelTimer->setInterval(0);
    connect(m_labelTimer, &QTimer::timeout, this, &DzTarnwickSheetPane::fillLabels);
    connect(m_filter, &QLineEdit::textChanged, this, &DzTarnwickSheetPane::filterEdited);
    connect(m_view, &PoseSheetView::previewPressed, this, &DzTarnwickSheetPane::previewPressed);
    connect(m_view, &PoseSheetView::laidOutForNewSize, this, &DzTarnwickSheetPane::currentBackInView);
    connect(m_guide, &SheetGuide::buttonPressed, this, &DzTarnwickSheetPane::offerPressed);
    addOrderAndBlendControls();
}

DzTarnwickSheetPane::~DzTarnwickSheetPane() { releaseSheetCaches(); }

void DzTarnwickSheetPane::followBrowseChanges()
{
    const quint64 generation = browseMatchesGeneration();
    const int position = currentPosition();
    bool intoView = false;
    if (!m_followed || generation != m_generation) {
        m_followed = true;
        m_generation = generation;
        m_candidates = sheetOrdered(browseMatches());
        m_model->setCurrentPosition(position);
        intoView = m_model->setRows(filterByLabel(m_candidates, m_rowsFilter));
        m_nextLabel = 0;
        m_labelTimer->start();
    }
    if (position != m_model->currentPosition()) {
        m_model->setCurrentPosition(position);
        intoView = true;
    }
    syncOptionControls();
    if (intoView)
        keepCurrentInView();
    updateStatusLine();
}

void DzTarnwickSheetPane::filterEdited(const QString &text)
{
    followBrowseChanges();
    // A longer text holding the last one can only narrow the rows shown; anything else starts
    // again from every candidate.
    const bool narrows = text.toCaseFolded().contains(m_rowsFilter.toCaseFolded());
    std::vector<int> rows = filterByLabel(narrows ? m_model->rows() : m_candidates, text);
    m_rowsFilter = text;
    if (m_model->setRows(std::move(rows)))
        keepCurrentInView();
    updateStatusLine();
}

void DzTarnwickSheetPane::previewPressed(int row, int button, const QPoint &global)
{
    const int position = m_model->positionAt(row);
    const FinderState &f = finderState();
    const bool inIndex = position >= 0 && position < f.indexCount && position < int(f.entries.size());
    // With no category open a left click opens All Poses as the picker's press does, and on an
    // index emptied since the rows were shown that press offers the scan. Without the Tarnwick
    // pane's tables there is nothing to scan into.
    const bool offersScan = button == 1 && browseState().currentCategory < 0 && f.indexCount == 0 && !f.entries.empty();
    if (!inIndex && !offersScan) {
        // The index shrank (or went with the Tarnwick pane) since the rows were shown.
        followBrowseChanges();
        return;
    }
    if (button == 1) {
        runBlendedBrowseTo(position, sheetOptions().blendPercent);
        repaintPane();
        followBrowseChanges();
    } else if (button == 2) {
        openRankMenu(position, global);
    }
}

void DzTarnwickSheetPane::openRankMenu(int position, const QPoint &global)
{
    if (m_rankMenu)
        m_rankMenu->hide();
    const PoseIndexEntry entry = finderState().entries[size_t(position)];
    const bool custom = isCustomPose(position);
    const int rank = rankOf(position);
    auto *menu = new QMenu(this);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    for (const RankEntry &r : kRankEntries) {
        QAction *action = menu->addAction(QLatin1String(r.text));
        action->setCheckable(true);
        action->setChecked(!custom && rank == r.rank);
        action->setEnabled(!custom);
        const int chosen = r.rank;
        connect(action, &QAction::triggered, this, [this, position, entry, chosen] {
            // The index may have changed while the menu was open: rank only the pose it was
            // opened on.
            const FinderState &f = finderState();
            if (position >= f.indexCount || f.entries[size_t(position)].path != entry.path
                || f.entries[size_t(position)].key != entry.key)
                return;
            if (runRankPose(position, chosen)) {
                repaintPane();
                followBrowseChanges();
            }
        });
    }
    addLikenessMenuItem(menu, position);
    m_rankMenu = menu;
    menu->popup(global);
}

bool DzTarnwickSheetPane::chooseMenuItem(const QString &text)
{
    if (!m_rankMenu)
        return false;
    for (QAction *action : m_rankMenu->actions()) {
        if (action->isEnabled() && action->text() == text) {
            m_rankMenu->hide();
            action->trigger();
            return true;
        }
    }
    return false;
}

void DzTarnwickSheetPane::keepCurrentInView()
{
    const int row = m_model->currentRow();
    if (row >= 0) {
        // The keyboard goes on from the pose applied.
        m_view->setCurrentIndex(m_model->index(row));
        m_view->scrollTo(m_model->index(row), QAbstractItemView::EnsureVisible);
    } else {
        m_view->scrollToTop();
    }
}

void DzTarnwickSheetPane::currentBackInView()
{
    // A new width moves every card: the current one is brought back into view.
    const int row = m_model->currentRow();
    if (row >= 0)
        m_view->scrollTo(m_model->index(row), QAbstractItemView::EnsureVisible);
}

void DzTarnwickSheetPane::updateStatusLine()
{
    const FinderState &f = finderState();
    SheetFacts facts;
    facts.indexCount = f.indexCount;
    facts.canScan = !f.entries.empty();
    facts.category = browseState().currentCategory;
    facts.candidates = int(m_candidates.size());
    facts.shown = m_model->rowCount();
    facts.filter = m_rowsFilter;
    if (m_model->currentPosition() >= 0) {
        facts.currentLabel = sheetLabel(m_model->currentPosition());
        facts.currentShown = m_model->currentRow() >= 0;
    }
    const QString text = sheetStatusText(facts);
    if (m_status->text() != text)
        m_status->setText(text);
    m_guide->setGuide(sheetGuideText(facts), sheetOfferText(sheetOffer(facts)));
}

void DzTarnwickSheetPane::offerPressed()
{
    const QString offer = m_guide->buttonText();
    if (offer == sheetOfferText(SheetOffer::ScanLibrary))
        scanLibrary();
    else if (offer == sheetOfferText(SheetOffer::SearchAllPoses))
        searchAllPoses();
    else if (offer == sheetOfferText(SheetOffer::ClearFilter))
        m_filter->clear();
}

void DzTarnwickSheetPane::scanLibrary()
{
    // The Pose Finder's own way in on an empty index: its first-time question, then its scan.
    if (finderState().indexCount != 0 || finderState().entries.empty())
        return;
    runEnterCategory(kCategoryAllPoses);
    repaintPane();
    followBrowseChanges();
}

void DzTarnwickSheetPane::searchAllPoses()
{
    // Back to the picker, then All Poses opened at the first pose whose name holds the filter, as
    // a click on its card would (the entry and the browse one undo step).
    if (browseState().currentCategory > 0)
        runLeaveBrowsePage();
    followBrowseChanges();
    if (browseState().currentCategory < 0) {
        const std::vector<int> rows = filterByLabel(m_candidates, m_rowsFilter);
        if (!rows.empty())
            runBrowseTo(rows.front());
        else
            runEnterCategory(kCategoryAllPoses);
    }
    repaintPane();
    followBrowseChanges();
}

void DzTarnwickSheetPane::fillLabels()
{
    m_nextLabel = makeSheetLabels(m_nextLabel, kLabelsPerSlice);
    if (m_nextLabel < finderState().indexCount && isVisible())
        m_labelTimer->start();
}

QVariantMap DzTarnwickSheetPane::scriptInfo()
{
    followBrowseChanges();
    m_view->layOutNow();
    QStringList labels;
    labels.reserve(m_model->rowCount());
    for (int position : m_model->rows())
        labels << sheetLabel(position);
    QStringList menu;
    if (m_rankMenu) {
        for (const QAction *action : m_rankMenu->actions())
            if (!action->isSeparator())
                menu << action->text();
    }
    QVariantMap info;
    info.insert(QStringLiteral("count"), m_model->rowCount());
    info.insert(QStringLiteral("filter"), m_filter->text());
    info.insert(QStringLiteral("current"), m_model->currentRow());
    info.insert(QStringLiteral("position"), m_model->currentPosition());
    info.insert(QStringLiteral("firstVisible"), m_view->firstVisibleRow());
    info.insert(QStringLiteral("columns"), m_view->columns());
    info.insert(QStringLiteral("labels"), labels);
    info.insert(QStringLiteral("menu"), menu);
    info.insert(QStringLiteral("status"), m_status->text());
    info.insert(QStringLiteral("keyboard"), m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1);
    info.insert(QStringLiteral("guide"), m_guide->text());
    info.insert(QStringLiteral("offer"), m_guide->buttonText());
    addOrderAndBlendInfo(info);
    return info;
}

bool DzTarnwickSheetPane::key(const QString &name)
{
    int code = 0;
    Qt::KeyboardModifiers modifiers;
    if (!sheetKeyFromName(name, &code, &modifiers))
        return false;
    followBrowseChanges();
    m_view->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, code, modifiers);
    QCoreApplication::sendEvent(m_view, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers);
    QCoreApplication::sendEvent(m_view, &release);
    followBrowseChanges();
    return true;
}

bool DzTarnwickSheetPane::pressButton(const QString &text)
{
    followBrowseChanges();
    return m_guide->press(text);
}

void DzTarnwickSheetPane::setFilter(const QString &text)
{
    m_filter->setText(text);
}

bool DzTarnwickSheetPane::clickItem(int row, int button)
{
    followBrowseChanges();
    if (row < 0 || row >= m_model->rowCount() || button < 1 || button > 3)
        return false;
    const QRect cell = m_view->visualRect(m_model->index(row));
    previewPressed(row, button, m_view->viewport()->mapToGlobal(cell.center()));
    return true;
}

QVariantList DzTarnwickSheetPane::itemRect(int row)
{
    followBrowseChanges();
    if (row < 0 || row >= m_model->rowCount())
        return QVariantList();
    const QRect cell = m_view->visualRect(m_model->index(row));
    const QPoint topLeft = m_view->viewport()->mapTo(this, cell.topLeft());
    return QVariantList{topLeft.x(), topLeft.y(), cell.width(), cell.height()};
}

void DzTarnwickSheetPane::restoreSettings(const QVariantMap &) {}
void DzTarnwickSheetPane::saveSettings(QVariantMap &) const {}
void DzTarnwickSheetPane::buildOptionsMenu(QMenu *) const {}
int DzTarnwickSheetPane::getPreferredWidth() const { return 0; }
void DzTarnwickSheetPane::refresh() { followBrowseChanges(); }

void DzTarnwickSheetPane::showEvent(QShowEvent *event)
{
    DzPane::showEvent(event);
    followBrowseChanges();
    m_followTimer->start();
    if (m_nextLabel < finderState().indexCount)
        m_labelTimer->start();
}

void DzTarnwickSheetPane::hideEvent(QHideEvent *event)
{
    m_followTimer->stop();
    DzPane::hideEvent(event);
}

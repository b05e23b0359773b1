// The pose sheet over real presets on a real figure: its rows against the Tarnwick pane's own
// walk after every change, the name filter, a click that browses (and with no category open first
// opens All Poses), the rank menu, and the current pose kept in view.

#include "finder/browse/browsefixture.h"

#include "finder/browse/browsecommands.h"
#include "finder/browse/browsematches.h"
#include "finder/browse/browsing.h"
#include "finder/browse/customposes.h"
#include "finder/browse/poselabel.h"
#include "finder/browse/poselocks.h"
#include "finder/browse/referencepose.h"
#include "finder/geometry/categories.h"
#include "finder/scan/posescanner.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "pane/layout.h"
#include "pane/panepainter.h"
#include "pane/panestate.h"
#include "pane/sheet/dztarnwicksheetpane.h"
#include "pane/sheet/sheetmodel.h"
#include "pane/sheet/sheetstate.h"
#include "presets/posereset.h"

#include <dzcontentmgr.h>

#include <QFile>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

namespace {

using namespace tarnwick;

class SheetTest : public BrowseTest {
protected:
    void SetUp() override
    {
        BrowseTest::SetUp();
        dzApp->getContentMgr()->clearContentDirectories();
        dzApp->getContentMgr()->addContentDirectory(m_temp.path() + QStringLiteral("/content"));
        m_sheet = std::make_unique<DzTarnwickSheetPane>();
        m_sheet->resize(420, 600);
        m_sheet->show();
    }
    void TearDown() override
    {
        m_sheet.reset();
        dzApp->getContentMgr()->clearContentDirectories();
        BrowseTest::TearDown();
    }

    // Standing female poses named like a library's, two male ones, two with a thigh bent far
    // forward, and one of the maker's pose-pair products.
    void addLibrary()
    {
        addPose(QStringLiteral("content/A"), QStringLiteral("Stand 01 Relaxed.duf"), 1);
        addPose(QStringLiteral("content/A"), QStringLiteral("Stand 02 Guard (mirrored).duf"), 2);
        addPose(QStringLiteral("content/A"), QStringLiteral("Lean Wall.duf"), 3);
        addPose(QStringLiteral("content/B"), QStringLiteral("Stand Tall.duf"), 4, kMalePoseKind);
        addPose(QStringLiteral("content/B"), QStringLiteral("Lean Back.duf"), 5, kMalePoseKind);
        addPose(QStringLiteral("content/C"), QStringLiteral("Sit 01 Chair.duf"), -84, kFemalePoseKind,
                QStringLiteral("lThighBend"));
        addPose(QStringLiteral("content/C"), QStringLiteral("Sit 02 Stool.duf"), -88, kFemalePoseKind,
                QStringLiteral("lThighBend"));
        addPose(QStringLiteral("content/data/KWEN/poses/001"), QStringLiteral("ABCF10.duf"), 6);
    }

    PoseSheetModel &model() const { return *m_sheet->findChild<PoseSheetModel *>(); }
    std::vector<int> rows() const
    {
        m_sheet->followBrowseChanges();
        return model().rows();
    }
    QVariantMap info() const { return m_sheet->scriptInfo(); }
    QStringList labels() const { return info().value(QStringLiteral("labels")).toStringList(); }

    // The poses the Tarnwick pane offers: with a category open, Next pressed round the circle
    // until a pose comes again (the walk's own order is the index order, from the current pose
    // on); without one, every index position.
    static std::vector<int> walked()
    {
        std::vector<int> seen;
        if (browseState().currentCategory < 0) {
            seen.resize(size_t(finderState().indexCount));
            std::iota(seen.begin(), seen.end(), 0);
            return seen;
        }
        for (int n = 0; n <= finderState().indexCount; ++n) {
            browseStep(kBrowseNext, false);
            const int at = tarnwickSettings().browsePosition;
            if (at < 0 || std::find(seen.begin(), seen.end(), at) != seen.end())
                break;
            seen.push_back(at);
        }
        std::sort(seen.begin(), seen.end());
        return seen;
    }

    // Every bone's rotation, to compare two ways of getting a pose on the figure.
    std::vector<float> figurePose() const
    {
        std::vector<float> values;
        for (DzNode *node : m_figure->getNodeChildren(true))
            if (auto *b = qobject_cast<DzBone *>(node))
                for (DzFloatProperty *c : {b->getXRotControl(), b->getYRotControl(), b->getZRotControl()})
                    values.push_back(c->getValue(0));
        return values;
    }

    // Every property of the figure and of its bones, whole (value, limits, clamping, keys): what
    // an undo has to give back exactly.
    std::vector<DzFloatProperty::State> figureState() const
    {
        std::vector<DzFloatProperty::State> states;
        QList<DzNode *> nodes = m_figure->getNodeChildren(true);
        nodes.prepend(m_figure);
        for (DzNode *node : nodes)
            for (int i = 0; i < node->getNumProperties(); ++i)
                if (auto *p = qobject_cast<DzFloatProperty *>(node->getProperty(i)))
                    states.push_back(p->state());
        return states;
    }

    // An index of count female poses "/library/Pose 000.duf" onwards, each with a valid signature.
    static void fillNamedPoses(int count)
    {
        ASSERT_TRUE(reserveIndexEntries(count));
        for (int i = 0; i < count; ++i) {
            PoseIndexEntry &e = finderState().entries[size_t(i)];
            e.path = QStringLiteral("/library/Pose %1.duf").arg(i, 3, 10, QLatin1Char('0'));
            e.kind = kFemalePoseKind;
            e.signatureValid = true;
        }
        finderState().indexCount = count;
    }

    // Equal to within float rounding.
    static void expectSamePose(const std::vector<float> &a, const std::vector<float> &b)
    {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], b[i], 1e-3) << "channel " << i;
    }

    std::unique_ptr<DzTarnwickSheetPane> m_sheet;
};

// After each command the sheet holds exactly the poses the walk offers, in index order, with the
// current pose highlighted.
TEST_F(SheetTest, TheRowsAreThePosesTheWalkOffersAfterEveryChange)
{
    addLibrary();
    const QString custom = m_data + QStringLiteral("custom/mine.duf");
    struct Step {
        const char *name;
        std::function<void()> run;
        bool framed = true;  // the browse position names a pose applied, so its card is current
    };
    const Step steps[] = {
        {"no category open", [] {}},
        {"all poses", [] { enterCategory(kCategoryAllPoses); }},
        {"females off", [] { toggleIncludeFemale(); }},
        {"females on, males off", [] { toggleIncludeFemale(); toggleIncludeMale(); }},
        {"males on", [] { toggleIncludeMale(); }},
        {"a pose ranked Hidden from the sheet", [] { rankPose(1, kRankHidden); }},
        {"Hidden excluded", [] { toggleRankInclusion(kIncludeHidden); }},
        {"the current pose ranked Favorite", [] { cyclePoseRank(); }},
        {"Unranked excluded", [] { toggleRankInclusion(kIncludeUnranked); }},
        {"Unranked and Hidden included", [] {
             toggleRankInclusion(kIncludeUnranked);
             toggleRankInclusion(kIncludeHidden);
         }},
        {"pose-pair products ignored", [] { tarnwickSettings().ignorePosePairProducts = true; }},
        {"back to the picker", [] { leaveBrowsePage(); }},
        {"standing", [] { enterCategory(kCategoryStanding); }},
        {"back to the picker again", [] { leaveBrowsePage(); }},
        {"a thigh bent and memorized as the reference pose",
         [this] {
             setRotX(QStringLiteral("lThighBend"), -86);
             memorizeReferencePose();
         }},
        {"similar to the reference pose", [] { enterCategory(kCategorySimilar); }},
        {"the left thigh no longer compared", [] { toggleSimilarityPart(kPartLeftThigh); }},
        {"the left thigh compared again", [] { toggleSimilarityPart(kPartLeftThigh); }},
        {"a custom pose saved",
         [&] {
             DzDialogAnswers::queue(custom);
             saveCustomPose();
         }},
        {"the custom pose deleted",
         [&] {
             tarnwickSettings().browsePosition = finderState().indexCount - 1;
             DzDialogAnswers::queue(QStringLiteral("Yes"));
             deleteCustomPose();
         }},
        {"leaving once more", [] { leaveBrowsePage(); }},
        {"the library scanned",
         [this] {
             resetWholePose(m_figure, 0);
             DzDialogAnswers::queue(QStringLiteral("OK"));
             scanPoseLibrary();
         },
         false},
        {"all poses after the scan", [] { enterCategory(kCategoryAllPoses); }},
    };
    for (const Step &step : steps) {
        step.run();
        const std::vector<int> shown = rows();
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << step.name;
        const int current = step.framed && position() < finderState().indexCount ? position() : -1;
        EXPECT_EQ(model().currentPosition(), current) << step.name;
        EXPECT_EQ(info().value(QStringLiteral("position")).toInt(), model().currentPosition()) << step.name;
        EXPECT_EQ(info().value(QStringLiteral("current")).toInt(), model().rowOf(current)) << step.name;
        QStringList expected;
        for (int i : shown)
            expected << poseLabel(finderState().entries[size_t(i)].path, finderState().entries[size_t(i)].kind);
        EXPECT_EQ(labels(), expected) << step.name;
        EXPECT_EQ(shown, walked()) << step.name;
        // The walk moved the current pose: the highlight went with it.
        EXPECT_EQ(rows(), shown) << step.name;
        EXPECT_EQ(model().currentPosition(), step.framed && position() < finderState().indexCount ? position() : -1)
            << step.name;
    }
}

// The highlighted pose stays in view as it moves, in either direction, and the previews flow
// into as many columns as fit.
TEST_F(SheetTest, TheCurrentPoseIsKeptInView)
{
    fillNamedPoses(300);
    invalidateBrowseMatches();
    // All Poses open, as on the browse page: the browse position is the pose applied.
    browseState().currentCategory = kCategoryAllPoses;
    const int columns = info().value(QStringLiteral("columns")).toInt();
    EXPECT_EQ(columns, 420 / 132);
    for (int at : {250, 251, 120, 0, 299}) {
        tarnwickSettings().browsePosition = at;
        const QVariantMap now = info();
        const int first = now.value(QStringLiteral("firstVisible")).toInt();
        SCOPED_TRACE(at);
        EXPECT_EQ(now.value(QStringLiteral("current")).toInt(), at);
        EXPECT_EQ(first % columns, 0);
        EXPECT_LE(first, at);
        EXPECT_LT(at, first + 5 * columns);  // within the lines a 600 pixel tall sheet shows
    }
    m_sheet->resize(700, 600);
    EXPECT_EQ(info().value(QStringLiteral("columns")).toInt(), 700 / 132);
}

TEST_F(SheetTest, TheNameFilterNarrowsByLabelIgnoringCase)
{
    addLibrary();
    enterCategory(kCategoryAllPoses);
    const int position = tarnwickSettings().browsePosition;
    const std::vector<float> pose = figurePose();
    const int steps = dzUndoStack->getNumSteps();
    const struct { const char *text; std::vector<int> rows; } cases[] = {
        {"", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"s", {0, 1, 3, 5, 6, 7}},     // Stand..., Sit..., Harbour Days
        {"st", {0, 1, 3, 6}},           // Stand..., Stool
        {"STAND 0", {0, 1}},
        {"stand 02 guard (g8f)", {1}},  // the label has no mirror wording ...
        {"mirrored", {}},                // ... so the file name's does not match
        {"(g8m)", {3, 4}},
        {"harbour", {7}},                // a maker pose's label names its product
        {"zzz", {}},
        {"ea", {2, 4}},                  // not a longer text: every pose is tested again
        {"", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto &c : cases) {
        m_sheet->setFilter(QString::fromUtf8(c.text));
        EXPECT_EQ(rows(), c.rows) << "'" << c.text << "'";
        EXPECT_EQ(info().value(QStringLiteral("filter")).toString(), QString::fromUtf8(c.text));
        EXPECT_EQ(info().value(QStringLiteral("count")).toInt(), int(c.rows.size())) << c.text;
    }
    // The filter is the sheet's own: the Tarnwick pane and the figure are as they were.
    EXPECT_EQ(tarnwickSettings().browsePosition, position);
    EXPECT_EQ(figurePose(), pose);
    EXPECT_EQ(dzUndoStack->getNumSteps(), steps);

    // A change of the poses offered keeps the filter: only the matching ones of the new set.
    m_sheet->setFilter(QStringLiteral("stand"));
    toggleIncludeFemale();
    EXPECT_EQ(rows(), (std::vector<int>{3}));
}

// A left click browses to the pose as a step of the walk would: the same pose on the figure,
// one undo step, the pane's counter at its place; undo gives back the pose before.
TEST_F(SheetTest, AClickAppliesThePoseAsTheWalkWouldInOneUndoStep)
{
    addLibrary();
    setRotX(QStringLiteral("lHand"), 30);  // the reference pose's left hand, for the lock below
    memorizeReferencePose();
    setRotX(QStringLiteral("lHand"), 0);
    enterCategory(kCategoryAllPoses);
    toggleLock(4);  // left hand
    // Through the walk: from pose 2, Next gives pose 3.
    tarnwickSettings().browsePosition = 2;
    browse(kBrowseCurrent, false, false);
    browseStep(kBrowseNext, false);
    ASSERT_EQ(position(), 3);
    const std::vector<float> walkedTo = figurePose();

    browseStep(kBrowseFirst, false);
    ASSERT_EQ(position(), 0);
    const std::vector<float> before = figurePose();
    browseState().mirrored = true;
    browseState().referencePoseShown = true;
    const int steps = dzUndoStack->getNumSteps();
    ASSERT_TRUE(m_sheet->clickItem(3, 1));
    EXPECT_EQ(position(), 3);
    expectSamePose(figurePose(), walkedTo);
    EXPECT_FLOAT_EQ(rotX(QStringLiteral("lHand")), 30.0f);  // kept by the lock
    EXPECT_FALSE(browseState().mirrored);
    EXPECT_FALSE(browseState().referencePoseShown);
    EXPECT_EQ(browseState().currentMatch, 4);
    EXPECT_EQ(browseState().matchCount, 8);
    EXPECT_EQ(info().value(QStringLiteral("current")).toInt(), 3);
    ASSERT_EQ(dzUndoStack->getNumSteps(), steps + 1);
    EXPECT_EQ(dzUndoStack->getStepName(steps), QStringLiteral("tarnwick_stack"));

    dzUndoStack->undo();
    expectSamePose(figurePose(), before);
}

// With no category open (the main page or the picker) a left click opens All Poses as the
// picker's press does and browses to the pose clicked: the figure as the press followed by that
// browse leaves it, the pane on the browse page with its counter and label at the pose, the rows
// what All Poses offers under the filters, and one undo step that gives back the figure exactly
// as it stood. A pose the filters hide is not browsed to: All Poses opens as the press opens it.
TEST_F(SheetTest, AClickWithNoCategoryOpenOpensAllPosesAtThePose)
{
    struct Case {
        const char *name;
        bool picker;      // the picker shown, else the main page
        int stored;       // the browse position kept from before
        bool males;       // male poses included
        int row;          // the preview clicked (every pose is a row with no category open)
        int position;     // the pose then current
        float shin;       // the left shin bend that pose carries
        std::vector<int> rows;
    };
    const std::vector<int> every{0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<int> females{0, 1, 2, 5, 6, 7};
    const Case cases[] = {
        {"from the main page", false, 0, true, 3, 3, 4, every},
        {"from the picker", true, 5, true, 2, 2, 3, every},
        {"the pose entering applies first", true, 4, true, 4, 4, 5, every},
        {"males excluded: the rows narrow", false, 2, false, 7, 7, 6, females},
        {"a male pose while males are excluded", true, 1, false, 3, 1, 2, females},
    };
    addLibrary();
    // A figure that entering has to change: moved away, a bone beyond its limit.
    m_figure->getXPosControl()->setValue(0, 12);
    setRotX(QStringLiteral("lForearmBend"), -170);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        paneState().pickerShown = c.picker;
        tarnwickSettings().browsePosition = c.stored;
        tarnwickSettings().includeMale = c.males;
        const TarnwickSettings settings = tarnwickSettings();
        const BrowseState browsing = browseState();
        browseState().referencePoseShown = true;
        dzUndoStack->clear();
        const std::vector<DzFloatProperty::State> start = figureState();
        ASSERT_EQ(rows(), every);
        EXPECT_TRUE(info().value(QStringLiteral("status")).toString().contains(QStringLiteral("opens All Poses")));

        ASSERT_TRUE(m_sheet->clickItem(c.row, 1));
        EXPECT_EQ(browseState().currentCategory, kCategoryAllPoses);
        EXPECT_EQ(currentPage(), PanePage::Browse);
        EXPECT_FALSE(browseState().referencePoseShown);
        ASSERT_EQ(position(), c.position);
        EXPECT_FLOAT_EQ(rotX(QStringLiteral("lShin")), c.shin);
        EXPECT_EQ(rows(), c.rows);
        const int row = model().rowOf(c.position);
        EXPECT_EQ(info().value(QStringLiteral("current")).toInt(), row);
        EXPECT_EQ(statusLineText(), QStringLiteral("POSE %1 of %2").arg(row + 1).arg(c.rows.size()));
        EXPECT_EQ(currentPoseLabel(), labels().value(row));
        ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
        EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));
        const std::vector<DzFloatProperty::State> clicked = figureState();

        ASSERT_TRUE(dzUndoStack->undo());
        EXPECT_TRUE(figureState() == start);
        ASSERT_TRUE(dzUndoStack->redo());
        EXPECT_TRUE(figureState() == clicked);
        ASSERT_TRUE(dzUndoStack->undo());

        // The same start through the picker's All Poses press, then a browse to the pose.
        leaveBrowsePage();
        tarnwickSettings() = settings;
        browseState() = browsing;
        enterCategory(kCategoryAllPoses);
        browseStepTo(c.position);
        EXPECT_TRUE(figureState() == clicked);
        EXPECT_EQ(position(), c.position);
        while (dzUndoStack->undo()) {
        }
        ASSERT_TRUE(figureState() == start);
        leaveBrowsePage();
        browseState() = browsing;
    }
}

// A click with no category open that cannot open All Poses has the press's outcome: without a
// Genesis 8 figure its warning, on an index emptied since the rows were shown its offer to scan
// (the scan running when it is taken). Refused, they leave the figure and the undo stack alone.
TEST_F(SheetTest, AClickWithNoCategoryOpenWarnsAndOffersAsThePressDoes)
{
    addLibrary();
    const std::vector<DzFloatProperty::State> start = figureState();
    dzScene->setPrimarySelection(nullptr);
    DzDialogAnswers::clearLog();
    EXPECT_TRUE(m_sheet->clickItem(2, 1));
    EXPECT_EQ(lastDialog().text, QStringLiteral("Please select a Genesis 8 figure first."));
    EXPECT_EQ(DzDialogAnswers::log().size(), 1);
    EXPECT_EQ(browseState().currentCategory, -1);
    EXPECT_TRUE(figureState() == start);
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
    EXPECT_EQ(rows().size(), size_t(8));
    dzScene->setPrimarySelection(m_figure);

    QListView *list = m_sheet->findChild<QListView *>();
    const QPoint centre = list->visualRect(model().index(2)).center();
    finderState().indexCount = 0;  // as a scan of a library emptied since leaves it
    invalidateBrowseMatches();
    DzDialogAnswers::clearLog();
    DzDialogAnswers::queue(QStringLiteral("No"));
    QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    EXPECT_EQ(dialogKinds(), QStringList{QStringLiteral("question")});
    EXPECT_EQ(lastDialog().title, QStringLiteral("Tarnwick - Pose Finder Tool"));
    EXPECT_EQ(browseState().currentCategory, -1);
    EXPECT_EQ(info().value(QStringLiteral("count")).toInt(), 0);

    // Taken, the offer scans the library back into the index; no category opens.
    finderState().indexCount = 8;
    invalidateBrowseMatches();
    ASSERT_EQ(rows().size(), size_t(8));
    finderState().indexCount = 0;
    invalidateBrowseMatches();
    resetWholePose(m_figure, 0);
    DzDialogAnswers::queue(QStringLiteral("Yes"));
    DzDialogAnswers::queue(QStringLiteral("OK"));
    QApplication::sendEvent(list->viewport(), &press);
    EXPECT_TRUE(lastDialog().text.startsWith(QStringLiteral("Success! Indexed pose files: ")));
    EXPECT_GT(finderState().indexCount, 0);
    EXPECT_EQ(browseState().currentCategory, -1);
    EXPECT_EQ(info().value(QStringLiteral("count")).toInt(), finderState().indexCount);
}

TEST_F(SheetTest, ClicksOutsideTheRowsApplyNothing)
{
    addLibrary();
    enterCategory(kCategoryAllPoses);
    const int steps = dzUndoStack->getNumSteps();
    const int at = position();
    for (const auto &press : {std::make_pair(-1, 1), std::make_pair(8, 1), std::make_pair(2, 0), std::make_pair(2, 4)})
        EXPECT_FALSE(m_sheet->clickItem(press.first, press.second)) << press.first << ", " << press.second;
    EXPECT_TRUE(m_sheet->clickItem(2, 3));  // the middle button does nothing
    EXPECT_EQ(position(), at);
    EXPECT_EQ(dzUndoStack->getNumSteps(), steps);
}

// A right click offers the three ranks; the chosen one is the pose's (by its content) and the
// current pose's rank follows when it shares the content.
TEST_F(SheetTest, ARightClickOffersTheRanks)
{
    addLibrary();
    finderState().entries[4].key = finderState().entries[0].key;  // the same content twice
    enterCategory(kCategoryAllPoses);
    ASSERT_EQ(position(), 0);
    const int steps = dzUndoStack->getNumSteps();

    EXPECT_FALSE(m_sheet->chooseMenuItem(QStringLiteral("Favorite")));  // no menu open
    ASSERT_TRUE(m_sheet->clickItem(4, 2));
    EXPECT_EQ(info().value(QStringLiteral("menu")).toStringList(),
              (QStringList{QStringLiteral("Unranked"), QStringLiteral("Favorite"), QStringLiteral("Hidden"),
                           QStringLiteral("Most like this pose")}));
    EXPECT_FALSE(m_sheet->chooseMenuItem(QStringLiteral("Custom")));
    EXPECT_TRUE(m_sheet->chooseMenuItem(QStringLiteral("Favorite")));
    EXPECT_EQ(rankOf(4), kRankFavorite);
    EXPECT_EQ(rankOf(0), kRankFavorite);
    EXPECT_EQ(tarnwickSettings().currentPoseRank, kRankFavorite);
    EXPECT_EQ(model().data(model().index(4), PoseSheetModel::RankRole).toInt(), kRankFavorite);
    EXPECT_EQ(position(), 0);  // ranking applies nothing
    EXPECT_EQ(dzUndoStack->getNumSteps(), steps);

    // Hidden while hidden poses are excluded: it leaves the sheet at once.
    toggleRankInclusion(kIncludeHidden);
    ASSERT_TRUE(m_sheet->clickItem(2, 2));
    EXPECT_TRUE(m_sheet->chooseMenuItem(QStringLiteral("Hidden")));
    EXPECT_EQ(rows(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7}));
    ASSERT_TRUE(m_sheet->clickItem(1, 2));
    EXPECT_TRUE(m_sheet->chooseMenuItem(QStringLiteral("Unranked")));
    EXPECT_EQ(rankOf(1), kRankUnranked);
}

TEST_F(SheetTest, ACustomPoseOffersNoRank)
{
    addLibrary();
    addPose(QStringLiteral("data/KWEN/Tarnwick/custom"), QStringLiteral("mine.duf"), 7);
    enterCategory(kCategoryAllPoses);
    ASSERT_TRUE(m_sheet->clickItem(8, 2));
    EXPECT_EQ(info().value(QStringLiteral("menu")).toStringList().size(), 4);  // the ranks, and likeness
    for (const char *rank : {"Unranked", "Favorite", "Hidden"})
        EXPECT_FALSE(m_sheet->chooseMenuItem(QLatin1String(rank))) << rank;
    EXPECT_EQ(rankOf(8), kRankCustomPose);
}

// A pose the index no longer holds at the menu's position is not ranked in its place.
TEST_F(SheetTest, TheRankMenuRanksOnlyThePoseItWasOpenedOn)
{
    addLibrary();
    enterCategory(kCategoryAllPoses);
    ASSERT_TRUE(m_sheet->clickItem(3, 2));
    removeIndexEntry(3);
    EXPECT_TRUE(m_sheet->chooseMenuItem(QStringLiteral("Hidden")));
    EXPECT_EQ(finderState().rankCount, 0);
}

// A press on a preview the index no longer holds (the Tarnwick pane went and took the index with
// it) applies and ranks nothing; the sheet empties.
TEST_F(SheetTest, APressOnAPoseTheIndexNoLongerHoldsDoesNothing)
{
    addLibrary();
    enterCategory(kCategoryAllPoses);
    ASSERT_EQ(rows().size(), size_t(8));
    QListView *list = m_sheet->findChild<QListView *>();
    const QPoint centre = list->visualRect(model().index(2)).center();
    releaseFinderTables();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, centre, button, button, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        EXPECT_TRUE(info().value(QStringLiteral("menu")).toStringList().isEmpty());
        EXPECT_EQ(info().value(QStringLiteral("count")).toInt(), 0);
    }
}

// The previews come from the index alone: with every preset file gone the sheet looks the same.
TEST_F(SheetTest, PreviewsNeedNoPresetFile)
{
    addLibrary();
    setRankOfKey(finderState().entries[3].key, kRankFavorite);
    m_sheet->followBrowseChanges();
    const QImage before = m_sheet->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < before.height(); y += 3)
        for (int x = 0; x < before.width(); x += 3)
            colours.insert(before.pixel(x, y));
    EXPECT_GT(colours.size(), 50);  // the cards were drawn, with their figures and marks
    releaseSheetCaches();
    for (int i = 0; i < finderState().indexCount; ++i)
        ASSERT_TRUE(QFile::remove(finderState().entries[size_t(i)].path));
    const QImage after = m_sheet->grab().toImage();
    EXPECT_EQ(after, before);
}

// Only what is in view is painted: the cache holds the cards of the lines shown, and scrolling
// adds those that come into view.
TEST_F(SheetTest, OnlyThePreviewsInViewArePainted)
{
    fillNamedPoses(300);
    for (int i = 0; i < 300; ++i)  // every card its own picture
        finderState().entries[size_t(i)].signature[1] = DzQuat(DzVec3(1, 0, 0), 0.01 * i);
    releaseSheetCaches();
    // All Poses open: the browse position is the pose applied, which the sheet scrolls to.
    browseState().currentCategory = kCategoryAllPoses;
    invalidateBrowseMatches();
    m_sheet->followBrowseChanges();
    m_sheet->grab();
    const int columns = info().value(QStringLiteral("columns")).toInt();
    const int shown = sheetState().previews.count();
    EXPECT_GT(shown, 0);
    EXPECT_LE(shown, 5 * columns);  // the lines of a 600 pixel tall sheet, the last one in part
    ASSERT_GT(model().rowCount(), 5 * columns);
    tarnwickSettings().browsePosition = model().positionAt(model().rowCount() - 1);  // the last card
    m_sheet->followBrowseChanges();
    m_sheet->grab();
    EXPECT_GT(sheetState().previews.count(), shown);
    EXPECT_LE(sheetState().previews.count(), 2 * 5 * columns);
}

// An empty index: the sheet says so and offers the scan, which asks the Pose Finder's first-time
// question and runs its scan; after it the sheet counts the poses and frames none, since none has
// been applied.
TEST_F(SheetTest, AnEmptySheetOffersThePoseFindersFirstScan)
{
    addLibrary();
    finderState().indexCount = 0;  // the library's files are there, the index is not yet
    invalidateBrowseMatches();
    QVariantMap now = info();
    EXPECT_EQ(now.value(QStringLiteral("count")).toInt(), 0);
    EXPECT_EQ(now.value(QStringLiteral("offer")).toString(), QStringLiteral("Scan pose library"));
    EXPECT_TRUE(now.value(QStringLiteral("guide")).toString().startsWith(QStringLiteral("No poses indexed yet.")));
    EXPECT_FALSE(m_sheet->pressButton(QStringLiteral("Search all poses")));

    DzDialogAnswers::clearLog();
    DzDialogAnswers::queue(QStringLiteral("No"));
    EXPECT_TRUE(m_sheet->pressButton(QStringLiteral("Scan pose library")));
    EXPECT_EQ(dialogKinds(), QStringList{QStringLiteral("question")});
    EXPECT_EQ(lastDialog().title, QStringLiteral("Tarnwick - Pose Finder Tool"));
    EXPECT_EQ(finderState().indexCount, 0);
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);

    resetWholePose(m_figure, 0);
    DzDialogAnswers::clearLog();
    DzDialogAnswers::queue(QStringLiteral("Yes"));
    DzDialogAnswers::queue(QStringLiteral("OK"));
    EXPECT_TRUE(m_sheet->pressButton(QStringLiteral("Scan pose library")));
    EXPECT_TRUE(lastDialog().text.startsWith(QStringLiteral("Success! Indexed pose files: ")));
    const int indexed = finderState().indexCount;
    ASSERT_GT(indexed, 0);
    now = info();
    EXPECT_EQ(now.value(QStringLiteral("count")).toInt(), indexed);
    EXPECT_EQ(now.value(QStringLiteral("current")).toInt(), -1);
    EXPECT_EQ(now.value(QStringLiteral("offer")).toString(), QString());
    EXPECT_TRUE(now.value(QStringLiteral("status")).toString().startsWith(
        QStringLiteral("All Poses: %1 pose").arg(indexed)))
        << qPrintable(now.value(QStringLiteral("status")).toString());
    EXPECT_EQ(browseState().currentCategory, -1);
}

// A filter that leaves a category without cards offers all poses under the same filter: All
// Poses opens at the first pose the filter keeps, in one undo step.
TEST_F(SheetTest, AFilterThatEmptiesACategoryLeadsToAllPoses)
{
    addLibrary();
    enterCategory(kCategoryStanding);
    ASSERT_EQ(browseState().currentCategory, kCategoryStanding);
    ASSERT_FALSE(rows().empty());
    m_sheet->setFilter(QStringLiteral("sit"));
    QVariantMap now = info();
    EXPECT_EQ(now.value(QStringLiteral("count")).toInt(), 0);
    EXPECT_TRUE(now.value(QStringLiteral("status")).toString().startsWith(QStringLiteral("Standing: 0 of ")));
    EXPECT_TRUE(now.value(QStringLiteral("status")).toString().contains(QStringLiteral("is filtered out")))
        << qPrintable(now.value(QStringLiteral("status")).toString());
    EXPECT_EQ(now.value(QStringLiteral("offer")).toString(), QStringLiteral("Search all poses"));

    const int steps = dzUndoStack->getNumSteps();
    EXPECT_TRUE(m_sheet->pressButton(QStringLiteral("Search all poses")));
    EXPECT_EQ(browseState().currentCategory, kCategoryAllPoses);
    now = info();
    EXPECT_EQ(now.value(QStringLiteral("filter")).toString(), QStringLiteral("sit"));
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("Sit 01 Chair (G8F)"), QStringLiteral("Sit 02 Stool (G8F)")}));
    EXPECT_EQ(now.value(QStringLiteral("current")).toInt(), 0);
    EXPECT_EQ(position(), model().positionAt(0));
    EXPECT_EQ(now.value(QStringLiteral("offer")).toString(), QString());
    EXPECT_EQ(dzUndoStack->getNumSteps(), steps + 1);
}

// The keyboard: Home and the arrows move the keyboard's card, Enter applies it as a left click
// does (one undo step), the menu key opens its rank menu.
TEST_F(SheetTest, TheKeyboardBrowsesAppliesAndRanks)
{
    addLibrary();
    enterCategory(kCategoryAllPoses);
    EXPECT_TRUE(m_sheet->key(QStringLiteral("Home")));
    EXPECT_EQ(info().value(QStringLiteral("keyboard")).toInt(), 0);
    m_sheet->key(QStringLiteral("Right"));
    m_sheet->key(QStringLiteral("Right"));
    EXPECT_EQ(info().value(QStringLiteral("keyboard")).toInt(), 2);
    m_sheet->key(QStringLiteral("End"));
    EXPECT_EQ(info().value(QStringLiteral("keyboard")).toInt(), 7);
    m_sheet->key(QStringLiteral("Left"));
    const int steps = dzUndoStack->getNumSteps();
    EXPECT_TRUE(m_sheet->key(QStringLiteral("Enter")));
    EXPECT_EQ(position(), model().positionAt(6));
    EXPECT_EQ(info().value(QStringLiteral("current")).toInt(), 6);
    EXPECT_EQ(dzUndoStack->getNumSteps(), steps + 1);
    EXPECT_TRUE(m_sheet->key(QStringLiteral("Menu")));
    EXPECT_EQ(info().value(QStringLiteral("menu")).toStringList(),
              (QStringList{QStringLiteral("Unranked"), QStringLiteral("Favorite"), QStringLiteral("Hidden"),
                           QStringLiteral("Most like this pose")}));
    EXPECT_TRUE(m_sheet->chooseMenuItem(QStringLiteral("Favorite")));
    EXPECT_EQ(rankOf(model().positionAt(6)), kRankFavorite);
    EXPECT_FALSE(m_sheet->key(QStringLiteral("NoSuchKey")));
}

// A new width moves every card: the current one comes back into view.
TEST_F(SheetTest, AfterAResizeTheCurrentCardStaysInView)
{
    fillNamedPoses(300);
    browseState().currentCategory = kCategoryAllPoses;
    invalidateBrowseMatches();
    m_sheet->followBrowseChanges();
    tarnwickSettings().browsePosition = model().positionAt(model().rowCount() / 2);
    const int row = model().rowCount() / 2;
    for (const QSize size : {QSize(700, 600), QSize(260, 600), QSize(420, 300)}) {
        SCOPED_TRACE(size.width());
        m_sheet->resize(size);
        const QVariantMap now = info();
        const int first = now.value(QStringLiteral("firstVisible")).toInt();
        const int columns = now.value(QStringLiteral("columns")).toInt();
        EXPECT_EQ(now.value(QStringLiteral("current")).toInt(), row);
        EXPECT_LE(first, row);
        EXPECT_LT(row, first + (size.height() / 160 + 1) * columns);
    }
}

// The current card is brought back into view when the cards move, not while the user scrolls
// away from it: the sheet's polling leaves the scroll where the user put it.
TEST_F(SheetTest, ScrollingAwayFromTheCurrentCardStays)
{
    fillNamedPoses(300);
    browseState().currentCategory = kCategoryAllPoses;
    invalidateBrowseMatches();
    tarnwickSettings().browsePosition = 0;
    m_sheet->followBrowseChanges();
    for (int turn = 0; turn < 3; ++turn)  // the scroll bar comes, the cards settle
        QCoreApplication::processEvents();
    ASSERT_EQ(info().value(QStringLiteral("firstVisible")).toInt(), 0);
    QListView *list = m_sheet->findChild<QListView *>();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    const int scrolled = info().value(QStringLiteral("firstVisible")).toInt();
    ASSERT_GT(scrolled, 0);
    for (int turn = 0; turn < 5; ++turn) {
        m_sheet->followBrowseChanges();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(info().value(QStringLiteral("firstVisible")).toInt(), scrolled);
}

} // namespace

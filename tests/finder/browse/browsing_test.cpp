/*
 * Runs the pose browser against a small index built with addPose() and checks what ends up on the
 * figure. The usual path is to add poses, set filters or a saved position in the shared settings,
 * call enterCategory(), which restores or picks a pose, and then step with browse(). Results are
 * read from three places that have to agree: the position in the settings, the pose the figure
 * really holds, and the counters in browseState(). Settings made before enterCategory() shape the
 * first pose shown, so their order matters.
 */
#include "browsefixture.h"

#include "finder/browse/browsecommands.h"
#include "finder/browse/browsing.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"

#include <QFile>

#include <vector>

namespace {

using namespace tarnwick;

// Each step walks from where the last one ended, after the counting walk the pane runs next.
TEST_F(BrowseTest, StepsWrapAroundAndTheCountersFollow)
{
    // The last argument marks each pose with a value of its own, here 1 to 5, so the figure itself
    // tells which pose was applied. shownPose() counts from zero, so the pose marked 1 reads as 0.
    for (int i = 0; i < 5; ++i)
        addPose(QStringLiteral("content/A"), QStringLiteral("p%1.duf").arg(i), float(i + 1));
    EXPECT_FALSE(enterCategory(kCategoryAllPoses));
    EXPECT_EQ(browseState().currentCategory, kCategoryAllPoses);
    EXPECT_EQ(shownPose(), 0);
    EXPECT_EQ(browseState().matchCount, 5);
    // currentMatch counts from one for display, while position() and shownPose() count from zero.
    EXPECT_EQ(browseState().currentMatch, 1);

    // The rows depend on each other. Starting at 0 the walk goes 1, 0, back over the start to 4,
    // over the end to 0, then 4 by Last, 0 by First, and Current stays at 0.
    const struct { int step; int expected; } steps[] = {
        {kBrowseNext, 1}, {kBrowsePrevious, 0}, {kBrowsePrevious, 4}, {kBrowseNext, 0},
        {kBrowseLast, 4}, {kBrowseFirst, 0}, {kBrowseCurrent, 0},
    };
    for (const auto &s : steps) {
        browse(s.step, false, false);
        countMatches();
        EXPECT_EQ(position(), s.expected) << "step " << s.step;
        EXPECT_EQ(shownPose(), s.expected) << "step " << s.step;
        EXPECT_EQ(browseState().currentMatch, s.expected + 1);
        EXPECT_EQ(browseState().matchCount, 5);
    }
    // The marker file must be gone once the walks have ended normally.
    EXPECT_FALSE(QFile::exists(crashMarker().path));
}

// Filters by sex and by rank: the walk passes over what they exclude, both ways.
TEST_F(BrowseTest, FiltersSkipExcludedPoses)
{
    // The kinds alternate, female at 0 and 2 and male at 1 and 3, so each single step under a sex
    // filter has to pass over an excluded pose.
    addPose(QStringLiteral("c"), QStringLiteral("f0.duf"), 1);
    addPose(QStringLiteral("c"), QStringLiteral("m1.duf"), 2, kMalePoseKind);
    addPose(QStringLiteral("c"), QStringLiteral("f2.duf"), 3);
    addPose(QStringLiteral("c"), QStringLiteral("m3.duf"), 4, kMalePoseKind);
    // Ranks are stored by pose key and not by position, so the key of entry 2 is looked up first.
    setRankOfKey(finderState().entries[2].key, kRankFavorite);
    enterCategory(kCategoryAllPoses);
    ASSERT_EQ(shownPose(), 0);

    toggleIncludeFemale();  // only the males remain; the refresh moves on to the first of them
    EXPECT_EQ(shownPose(), 1);
    EXPECT_EQ(browseState().matchCount, 2);
    browse(kBrowseNext, false, false);
    EXPECT_EQ(shownPose(), 3);
    // From 3 the walk wraps to 0, passes over that female pose and stops at 1.
    browse(kBrowseNext, false, false);
    EXPECT_EQ(shownPose(), 1);

    toggleIncludeFemale();
    toggleRankInclusion(kIncludeUnranked);  // only the favorite
    EXPECT_EQ(browseState().matchCount, 1);
    EXPECT_EQ(shownPose(), 2);
    // With one match left, stepping back goes all the way round and ends on the same pose.
    browse(kBrowsePrevious, false, false);
    EXPECT_EQ(shownPose(), 2);
    EXPECT_EQ(tarnwickSettings().currentPoseRank, kRankFavorite);
}

// With nothing passing, the figure keeps its pose and the position is forgotten; the next entry
// starts again at the first pose.
TEST_F(BrowseTest, NothingMatchingLeavesTheFigureAlone)
{
    addPose(QStringLiteral("c"), QStringLiteral("f0.duf"), 1);
    addPose(QStringLiteral("c"), QStringLiteral("f1.duf"), 2);
    tarnwickSettings().browsePosition = 1;
    tarnwickSettings().includeFemale = false;
    tarnwickSettings().includeMale = false;
    // A bend set by hand, which would be lost if any pose were applied while entering.
    setRotX(QStringLiteral("lShin"), 40);
    enterCategory(kCategoryAllPoses);
    EXPECT_EQ(rotX(QStringLiteral("lShin")), 40.0f);
    // -1 means no position. It replaces the saved 1, which is why the second entry below starts at
    // 0.
    EXPECT_EQ(position(), -1);
    EXPECT_EQ(browseState().matchCount, 0);
    EXPECT_FALSE(QFile::exists(crashMarker().path));

    leaveBrowsePage();
    tarnwickSettings().includeFemale = true;
    enterCategory(kCategoryAllPoses);
    EXPECT_EQ(shownPose(), 0);
}

// One product skip: from and expected are zero-based index positions, and the sign of step gives
// the direction.
struct SkipCase {
    const char *name;
    int from;
    int step;
    int expected;
};

// Combines the browse fixture with a parameter, so each case starts from a freshly set up index.
class ProductSkipTest : public BrowseTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(ProductSkipTest, LandsOnTheProductAround)
{
    addThreeProducts();
    tarnwickSettings().browsePosition = GetParam().from;
    enterCategory(kCategoryAllPoses);
    // Entering must restore the saved position first, or the skip would be measured from the wrong
    // pose.
    ASSERT_EQ(shownPose(), GetParam().from);
    browse(GetParam().step, true, false);
    EXPECT_EQ(position(), GetParam().expected);
    EXPECT_EQ(shownPose(), GetParam().expected);
}

// The expected values show products starting at 0, 5 and 10. Going back from 12 lands on 5, the
// start of the product before, and neither on 9, its last pose, nor on 10, the start of the
// current one.
INSTANTIATE_TEST_SUITE_P(Browse, ProductSkipTest,
                         ::testing::Values(SkipCase{"ForwardWrapsToTheFirstProduct", 12, 1, 0},
                                           SkipCase{"BackwardGoesToTheFirstPoseOfTheProductBefore", 12, -1, 5},
                                           SkipCase{"BackwardFromTheFirstProductWraps", 2, -1, 10},
                                           SkipCase{"ForwardToTheNextProduct", 3, 1, 5}),
                         [](const auto &info) { return std::string(info.param.name); });

// All three poses share a folder and so form one product. The skip finds no other product and ends
// on pose 1, where it began, not on the product's first pose.
TEST_F(BrowseTest, SkippingWithinOneProductAppliesTheCurrentPoseAgain)
{
    for (int i = 0; i < 3; ++i)
        addPose(QStringLiteral("content/A"), QStringLiteral("p%1.duf").arg(i), float(i + 1));
    tarnwickSettings().browsePosition = 1;
    enterCategory(kCategoryAllPoses);
    browse(kBrowseNext, true, false);
    EXPECT_EQ(shownPose(), 1);
}

TEST_F(BrowseTest, RankCyclesAndLeavesNoRowWhenUnrankedAgain)
{
    addPose(QStringLiteral("c"), QStringLiteral("p0.duf"), 1);
    enterCategory(kCategoryAllPoses);
    const qint32 key = finderState().entries[0].key;
    const int expected[] = {kRankFavorite, kRankHidden, kRankUnranked};
    for (int rank : expected) {
        EXPECT_TRUE(cyclePoseRank());
        EXPECT_EQ(tarnwickSettings().currentPoseRank, rank);
        EXPECT_EQ(rankOf(0), rank);
        // Unranked is stored as the absence of a row, so the row is checked for the other two
        // ranks and the count must be back at 0 after the loop.
        if (rank != kRankUnranked) {
            ASSERT_EQ(finderState().rankCount, 1);
            EXPECT_EQ(finderState().ranks[0], (RankRow{key, rank})) << "one row, keyed by the pose";
        }
    }
    EXPECT_EQ(finderState().rankCount, 0);

    // With this lock set the cycle is refused: it returns false and the rank stays as it was.
    tarnwickSettings().locks[4] = true;
    EXPECT_FALSE(cyclePoseRank());
    EXPECT_EQ(rankOf(0), kRankUnranked);
}

// The rank comes from the folder the pose lies in, not from the rank table. Cycling still returns
// true, but changes nothing and adds no row.
TEST_F(BrowseTest, CustomPosesKeepTheirRank)
{
    addPose(QStringLiteral("data/KWEN/Tarnwick/custom"), QStringLiteral("mine.duf"), 1);
    enterCategory(kCategoryAllPoses);
    EXPECT_EQ(tarnwickSettings().currentPoseRank, kRankCustomPose);
    EXPECT_TRUE(cyclePoseRank());
    EXPECT_EQ(tarnwickSettings().currentPoseRank, kRankCustomPose);
    EXPECT_EQ(finderState().rankCount, 0);
}

// The return value tells whether the user accepted the scan. Either way no category becomes
// current, but the requested one is remembered.
TEST_F(BrowseTest, AnEmptyIndexOnlyOffersTheScan)
{
    DzDialogAnswers::queue(QStringLiteral("Yes"));
    EXPECT_TRUE(enterCategory(kCategorySitting));
    DzDialogAnswers::queue(QStringLiteral("No"));
    EXPECT_FALSE(enterCategory(kCategorySitting));
    ASSERT_EQ(DzDialogAnswers::log().size(), 2);
    EXPECT_EQ(DzDialogAnswers::log()[0].title, QStringLiteral("Tarnwick - Pose Finder Tool"));
    EXPECT_EQ(browseState().currentCategory, -1);
    EXPECT_EQ(browseState().lastRequestedCategory, kCategorySitting);
}

TEST_F(BrowseTest, WithoutAFigureTheWalkWarnsAndChangesNothing)
{
    addPose(QStringLiteral("c"), QStringLiteral("p0.duf"), 1);
    addPose(QStringLiteral("c"), QStringLiteral("p1.duf"), 2);
    enterCategory(kCategoryAllPoses);
    dzScene->setPrimarySelection(nullptr);
    // Drops earlier entries, so the single one counted below is the warning from this walk.
    DzDialogAnswers::clearLog();
    EXPECT_FALSE(browse(kBrowseNext, false, false));
    EXPECT_EQ(position(), 0);
    ASSERT_EQ(DzDialogAnswers::log().size(), 1);
    EXPECT_EQ(DzDialogAnswers::log()[0].text, QStringLiteral("Please select a Genesis 8 figure first."));
}

// The refresh's backward step is undone at once: entering leaves one undo step, and undoing it
// gives back the figure as it was.
TEST_F(BrowseTest, ARefreshLeavesOneUndoStep)
{
    addPose(QStringLiteral("c"), QStringLiteral("p0.duf"), 1);
    addPose(QStringLiteral("c"), QStringLiteral("p1.duf"), 2);
    // Starting at 1 makes the refresh restore a pose other than the first, so a walk that failed
    // to return would show up as pose 0.
    tarnwickSettings().browsePosition = 1;
    enterCategory(kCategoryAllPoses);
    EXPECT_EQ(shownPose(), 1);
    EXPECT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));
    // A further refresh adds exactly one step, from 1 to 2, although it walks back and forth
    // inside.
    refreshCurrentPose(false);
    EXPECT_EQ(dzUndoStack->getNumSteps(), 2);
    EXPECT_EQ(shownPose(), 1);
}

} // namespace

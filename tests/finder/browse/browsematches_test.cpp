// The kept browse match results never go stale: after every command that can change what the
// filters let through, they equal a count from scratch, and the counter equals what a counting
// walk over every entry finds. A plain click keeps them.

#include "browsefixture.h"

#include "finder/browse/browsecommands.h"
#include "finder/browse/browsematches.h"
#include "finder/browse/browsing.h"
#include "finder/browse/customposes.h"
#include "finder/browse/referencepose.h"
#include "finder/geometry/categories.h"
#include "finder/scan/posescanner.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"

#include "presets/posereset.h"

#include <dzcontentmgr.h>

#include <QFile>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

using namespace tarnwick;

// Checks two routes against each other: the kept list, flags, single-entry answers and counter on
// one side, and recountBrowseMatches, which filters anew, on the other. Tests change state by
// command or by direct assignment, and the kept side has to notice both.
class BrowseMatchesTest : public BrowseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it makes the host application whose content manager
        // is used next.
        BrowseTest::SetUp();
        // The host lives as long as the test binary, so its content directories outlast a test.
        // They are cleared here and again on the way out.
        dzApp->getContentMgr()->clearContentDirectories();
        dzApp->getContentMgr()->addContentDirectory(m_temp.path() + QStringLiteral("/content"));
    }
    void TearDown() override
    {
        dzApp->getContentMgr()->clearContentDirectories();
        BrowseTest::TearDown();
    }

    // Four standing female poses, three standing male ones, three female poses with a thigh bent
    // far forward, and one standing female pose of the maker's pose-pair products.
    void addLibrary()
    {
        // The order fixes the positions the tests below expect: females 0 to 3, males 4 to 6, bent
        // thighs 7 to 9, and the pose-pair product at 10.
        for (int i = 0; i < 4; ++i)
            addPose(QStringLiteral("content/A"), QStringLiteral("a%1.duf").arg(i), float(i + 1));
        for (int i = 0; i < 3; ++i)
            addPose(QStringLiteral("content/B"), QStringLiteral("b%1.duf").arg(i), float(i + 10), kMalePoseKind);
        // The bends are -80, -84 and -88 degrees. The middle one equals the bend that is later
        // memorized as the reference pose.
        for (int i = 0; i < 3; ++i)
            addPose(QStringLiteral("content/C"), QStringLiteral("c%1.duf").arg(i), float(-80 - 4 * i),
                    kFemalePoseKind, QStringLiteral("lThighBend"));
        addPose(QStringLiteral("content/data/KWEN/poses/001"), QStringLiteral("ABCF10.duf"), 20);
    }

    // The positions a counting walk over every entry finds, and its counter.
    static std::vector<int> freshMatches()
    {
        // A negative category means none is open. Every position is then offered whatever the
        // filters say, so the list is 0 to indexCount - 1.
        if (browseState().currentCategory < 0) {
            std::vector<int> every(size_t(finderState().indexCount));
            std::iota(every.begin(), every.end(), 0);
            return every;
        }
        return recountBrowseMatches();
    }
    // Numbers matches from 1 and takes the first one at or after the browse position. With matches
    // 0 to 6 and 10 and position 7, that is entry 10, the eighth. Past the last match currentMatch
    // stays -1.
    static BrowseCounter walkCounter(const std::vector<int> &matches)
    {
        BrowseCounter c;
        for (int n : matches) {
            ++c.matchCount;
            if (c.currentMatch == -1 && n >= tarnwickSettings().browsePosition)
                c.currentMatch = c.matchCount;
        }
        return c;
    }

    // The kept results against a count from scratch.
    static void expectTrue(const std::string &after)
    {
        const std::vector<int> fresh = freshMatches();
        EXPECT_EQ(browseMatches(), fresh) << after;
        // Kept apart from fresh because the flags follow the filters even with no category open,
        // when the offered list holds every position.
        const std::vector<int> filtered = recountBrowseMatches();
        const std::vector<char> &flags = browseMatchFlags();
        // Has to stop the check on a mismatch, as the loop below indexes the flags up to
        // indexCount.
        ASSERT_EQ(int(flags.size()), finderState().indexCount) << after;
        for (int i = 0; i < finderState().indexCount; ++i) {
            // The binary search relies on the recount giving positions in ascending order.
            const bool expected = std::binary_search(filtered.begin(), filtered.end(), i);
            EXPECT_EQ(flags[size_t(i)] != 0, expected) << after << ", entry " << i;
            EXPECT_EQ(passesBrowseFilters(i), expected) << after << ", entry " << i;
        }
        // The counter is compared only while a category is open.
        if (browseState().currentCategory >= 0) {
            const BrowseCounter walked = walkCounter(fresh), kept = browseCounter();
            EXPECT_EQ(kept.matchCount, walked.matchCount) << after;
            EXPECT_EQ(kept.currentMatch, walked.currentMatch) << after;
        }
    }

    // Yes to a question, path to a file dialog.
    static void answer(const QString &text) { DzDialogAnswers::queue(text); }

    // The index file's bytes with the entries in reverse order: as many entries, other content.
    static QByteArray reversedIndexBytes()
    {
        // Reversed in place, written out, then reversed back, so the live index is unchanged until
        // the bytes are loaded. Only the first n entries take part, since the store may hold more
        // than indexCount.
        PoseIndexStore &e = finderState().entries;
        const int n = finderState().indexCount;
        std::reverse(e.begin(), e.begin() + n);
        const QByteArray bytes = poseIndexBytes();
        std::reverse(e.begin(), e.begin() + n);
        return bytes;
    }

    void turnFigureUpsideDown() const { bone(QStringLiteral("hip"))->getZRotControl()->setValue(0, 180); }
    void standUpright() const
    {
        // Resetting the pose is followed by clearing the figure node's own world rotation, so no
        // turn from an earlier step remains in a pose saved next.
        resetWholePose(m_figure, 0);
        m_figure->setWSRot(0, DzQuat());
    }

    static void pressNext() { browseStep(kBrowseNext, false); }
    static void pressPrevious() { browseStep(kBrowsePrevious, false); }
};

// One long sequence: each step starts from the state the previous one left, so moving or removing
// a step changes what the later ones test.
TEST_F(BrowseMatchesTest, EveryChangeOfWhatTheFiltersLetThroughIsSeen)
{
    addLibrary();
    const int pairPose = finderState().indexCount - 1;
    const QString custom = m_data + QStringLiteral("custom/mine.duf");
    // Stays -1 unless the step that drops a preset has run, which the end of the test checks.
    int dropped = -1;
    struct Step {
        const char *name;
        std::function<void()> run;
        // Left false for a press that follows a change to the figure, since a recount is then
        // allowed.
        bool aClick = false;  // only browses: the kept results stay
    };
    const Step steps[] = {
        {"entering standing", [] { enterCategory(kCategoryStanding); }},
        {"next", [] { pressNext(); }, true},
        {"previous", [] { pressPrevious(); }, true},
        {"the next product", [] { browseStep(kBrowseNext, true); }, true},
        {"females off", [] { toggleIncludeFemale(); }},
        {"females on", [] { toggleIncludeFemale(); }},
        {"males off", [] { toggleIncludeMale(); }},
        {"males on", [] { toggleIncludeMale(); }},
        {"the current pose ranked Favorite", [] { cyclePoseRank(); }},
        {"Unranked excluded", [] { toggleRankInclusion(kIncludeUnranked); }},
        {"Unranked included", [] { toggleRankInclusion(kIncludeUnranked); }},
        {"the current pose ranked Hidden", [] { cyclePoseRank(); }},
        {"Hidden excluded", [] { toggleRankInclusion(kIncludeHidden); }},
        {"a ranks file without rows read", [] { loadRanksFromBytes(QByteArray::fromHex("0100000000000000")); }},
        {"pose-pair products ignored (the settings dialog)",
         [] { tarnwickSettings().ignorePosePairProducts = true; }},
        {"pose-pair products offered", [] { tarnwickSettings().ignorePosePairProducts = false; }},
        {"back to the picker", [] { leaveBrowsePage(); }},
        {"a thigh bent and memorized as the reference pose",
         [this] {
             // The same bend as entry 8, so the similarity category has a close match in the
             // library. The pose is set first because memorizing reads the figure.
             setRotX(QStringLiteral("lThighBend"), -84);
             memorizeReferencePose();
         }},
        {"entering similar to the reference pose", [] { enterCategory(kCategorySimilar); }},
        {"the left thigh no longer compared", [] { toggleSimilarityPart(kPartLeftThigh); }},
        {"the left thigh compared again", [] { toggleSimilarityPart(kPartLeftThigh); }},
        {"the figure turned upside down, then next",
         [this] {
             turnFigureUpsideDown();
             pressNext();
         }},
        {"back to the picker again", [] { leaveBrowsePage(); }},
        {"standing again", [] { enterCategory(kCategoryStanding); }},
        {"pose-pair products ignored again", [] { tarnwickSettings().ignorePosePairProducts = true; }},
        {"a custom pose saved with a thigh bent",
         [&] {
             standUpright();
             setRotX(QStringLiteral("lThighBend"), -84);
             // The answer is queued before the command, as the file dialog opens and is answered
             // inside it.
             answer(custom);
             saveCustomPose();
         }},
        {"the custom pose saved again, standing straight",
         [&] {
             // Same path, same count: only the entry's signature changes.
             standUpright();
             answer(custom);
             saveCustomPose();
         }},
        {"custom poses excluded", [] { toggleRankInclusion(kIncludeCustom); }},
        {"custom poses included", [] { toggleRankInclusion(kIncludeCustom); }},
        {"the custom pose deleted",
         [&] {
             // The custom pose was appended, so it is the last entry. Deleting works on the
             // current position, which is therefore moved there first.
             tarnwickSettings().browsePosition = finderState().indexCount - 1;
             answer(QStringLiteral("Yes"));
             deleteCustomPose();
         }},
        {"pose-pair products offered again", [] { tarnwickSettings().ignorePosePairProducts = false; }},
        {"back to the picker once more", [] { leaveBrowsePage(); }},
        {"all poses", [] { enterCategory(kCategoryAllPoses); }},
        {"a preset that is gone dropped by the walk",
         [&] {
             // The pair pose is still at position 10, because the custom pose was added and
             // deleted behind it. Starting from 9, the next press lands on the entry whose file
             // has just been removed.
             dropped = pairPose;
             QFile::remove(finderState().entries[size_t(dropped)].path);
             tarnwickSettings().browsePosition = dropped - 1;
             pressNext();
         }},
        {"males off before a reload", [] { toggleIncludeMale(); }},
        {"the index read again, reversed", [] { loadPoseIndexFromBytes(reversedIndexBytes()); }},
        {"back to the picker before a scan", [] { leaveBrowsePage(); }},
        {"the library scanned",
         [] {
             answer(QStringLiteral("OK"));
             scanPoseLibrary();
         }},
        {"all poses after the scan", [] { enterCategory(kCategoryAllPoses); }},
        {"males on after the scan", [] { toggleIncludeMale(); }},
        {"an empty index read", [] { loadPoseIndexFromBytes(QByteArray::fromHex("0100000000000000")); }},
    };
    expectTrue("the start");
    for (const Step &step : steps) {
        // A copy, to be compared after the step has possibly replaced the kept list.
        const std::vector<int> before = browseMatches();
        const quint64 generation = browseMatchesGeneration();
        step.run();
        expectTrue(step.name);
        // A click must leave the generation alone, and a changed list must change it. A command
        // that leaves the list equal may do either, so nothing is checked then.
        if (step.aClick) {
            EXPECT_EQ(browseMatchesGeneration(), generation) << step.name << " recounted";
        } else if (browseMatches() != before) {
            EXPECT_NE(browseMatchesGeneration(), generation) << step.name;
        }
    }
    EXPECT_GE(dropped, 0);
    EXPECT_EQ(finderState().indexCount, 0);
}

// Each filter, once its results are kept, still answers for what it excludes.
TEST_F(BrowseMatchesTest, TheKeptResultsAreTheFilters)
{
    addLibrary();
    enterCategory(kCategoryStanding);
    // Standing: the thigh-bent poses fail; every standing pose, of either sex, passes.
    EXPECT_EQ(browseMatches(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 10}));
    // The filters are assigned directly, with no command in between, so the kept results have to
    // notice the new values when next asked. Males 4 to 6 drop out.
    tarnwickSettings().includeMale = false;
    EXPECT_EQ(browseMatches(), (std::vector<int>{0, 1, 2, 3, 10}));
    // Ranking entry 1 Hidden does not exclude it by itself; it goes once the Hidden bit is also
    // cleared from the mask.
    setRankOfKey(finderState().entries[1].key, kRankHidden);
    tarnwickSettings().rankMask &= ~kIncludeHidden;
    EXPECT_EQ(browseMatches(), (std::vector<int>{0, 2, 3, 10}));
    tarnwickSettings().ignorePosePairProducts = true;
    EXPECT_EQ(browseMatches(), (std::vector<int>{0, 2, 3}));
    // Positions just outside either end of the index count as not passing.
    EXPECT_FALSE(passesBrowseFilters(-1));
    EXPECT_FALSE(passesBrowseFilters(finderState().indexCount));
    // The filters are still set, yet without a category the list offers every entry again.
    leaveBrowsePage();
    EXPECT_EQ(browseMatches().size(), size_t(finderState().indexCount));
}

// With no category open every position is offered, so a view of them must see the index grow or
// shrink even when nothing was ever filtered.
TEST_F(BrowseMatchesTest, WithNoCategoryOpenTheGenerationFollowsTheIndexSize)
{
    const quint64 empty = browseMatchesGeneration();
    EXPECT_TRUE(browseMatches().empty());
    addPose(QStringLiteral("content/A"), QStringLiteral("a.duf"), 1);
    const quint64 one = browseMatchesGeneration();
    EXPECT_NE(one, empty);
    EXPECT_EQ(browseMatches(), (std::vector<int>{0}));
    // Reading the matches must not move the generation, or a view would refresh without need.
    EXPECT_EQ(browseMatchesGeneration(), one);
    // Shrinks the index by its count alone; the entry stays in the store, so the count is what has
    // to be watched.
    finderState().indexCount = 0;
    EXPECT_NE(browseMatchesGeneration(), one);
    EXPECT_TRUE(browseMatches().empty());
}

// The counter of a position that no longer matches numbers the next match, and after the last
// match it only gives the count.
TEST_F(BrowseMatchesTest, TheCounterFollowsThePositionWithoutAWalk)
{
    addLibrary();
    enterCategory(kCategoryStanding);
    // The matches are 0 to 6 and 10. Position 6 is the seventh match; 7 and 9 do not match and
    // take the number of entry 10, the eighth; -1 counts from the first.
    const struct { int position; int matchCount; int currentMatch; } cases[] = {
        {0, 8, 1}, {6, 8, 7}, {7, 8, 8}, {9, 8, 8}, {10, 8, 8}, {-1, 8, 1},
    };
    for (const auto &c : cases) {
        tarnwickSettings().browsePosition = c.position;
        const BrowseCounter counter = browseCounter();
        EXPECT_EQ(counter.matchCount, c.matchCount) << c.position;
        EXPECT_EQ(counter.currentMatch, c.currentMatch) << c.position;
    }
    // Only the males at 4 to 6 still match, so position 7 lies past the last one: the count is 3
    // and there is no current match.
    tarnwickSettings().includeFemale = false;
    tarnwickSettings().browsePosition = 7;
    EXPECT_EQ(browseCounter().matchCount, 3);
    EXPECT_EQ(browseCounter().currentMatch, -1);
}

} // namespace

// Ranks given in two instances of the plug-in on one ranks file: each save keeps what the other
// saved meanwhile, with its own changes on top.

#include "finder/store/rankmerge.h"

#include "finder/store/poseranks.h"
#include "finderfixture.h"

using namespace tarnwick;

namespace {

using Rows = std::vector<RankRow>;
constexpr int F = kRankFavorite, H = kRankHidden;

struct MergeCase {
    const char *name;
    Rows base, ours, theirs, merged;
};

const MergeCase kMerges[] = {
    {"NothingChangedAnywhere", {{1, F}}, {{1, F}}, {{1, F}}, {{1, F}}},
    {"TheirsAddedOursNothing", {{1, F}}, {{1, F}}, {{1, F}, {2, H}}, {{1, F}, {2, H}}},
    {"BothAdded", {{1, F}}, {{1, F}, {3, F}}, {{1, F}, {2, H}}, {{1, F}, {2, H}, {3, F}}},
    {"OursChangedARankInPlace", {{1, F}, {2, F}}, {{1, F}, {2, H}}, {{1, F}, {2, F}, {4, F}}, {{1, F}, {2, H}, {4, F}}},
    {"OursTookOneBack", {{1, F}, {2, F}}, {{1, F}}, {{1, F}, {2, F}, {4, F}}, {{1, F}, {4, F}}},
    {"TheirsTookOneBackOursKept", {{1, F}, {2, F}}, {{1, F}, {2, F}}, {{1, F}}, {{1, F}}},
    {"BothChangedOneOursWins", {{1, F}}, {{1, H}}, {{1, F}, {1, F}}, {{1, H}}},
    {"OursAddedWhatTheirsHas", {}, {{5, H}}, {{5, F}}, {{5, H}}},
    {"FirstSaveOfAll", {}, {{1, F}, {2, H}}, {}, {{1, F}, {2, H}}},
};

class RankMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(RankMerge, TheirsWithOurChangesOnTop)
{
    const MergeCase &c = GetParam();
    EXPECT_EQ(mergeRanks(c.base, c.ours, c.theirs), c.merged);
}

INSTANTIATE_TEST_SUITE_P(Cases, RankMerge, ::testing::ValuesIn(kMerges),
                         [](const ::testing::TestParamInfo<MergeCase> &info) { return std::string(info.param.name); });

using RankSaveTest = FinderFilesTest;

// Two studios on one data folder: each ranks a pose, then each leaves; both ranks are in the file.
TEST_F(RankSaveTest, TwoInstancesEndWithBothOfTheirRanks)
{
    ASSERT_FALSE(loadRanks());  // no file yet
    setRankOfKey(100, F);
    ASSERT_TRUE(writeRanks());
    const QByteArray first = fileBytes(finderPaths().ranksFile);

    // The other instance read the file, ranked two poses and took one back, and saved.
    const Rows mine = currentRankRows();
    ASSERT_TRUE(loadRanks());
    setRankOfKey(200, H);
    setRankOfKey(300, F);
    setRankOfKey(100, kRankUnranked);
    ASSERT_TRUE(writeRanks());
    // Back in this instance, which still has its rows and what it last saved.
    const Rows saved = {{100, F}};
    setRankRows(mine);
    ranksAsSaved() = saved;
    setRankOfKey(400, F);
    ASSERT_TRUE(writeRanks());
    EXPECT_EQ(currentRankRows(), (Rows{{200, H}, {300, F}, {400, F}}));
    ASSERT_TRUE(loadRanks());
    EXPECT_EQ(currentRankRows(), (Rows{{200, H}, {300, F}, {400, F}}));
    EXPECT_NE(fileBytes(finderPaths().ranksFile), first);
}

// A save with nothing changed leaves the file alone, also when another instance wrote it since.
TEST_F(RankSaveTest, AnUnchangedTableIsNotWrittenAgain)
{
    setRankOfKey(100, F);
    ASSERT_TRUE(writeRanks());
    EXPECT_FALSE(ranksChangedSinceSaved());
    writeFile(finderPaths().ranksFile, "another instance's file");
    EXPECT_TRUE(writeRanks());
    EXPECT_EQ(fileBytes(finderPaths().ranksFile), QByteArray("another instance's file"));
    // Once it is gone, it is written again.
    QFile::remove(finderPaths().ranksFile);
    ASSERT_TRUE(writeRanks());
    ASSERT_TRUE(loadRanks());
    EXPECT_EQ(currentRankRows(), (Rows{{100, F}}));
}

// A file that cannot be read whole is not merged from: what this instance saved stands for it.
TEST_F(RankSaveTest, AnUnreadableFileIsNotMergedFrom)
{
    setRankOfKey(100, F);
    ASSERT_TRUE(writeRanks());
    writeFile(finderPaths().ranksFile, QByteArray::fromHex("01000000" "05000000" "01000000"));
    setRankOfKey(200, H);
    ASSERT_TRUE(writeRanks());
    ASSERT_TRUE(loadRanks());
    EXPECT_EQ(currentRankRows(), (Rows{{100, F}, {200, H}}));
}

} // namespace

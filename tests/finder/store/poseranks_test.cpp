// The ranks file and the rank look-ups: exact bytes, round trips through non-ASCII paths,
// malformed files, and how ranks follow content keys.

#include "finder/store/poseranks.h"

#include "finder/store/datafileio.h"
#include "finder/store/poseindex.h"
#include "finderfixture.h"

using namespace tarnwick;

namespace {

// Rows (key 0x11223344, Favorite) and (key -2, Hidden): rank first, key second on disk.
const QByteArray kTwoRows = QByteArray::fromHex("01000000" "02000000"
                                                "01000000" "44332211"
                                                "02000000" "feffffff");

// Builds a file independently of the code under test. The count is separate from the rows so that
// a test can announce a false one. RankRow lists the key first, but the file has the rank first.
QByteArray ranksFile(qint32 version, qint32 count, const QVector<RankRow> &rows)
{
    return streamBytes([&](QDataStream &out) {
        out << version << count;
        for (const RankRow &row : rows)
            out << row.rank << row.key;
    });
}

// std::copy does not grow the table, so the rows must fit in the slots it already has; a larger
// table needs reserveRankRows first.
void setRows(const QVector<RankRow> &rows)
{
    FinderState &s = finderState();
    s.rankCount = rows.size();
    std::copy(rows.begin(), rows.end(), s.ranks.begin());
}

// Only the rows within rankCount; slots past it may still hold old rows.
QVector<RankRow> rows()
{
    const FinderState &s = finderState();
    return QVector<RankRow>(s.ranks.begin(), s.ranks.begin() + s.rankCount);
}

// The paths lie outside the custom folder, so rankOf goes by the key. A test that wants a custom
// pose has to set its path after this call.
void setIndexKeys(const QVector<qint32> &keys)
{
    FinderState &s = finderState();
    s.indexCount = keys.size();
    for (int i = 0; i < keys.size(); ++i) {
        s.entries[size_t(i)].key = keys[i];
        s.entries[size_t(i)].path = QStringLiteral("/poses/%1.duf").arg(i);
    }
}

using PoseRanksTest = FinderFilesTest;

} // namespace

namespace tarnwick {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// RankRow; elsewhere failures would print raw bytes.
void PrintTo(const RankRow &row, std::ostream *os)
{
    *os << "(key " << row.key << ", rank " << row.rank << ")";
}
} // namespace tarnwick

TEST_F(PoseRanksTest, WritesAndReadsTheExpectedBytes)
{
    setRows({{0x11223344, kRankFavorite}, {-2, kRankHidden}});
    EXPECT_EQ(ranksBytes().toHex(), kTwoRows.toHex());
    ASSERT_TRUE(writeRanks());
    EXPECT_EQ(fileBytes(m_folder + QStringLiteral("ranks_0badf00d.dat")).toHex(), kTwoRows.toHex());

    // Empties the tables so that the rows compared below can only come from the file.
    releaseFinderTables();
    ASSERT_TRUE(loadRanks());
    EXPECT_EQ(rows(), (QVector<RankRow>{{0x11223344, kRankFavorite}, {-2, kRankHidden}}));
}

TEST_F(PoseRanksTest, MissingFileGivesAnEmptyTable)
{
    // A row from before, which must not survive the failed load.
    setRows({{5, kRankFavorite}});
    EXPECT_FALSE(loadRanks());
    EXPECT_EQ(finderState().rankCount, 0);
}

TEST_F(PoseRanksTest, OneRowRanksEveryPoseWithThatContent)
{
    setIndexKeys({42, 7, 42, 0});
    setRows({{42, kRankFavorite}});
    EXPECT_EQ(rankOf(0), kRankFavorite);
    EXPECT_EQ(rankOf(1), kRankUnranked);
    EXPECT_EQ(rankOf(2), kRankFavorite);  // the same content found in another folder
    EXPECT_EQ(rankOf(3), kRankUnranked);
    EXPECT_EQ(rankOf(4), kRankUnranked);  // past the count
    EXPECT_EQ(rankOf(-1), kRankUnranked);
    // This copies nothing, so the row for 42 is still in its slot with rankCount at 0; rankOf may
    // look only at rows within the count.
    setRows({});
    EXPECT_EQ(rankOf(0), kRankUnranked);
}

TEST_F(PoseRanksTest, CustomPoseRankIsThreeWhateverTheRows)
{
    setIndexKeys({42});
    finderState().entries[0].path = QStringLiteral("/lib/data/KWEN/Tarnwick/custom/mine.duf");
    // The content has a Hidden row, but the custom folder is decisive and the row is passed over.
    setRows({{42, kRankHidden}});
    EXPECT_EQ(rankOf(0), kRankCustomPose);
}

TEST_F(PoseRanksTest, CyclingBackToUnrankedRemovesTheRow)
{
    setRows({{1, kRankFavorite}});
    setRankOfKey(9, kRankFavorite);
    // The second rank for key 9 changes its row in place, so there is still one row for the key
    // and the order stays.
    setRankOfKey(9, kRankHidden);
    EXPECT_EQ(rows(), (QVector<RankRow>{{1, kRankFavorite}, {9, kRankHidden}}));
    setRankOfKey(9, kRankUnranked);
    EXPECT_EQ(rows(), (QVector<RankRow>{{1, kRankFavorite}}));
    ASSERT_TRUE(writeRanks());
    EXPECT_EQ(fileBytes(finderPaths().ranksFile), ranksFile(1, 1, {{1, kRankFavorite}}));

    // Key 3 has no row, and neither value may make one: the table holds only Favorite and Hidden.
    setRankOfKey(3, kRankCustomPose);  // not a stored rank
    setRankOfKey(3, -1);
    EXPECT_EQ(rows(), (QVector<RankRow>{{1, kRankFavorite}}));
}

TEST_F(PoseRanksTest, FullTableTakesNoNewKey)
{
    const SmallFinderLimits limits(64);
    FinderState &s = finderState();
    // The slots are filled by hand below, so they must exist first.
    ASSERT_TRUE(reserveRankRows(rankRowLimit()));
    for (int i = 0; i < rankRowLimit(); ++i)
        s.ranks[size_t(i)] = RankRow{i + 1, kRankFavorite};
    s.rankCount = rankRowLimit();
    // A new key finds no room and is dropped, with the count unchanged.
    setRankOfKey(-7, kRankHidden);
    EXPECT_EQ(s.rankCount, rankRowLimit());
    // A key that has a row needs no new slot, so a full table still lets its rank change. Keys run
    // from 1, which puts key 5 in slot 4.
    setRankOfKey(5, kRankHidden);
    EXPECT_EQ(s.ranks[4].rank, kRankHidden);
}

TEST_F(PoseRanksTest, PruningKeepsOnlyRowsOfIndexedContent)
{
    setIndexKeys({10, 30});
    setRows({{10, kRankFavorite}, {20, kRankHidden}, {30, kRankHidden}});
    // The result tells whether a row was removed: key 20 goes on the first call, and the second
    // finds nothing to do. The rows kept stay in order.
    EXPECT_TRUE(pruneRanksToIndex());
    EXPECT_EQ(rows(), (QVector<RankRow>{{10, kRankFavorite}, {30, kRankHidden}}));
    EXPECT_FALSE(pruneRanksToIndex());
}

TEST_F(PoseRanksTest, TruncatedAtEveryOffsetKeepsTheWholeRows)
{
    const QVector<RankRow> three = {{100, kRankFavorite}, {200, kRankHidden}, {300, kRankFavorite}};
    const QByteArray bytes = ranksFile(1, 3, three);
    for (int cut = 0; cut < bytes.size(); ++cut) {
        setRows({{1, kRankHidden}});
        EXPECT_FALSE(loadRanksFromBytes(bytes.left(cut))) << cut;
        // Header and row are 8 bytes each, and a row cut in two does not count. A cut at 27 gives
        // (27 - 8) / 8 = 2 whole rows.
        const int whole = cut < 8 ? 0 : (cut - 8) / 8;
        EXPECT_EQ(rows(), three.mid(0, whole)) << cut;
    }
}

TEST_F(PoseRanksTest, MalformedHeadersGiveAnEmptyTable)
{
    const QVector<RankRow> one = {{100, kRankFavorite}};
    const struct { const char *label; QByteArray bytes; } cases[] = {
        {"version 0", ranksFile(0, 1, one)},
        {"version 2", ranksFile(2, 1, one)},
        {"negative count", ranksFile(1, -1, one)},
        {"most negative count", ranksFile(1, INT32_MIN, one)},
        {"empty file", QByteArray()},
    };
    for (const auto &c : cases) {
        setRows(one);
        EXPECT_FALSE(loadRanksFromBytes(c.bytes)) << c.label;
        EXPECT_EQ(finderState().rankCount, 0) << c.label;
    }
}

TEST_F(PoseRanksTest, HugeCountReadsTheRowsThatAreThere)
{
    // False because the data ends early, yet both rows are kept. The count falls to the rows
    // really read, unlike that of the pose index, which stops at the size of its store.
    EXPECT_FALSE(loadRanksFromBytes(ranksFile(1, INT32_MAX, {{1, kRankFavorite}, {2, kRankHidden}})));
    EXPECT_EQ(rows(), (QVector<RankRow>{{1, kRankFavorite}, {2, kRankHidden}}));
}

TEST_F(PoseRanksTest, RowsAboveTheCapacityAreNotRead)
{
    const SmallFinderLimits limits(64);
    QVector<RankRow> many;
    // One row more than the limit, with keys from 0, so the last row kept has the key limit - 1.
    for (int i = 0; i <= rankRowLimit(); ++i)
        many.append({i, kRankFavorite});
    EXPECT_FALSE(loadRanksFromBytes(ranksFile(1, many.size(), many)));
    EXPECT_EQ(finderState().rankCount, rankRowLimit());
    EXPECT_EQ(finderState().ranks[size_t(rankRowLimit() - 1)].key, rankRowLimit() - 1);
}

// The table grows with the rows it holds, far past its first slots and up to the full limit's
// worth of a real file's count.
TEST_F(PoseRanksTest, RowsPastTheFirstSlotsAreAllRead)
{
    QVector<RankRow> many;
    for (int i = 0; i < 70000; ++i)
        many.append({i, kRankFavorite});
    EXPECT_TRUE(loadRanksFromBytes(ranksFile(1, many.size(), many)));
    EXPECT_EQ(finderState().rankCount, 70000);
    EXPECT_EQ(finderState().ranks[69999].key, 69999);
    // Written again, the table gives the same bytes, so no row was lost, changed or moved while
    // the table grew.
    EXPECT_EQ(ranksBytes(), ranksFile(1, many.size(), many));
}

// Rank codes other than Favorite and Hidden would later serve as shift counts, and a second row
// for a key would outlive the first when the user un-ranks the pose.
TEST_F(PoseRanksTest, RowsThePlugInNeverWritesAreDropped)
{
    const QByteArray bytes = ranksFile(1, 7,
        {{1, kRankFavorite}, {2, 0}, {3, kRankCustomPose}, {4, -1}, {5, 57}, {1, kRankHidden}, {6, kRankHidden}});
    // The file is complete, but a dropped row also makes the result false. Of the seven rows, four
    // have a rank that is not stored (0, 3, -1 and 57) and one repeats key 1, whose first row
    // stays.
    EXPECT_FALSE(loadRanksFromBytes(bytes));
    EXPECT_EQ(rows(), (QVector<RankRow>{{1, kRankFavorite}, {6, kRankHidden}}));
}

TEST_F(PoseRanksTest, FailedWritesLeaveThePreviousFileWhole)
{
    setRows({{5, kRankHidden}});
    ASSERT_TRUE(writeRanks());
    const QByteArray before = fileBytes(finderPaths().ranksFile);
    EXPECT_FALSE(writeDataFileSafely(m_folder, finderPaths().ranksFile, [](QIODevice &device) {
        device.write("half a row");
        return false;
    }));
    EXPECT_EQ(fileBytes(finderPaths().ranksFile), before);

    // One row makes a file of 16 bytes, so 12 runs out in the middle of that row.
    FullDevice full(12);
    EXPECT_FALSE(writeRanksTo(full));
    // Without a file path there is nowhere to write, and the save reports failure.
    setFinderFiles(QString(), QString());
    EXPECT_FALSE(writeRanks());
}

/*
 * Combines the ranks of two instances by a three-way merge: the snapshot is the base, the table
 * holds this instance's rows, and the file holds what was saved since. readRanksFile borrows the
 * ranks table for its reading, so the table changes for a moment during the call.
 */
#include "finder/store/rankmerge.h"

#include "finder/store/poseranks.h"
#include "presets/regularfile.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace tarnwick {

namespace {

QHash<qint32, qint32> ranksByKey(const std::vector<RankRow> &rows)
{
    QHash<qint32, qint32> byKey;
    for (const RankRow &r : rows)
        byKey.insert(r.key, r.rank);
    return byKey;
}

} // namespace

std::vector<RankRow> &ranksAsSaved() { return finderState().savedRanks; }

std::vector<RankRow> currentRankRows()
{
    const FinderState &s = finderState();
    const int count = std::min(s.rankCount, int(s.ranks.size()));
    return std::vector<RankRow>(s.ranks.begin(), s.ranks.begin() + std::max(0, count));
}

void setRankRows(const std::vector<RankRow> &rows)
{
    allocateFinderTables();
    FinderState &s = finderState();
    const int count = std::min(int(rows.size()), kMaxRankRows);
    if (int(s.ranks.size()) < count)
        s.ranks.resize(std::size_t(count));
    std::copy(rows.begin(), rows.begin() + count, s.ranks.begin());
    s.rankCount = count;
}

std::vector<RankRow> mergeRanks(const std::vector<RankRow> &base, const std::vector<RankRow> &ours,
                                const std::vector<RankRow> &theirs)
{
    const QHash<qint32, qint32> before = ranksByKey(base), now = ranksByKey(ours);
    QHash<qint32, qint32> changed;  // key to the rank ours gave it, kRankUnranked for taken back
    // This pass finds ranks changed or taken back, the next one also those newly given. From 7:1,
    // 8:2 to 7:2, 9:1 the changes are 7:2, 8:0 and 9:1; on top of theirs 8:2, 7:1, 5:1 they give
    // 7:2, 5:1, 9:1.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (now.value(it.key(), kRankUnranked) != it.value())
            changed.insert(it.key(), now.value(it.key(), kRankUnranked));
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (before.value(it.key(), kRankUnranked) != it.value())
            changed.insert(it.key(), it.value());
    }
    std::vector<RankRow> merged;
    merged.reserve(theirs.size() + ours.size());
    QHash<qint32, bool> placed;
    for (const RankRow &r : theirs) {
        if (placed.contains(r.key))
            continue;
        placed.insert(r.key, true);
        const qint32 rank = changed.value(r.key, r.rank);
        if (rank != kRankUnranked)
            merged.push_back(RankRow{r.key, rank});
    }
    for (const RankRow &r : ours) {
        // A key that ours holds unchanged but theirs lacks was taken back by the other instance,
        // so it is not added again.
        if (changed.contains(r.key) && !placed.contains(r.key)) {
            placed.insert(r.key, true);
            merged.push_back(r);
        }
    }
    return merged;
}

bool readRanksFile(const QString &path, std::vector<RankRow> &rows)
{
    QFile file;
    if (path.isEmpty() || !openRegularFile(file, path))
        return false;
    // The file's own reader, with its checks, reads into the table: the table is put back after.
    const std::vector<RankRow> table = currentRankRows();
    const bool whole = loadRanksFrom(file);
    const std::vector<RankRow> read = currentRankRows();
    setRankRows(table);
    // A partial read is discarded: the merge would take its lacking rows for ranks taken back and
    // drop them.
    if (whole)
        rows = read;
    return whole;
}

} // namespace tarnwick

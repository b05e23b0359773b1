/*
 * Keeps the ranks given to poses, by key, in the first rankCount slots of finderState().ranks and
 * carries them to and from the ranks file. Loading also stores a snapshot of the rows in
 * ranksAsSaved(); writing compares the table with that snapshot, merges in what the file holds by
 * then, and renews the snapshot once the write has succeeded. rankOf and pruneRanksToIndex take
 * their keys from the pose index, so the index has to be filled first.
 */
#include "finder/store/poseranks.h"

#include "finder/store/datafileio.h"
#include "finder/store/finderstate.h"
#include "finder/store/poseindex.h"
#include "finder/store/rankmerge.h"
#include "presets/regularfile.h"

#include <QBuffer>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace tarnwick {

namespace {

constexpr qint32 kRanksVersion = 1;

bool isStoredRank(qint32 rank)
{
    return rank == kRankFavorite || rank == kRankHidden;
}

// Keeps, in order, the rows 0 to count-1 that pass keep; true when one was dropped.
template <typename Keep>
bool keepRanksWhere(Keep keep)
{
    // Closes the gaps in place: kept is at most i, so no row is overwritten before it is read.
    // With rows A, B, C and B refused, C moves to slot 1 and the count goes from 3 to 2.
    FinderState &s = finderState();
    int kept = 0;
    for (int i = 0; i < s.rankCount; ++i) {
        if (keep(s.ranks[size_t(i)]))
            s.ranks[size_t(kept++)] = s.ranks[size_t(i)];
    }
    const bool dropped = kept != s.rankCount;
    s.rankCount = kept;
    return dropped;
}

} // namespace

bool loadRanks()
{
    allocateFinderTables();
    finderState().rankCount = 0;
    ranksAsSaved().clear();
    const QString path = finderPaths().ranksFile;
    if (path.isEmpty())
        return false;
    QFile file;
    if (!openRegularFile(file, path))
        return false;
    const bool whole = loadRanksFrom(file);
    // Taken after a partial read too, so rows that loadRanksFrom dropped do not count later as
    // ranks this instance took back.
    ranksAsSaved() = currentRankRows();
    return whole;
}

bool loadRanksFrom(QIODevice &device)
{
    allocateFinderTables();
    FinderState &s = finderState();
    s.rankCount = 0;
    QDataStream in(&device);
    setUpDataStream(in);
    qint32 version = 0, count = 0;
    in >> version;
    if (in.status() != QDataStream::Ok || version != kRanksVersion)
        return false;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 0)
        return false;
    // Rows the plug-in never writes (another rank code, a second row for a key) are dropped: the
    // rank is later used as a bit position, and the rank button expects one row per key.
    const int rows = std::min(count, qint32(rankRowLimit()));
    QSet<qint32> keys;
    bool whole = count <= rankRowLimit();
    for (int i = 0; i < rows; ++i) {
        qint32 rank = 0, key = 0;
        in >> rank >> key;
        if (in.status() != QDataStream::Ok)
            return false;
        // Of two rows for key 7, rank 1 and then rank 2, the first stays and the result becomes
        // false.
        if (!isStoredRank(rank) || keys.contains(key)) {
            whole = false;
            continue;
        }
        keys.insert(key);
        if (!reserveRankRows(s.rankCount + 1))
            return false;
        s.ranks[size_t(s.rankCount++)] = RankRow{key, rank};
    }
    return whole;
}

bool loadRanksFromBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return loadRanksFrom(buffer);
}

bool writeRanks()
{
    const FinderPaths &p = finderPaths();
    if (!ranksChangedSinceSaved() && isRegularFile(p.ranksFile))
        return true;
    // Another instance on the same files may have saved its ranks since: they stay, with this
    // instance's changes on top.
    std::vector<RankRow> theirs = ranksAsSaved();
    // theirs starts as the snapshot and stays that way when the file cannot be read whole; the
    // merge then gives this instance's own ranks.
    readRanksFile(p.ranksFile, theirs);
    setRankRows(mergeRanks(ranksAsSaved(), currentRankRows(), theirs));
    if (!writeDataFileSafely(p.dataFolder, p.ranksFile, writeRanksTo))
        return false;
    // Reached only after a successful write, so after a failed one the changes still count as
    // unsaved.
    ranksAsSaved() = currentRankRows();
    return true;
}

bool ranksChangedSinceSaved()
{
    return currentRankRows() != ranksAsSaved();
}

bool writeRanksTo(QIODevice &device)
{
    const FinderState &s = finderState();
    const int count = std::min(s.rankCount, int(s.ranks.size()));
    QDataStream out(&device);
    setUpDataStream(out);
    out << kRanksVersion << qint32(count);
    for (int i = 0; i < count; ++i)
        out << s.ranks[size_t(i)].rank << s.ranks[size_t(i)].key;
    return out.status() == QDataStream::Ok;
}

QByteArray ranksBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeRanksTo(buffer);
    return bytes;
}

int rankOf(int i)
{
    // The path decides first: a custom pose gets its rank even when a row exists for its key.
    if (isCustomPose(i))
        return kRankCustomPose;
    const FinderState &s = finderState();
    if (i < 0 || i >= s.indexCount || i >= int(s.entries.size()))
        return kRankUnranked;
    const qint32 key = s.entries[size_t(i)].key;
    for (int r = 0; r < s.rankCount; ++r) {
        if (s.ranks[size_t(r)].key == key)
            return s.ranks[size_t(r)].rank;
    }
    return kRankUnranked;
}

void setRankOfKey(qint32 key, int rank)
{
    if (rank != kRankUnranked && !isStoredRank(rank))
        return;
    allocateFinderTables();
    FinderState &s = finderState();
    const auto first = s.ranks.begin(), end = first + s.rankCount;
    const auto row = std::find_if(first, end, [key](const RankRow &r) { return r.key == key; });
    if (row != end)
        row->rank = rank;
    else if (reserveRankRows(s.rankCount + 1))
        s.ranks[size_t(s.rankCount++)] = RankRow{key, rank};
    // Taking a rank back stores Unranked in the key's row above, and this pass then deletes the
    // row.
    keepRanksWhere([](const RankRow &r) { return r.rank != kRankUnranked; });
}

bool pruneRanksToIndex(const QSet<qint32> &alsoKeep)
{
    const FinderState &s = finderState();
    QSet<qint32> indexed = alsoKeep;
    for (int i = 0; i < s.indexCount && i < int(s.entries.size()); ++i)
        indexed.insert(s.entries[size_t(i)].key);
    // With an empty index, only rows whose keys are in alsoKeep survive.
    return keepRanksWhere([&indexed](const RankRow &r) { return indexed.contains(r.key); });
}

} // namespace tarnwick

#pragma once

#include <QByteArray>
#include <QSet>

class QIODevice;

// The ranks file: version 1 (int32), row count N (int32), then N rows of rank (int32) followed
// by key (int32), the reverse of the in-memory RankRow. Little-endian, no padding. The rows live
// in finderState() (finder/store/finderstate.h).

namespace tarnwick {

// Rank codes of a pose. Only Favorite and Hidden are stored; Unranked is the absence of a row and
// CustomPose is derived from the path (isCustomPose).
constexpr int kRankUnranked = 0;
constexpr int kRankFavorite = 1;
constexpr int kRankHidden = 2;
constexpr int kRankCustomPose = 3;

// Empties the ranks table and reads the ranks file of finderPaths() into it (see
// loadRanksFrom); a missing or unreadable file leaves it empty. True when the file was read whole.
bool loadRanks();
// Reads a ranks table from device, allocating the stores if needed. Sets the count to 0 first; a
// version other than 1, a negative count or a header cut short leave it 0. Otherwise reads up to
// N rows (at most rankRowLimit()) until the data ends, keeping in order each row whose rank is
// Favorite or Hidden and whose key has no earlier row. True when the header and all N rows were
// read and kept.
bool loadRanksFrom(QIODevice &device);
// loadRanksFrom over bytes in memory.
bool loadRanksFromBytes(const QByteArray &bytes);

// Writes rows 0 to count-1 to the ranks file of finderPaths(), creating the data folder, through
// a temporary file so that a failed write leaves the previous file whole. Skipped (false) when
// the folder path is empty or the folder or file cannot be made; skipped (true) when the table is
// what this instance last read or wrote and the file is there. Ranks another instance saved
// to the file meanwhile are kept: the table becomes them with this instance's changes on top
// (finder/store/rankmerge.h), and that is what is written.
bool writeRanks();
// True when the ranks table differs from what this instance last read from or wrote to the file.
bool ranksChangedSinceSaved();
// Writes the ranks table to device; false when the device refuses a byte.
bool writeRanksTo(QIODevice &device);
// The ranks file's bytes.
QByteArray ranksBytes();

// The rank of index entry i: kRankCustomPose for a custom library pose, else the rank of the
// first row holding the entry's key, else kRankUnranked (also for i outside 0 to count-1).
int rankOf(int i);
// Gives key the rank: updates its first row or, when it has none and the table is not full,
// appends one; then drops every Unranked row. A rank other than Unranked, Favorite or Hidden
// changes nothing. The file is written separately (writeRanks).
void setRankOfKey(qint32 key, int rank);
// Drops, keeping the order, every row whose key matches no entry 0 to count-1 of the pose index
// and is not in alsoKeep; true when a row was dropped.
bool pruneRanksToIndex(const QSet<qint32> &alsoKeep = QSet<qint32>());

} // namespace tarnwick

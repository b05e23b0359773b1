#pragma once

// Ranks given in two instances of the plug-in on one ranks file. Each instance remembers the rows
// the file held when it last read or wrote it; when it saves, it reads the file again and puts its
// own changes since (ranks given, changed or taken back) on top of what is there now, so the ranks
// another instance saved meanwhile are kept rather than overwritten.

#include "finder/store/finderstate.h"

#include <QString>

#include <vector>

namespace tarnwick {

// The rows the ranks file held when this instance last read or wrote it (kept in finderState()).
std::vector<RankRow> &ranksAsSaved();

// Rows 0 to count-1 of the ranks table.
std::vector<RankRow> currentRankRows();
// Makes rows the ranks table (at most kMaxRankRows of them, the first ones).
void setRankRows(const std::vector<RankRow> &rows);

// theirs with every change from base to ours applied: a key whose rank differs between base and
// ours takes ours' rank in place (or is dropped when ours has none); a key theirs lacks is appended
// in ours' order. Keys ours did not change keep theirs' rank and place.
std::vector<RankRow> mergeRanks(const std::vector<RankRow> &base, const std::vector<RankRow> &ours,
                                const std::vector<RankRow> &theirs);

// The rows of the ranks file at path into rows; false (rows untouched) when it is missing or
// cannot be read whole. Leaves the ranks table as it was.
bool readRanksFile(const QString &path, std::vector<RankRow> &rows);

} // namespace tarnwick

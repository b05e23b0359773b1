#pragma once

// Which poses the sheet holds: the poses the main pane would offer now, in index order, narrowed
// by the sheet's name filter.

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tarnwick {

// The index positions the main pane would offer under its current category, filters and sort
// (every index position while no category is open), in index order.
const std::vector<int> &sheetCandidates();
// Changes whenever sheetCandidates may have changed.
quint64 sheetCandidatesGeneration();

// The candidates whose label (sheetLabel) holds text, ignoring case, in the candidates' order;
// all of them for an empty text.
std::vector<int> filterByLabel(const std::vector<int> &candidates, const QString &text);

} // namespace tarnwick

#pragma once

// Which poses the sheet holds: the poses the main pane would offer now (browseMatches(),
// finder/browse/browsematches.h), narrowed by the sheet's name filter.

#include <QString>

#include <vector>

namespace tarnwick {

// The candidates whose label (sheetLabel) holds text, ignoring case, in the candidates' order;
// all of them for an empty text.
std::vector<int> filterByLabel(const std::vector<int> &candidates, const QString &text);

} // namespace tarnwick

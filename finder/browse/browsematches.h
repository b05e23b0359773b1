#pragma once

// Which index entries the browse filters let through, kept from one click to the next: scoring
// every entry against the category costs up to 360 similarity tests an entry, so the results are
// kept and worked out again only when something they depend on changed.
//
// The results depend on the pose index, the ranks table, the filter settings (female, male, rank
// mask, pose-pair products), the active similarity parts, the category templates and the
// orientation table. All of them are compared with the values the results were taken from at
// every question, so a change can never leave them stale; the index by its generation, which
// every change of its entries moves on (noteIndexChanged(), finder/store/finderstate.h).

#include <QtGlobal>

#include <vector>

namespace tarnwick {

// The index positions passing every browse filter (sex, rank, pose-pair products, the category's
// similarity test), in index order: exactly the entries a walk offers. Every position 0 to
// count-1 while no category is open; empty for an empty index. The list it refers to is brought
// up to date again by the next call of a function here.
const std::vector<int> &browseMatches();

// One flag per index position 0 to count-1: whether the entry passes every browse filter
// (whether or not a category is open). Same validity as browseMatches().
const std::vector<char> &browseMatchFlags();

// Whether index entry i passes the sex, rank, pose-pair and category filters; false for an entry
// outside the index. One question checks the filter values as browseMatches() does; to ask about
// many entries, take browseMatchFlags() once.
bool passesBrowseFilters(int i);

// Marks the match results stale, so the next question works them out again, and changes the
// generation: noteIndexChanged(), for callers that changed the index's entries in place.
void invalidateBrowseMatches();

// A number that changes whenever the match results were invalidated, explicitly or because a
// filter value differs from the one they were taken with; a view showing browseMatches() refreshes
// when it changed.
quint64 browseMatchesGeneration();

// The counters of a counting walk as it would find them now: the number of matches, and the
// 1-based number of the first match at or after the browse position (-1 when there is none).
struct BrowseCounter {
    int matchCount = 0;
    int currentMatch = -1;
};
BrowseCounter browseCounter();

// The positions passing every browse filter, worked out from scratch without the kept results
// (and without changing them); what browseMatches() gives with a category open.
std::vector<int> recountBrowseMatches();

} // namespace tarnwick

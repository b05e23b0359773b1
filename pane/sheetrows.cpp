/*
 * Tests each index position against the browse state and keeps the last result, so that the
 * generation number moves only when the list really differs.
 */
#include "pane/sheetrows.h"

#include "finder/browsestate.h"
#include "finder/browsing.h"
#include "finder/finderstate.h"
#include "pane/sheetstate.h"

#include <QStringMatcher>

namespace tarnwick {

namespace {
// Stand-in for the Pose Finder's own list of matches: the whole walk again on every call.
std::vector<int> g_candidates;
quint64 g_generation = 0;
} // namespace

const std::vector<int> &sheetCandidates()
{
    const FinderState &f = finderState();
    std::vector<int> now;
    for (int i = 0; i < f.indexCount; ++i)
        if (browseState().currentCategory < 0 || passesBrowseFilters(i))
            now.push_back(i);
    if (now != g_candidates) {
        g_candidates = std::move(now);
        ++g_generation;
    }
    // The reference is to the shared list, whose contents a later call may replace; a caller that
    // needs a fixed set must copy it.
    return g_candidates;
}

quint64 sheetCandidatesGeneration()
{
    // Refreshes the list first, so that filter changes made since the last call are counted in the
    // number returned.
    sheetCandidates();
    return g_generation;
}

std::vector<int> filterByLabel(const std::vector<int> &candidates, const QString &text)
{
    if (text.isEmpty())
        return candidates;
    const QStringMatcher matcher(text.toCaseFolded(), Qt::CaseSensitive);
    std::vector<int> rows;
    for (int position : candidates)
        if (matcher.indexIn(sheetFoldedLabel(position)) >= 0)
            rows.push_back(position);
    return rows;
}

} // namespace tarnwick

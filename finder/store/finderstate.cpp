#include "finder/store/finderstate.h"

#include <algorithm>

namespace tarnwick {

FinderState &finderState()
{
    static FinderState state;
    return state;
}

FinderPaths &finderPaths()
{
    static FinderPaths paths;
    return paths;
}

void setFinderFiles(const QString &dataFolder, const QString &instanceTag)
{
    FinderPaths &p = finderPaths();
    p.dataFolder = dataFolder;
    p.poseIndexFile = dataFolder + QLatin1String("poseIndex_") + instanceTag + QLatin1String(".dat");
    p.ranksFile = dataFolder + QLatin1String("ranks_") + instanceTag + QLatin1String(".dat");
    p.scanCacheFile = dataFolder + QLatin1String("scanCache_") + instanceTag + QLatin1String(".dat");
}

void noteIndexChanged() { ++finderState().indexGeneration; }

namespace {

// Slots of a newly allocated store: enough for a small library without growing.
constexpr int kFirstSlots = 1024;

struct FinderLimits {
    int indexEntries = kMaxIndexEntries;
    int rankRows = kMaxRankRows;
};

FinderLimits &finderLimits()
{
    static FinderLimits limits;
    return limits;
}

} // namespace

bool reserveIndexEntries(int n)
{
    PoseIndexStore &store = finderState().entries;
    if (n > indexEntryLimit())
        return false;
    if (n > int(store.size()))
        store.resize(std::size_t(n));
    return true;
}

bool reserveRankRows(int n)
{
    std::vector<RankRow> &store = finderState().ranks;
    const int limit = rankRowLimit();
    if (n > limit)
        return false;
    if (n > int(store.size())) {
        const qint64 grown = std::max<qint64>(n, qint64(store.size()) + qint64(store.size()) / 2);
        const std::size_t slots = std::size_t(std::min<qint64>(grown, limit));
        // Reserved first: resize alone would double the capacity past what is asked for.
        store.reserve(slots);
        store.resize(slots);
    }
    return true;
}

void fitIndexEntries()
{
    FinderState &s = finderState();
    if (s.entries.empty())
        return;
    const std::size_t keep = std::size_t(std::max({s.indexCount, std::min(kFirstSlots, indexEntryLimit()), 1}));
    // A deque gives back what it no longer holds as it shrinks (shrink_to_fit would copy it whole).
    if (s.entries.size() > keep)
        s.entries.resize(keep);
}

int indexEntryLimit() { return finderLimits().indexEntries; }
int rankRowLimit() { return finderLimits().rankRows; }

void setFinderLimits(int indexEntries, int rankRows)
{
    finderLimits().indexEntries = indexEntries > 0 ? std::min(indexEntries, kMaxIndexEntries) : kMaxIndexEntries;
    finderLimits().rankRows = rankRows > 0 ? std::min(rankRows, kMaxRankRows) : kMaxRankRows;
}

void allocateFinderTables()
{
    FinderState &s = finderState();
    if (!s.entries.empty())
        return;
    s.entries.assign(std::size_t(std::min(kFirstSlots, indexEntryLimit())), PoseIndexEntry());
    s.ranks.assign(std::size_t(std::min(kFirstSlots, rankRowLimit())), RankRow());
    s.indexCount = 0;
    s.rankCount = 0;
    s.savedRanks.clear();
    // New stores may reuse the old ones' memory and be filled to the old count: nothing else would
    // tell what was worked out from the entries that these are other entries.
    noteIndexChanged();
}

void releaseFinderTables()
{
    FinderState &s = finderState();
    PoseIndexStore().swap(s.entries);
    std::vector<RankRow>().swap(s.ranks);
    std::vector<RankRow>().swap(s.savedRanks);
    s.indexCount = 0;
    s.rankCount = 0;
    noteIndexChanged();
}

} // namespace tarnwick

#include "finder/store/finderstate.h"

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

void allocateFinderTables()
{
    FinderState &s = finderState();
    if (!s.entries.empty())
        return;
    s.entries.assign(kMaxIndexEntries, PoseIndexEntry());
    s.ranks.assign(kMaxRankRows, RankRow());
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
    std::vector<PoseIndexEntry>().swap(s.entries);
    std::vector<RankRow>().swap(s.ranks);
    std::vector<RankRow>().swap(s.savedRanks);
    s.indexCount = 0;
    s.rankCount = 0;
    noteIndexChanged();
}

} // namespace tarnwick

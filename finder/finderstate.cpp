/*
 * Keeps one state record and one record of file paths for the whole process, each built on first
 * use, and fills or frees the state's two tables.
 */
#include "finder/finderstate.h"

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
    // Nothing adds a separator, so dataFolder must end with one: "data/" and "A" give
    // "data/poseIndex_A.dat".
    p.poseIndexFile = dataFolder + QLatin1String("poseIndex_") + instanceTag + QLatin1String(".dat");
    p.ranksFile = dataFolder + QLatin1String("ranks_") + instanceTag + QLatin1String(".dat");
    p.scanCacheFile = dataFolder + QLatin1String("scanCache_") + instanceTag + QLatin1String(".dat");
}

void allocateFinderTables()
{
    FinderState &s = finderState();
    // Tables already filled keep their rows and counts.
    if (!s.entries.empty())
        return;
    s.entries.assign(kMaxIndexEntries, PoseIndexEntry());
    s.ranks.assign(kMaxRankRows, RankRow());
    s.indexCount = 0;
    s.rankCount = 0;
}

void releaseFinderTables()
{
    FinderState &s = finderState();
    // Swapping with an empty temporary gives the memory back, which clear() need not do.
    std::vector<PoseIndexEntry>().swap(s.entries);
    std::vector<RankRow>().swap(s.ranks);
    s.indexCount = 0;
    s.rankCount = 0;
}

} // namespace tarnwick

#pragma once

#include <dzquat.h>

#include <QString>

#include <array>
#include <deque>
#include <vector>

// The Pose Finder's module state shared by the index, the ranks and everything that browses
// them, all in one place: the pose index, the ranks table and the paths of their files.

namespace tarnwick {

// Most entries the pose index and most rows the ranks table hold (their files count on 32 bits);
// readers and the scan never go past them. The stores grow with what they hold up to there.
constexpr int kMaxIndexEntries = 1048576;
constexpr int kMaxRankRows = 1048576;
// Rotations in a pose signature, slot by slot: 0 HIP (pelvis x world hip), 1 TORSO (chestUpper x
// chestLower x abdomenUpper x abdomenLower), 2/3 LEFT/RIGHT SHIN, 4/5 LEFT/RIGHT THIGH (ThighBend),
// 6/7 LEFT/RIGHT ARM (ShldrBend x Collar), 8/9 LEFT/RIGHT FOREARM (ForearmBend). The left/right
// pairs follow each other; the mirror and similarity tests rely on this order.
constexpr int kSignatureSlots = 10;
// Figure kinds of an indexed pose; a scan also uses -1 (not identified yet) and 0 (not a
// Genesis 8 full-body pose).
constexpr int kFemalePoseKind = 8;
constexpr int kMalePoseKind = 264;
// The maker's own pose products live under this folder of a content directory (matched in any
// letter case); their file names carry the product number, the kind and the pose-pair variant.
constexpr char kMakerPoseFolder[] = "data/KWEN/poses";

// One indexed pose preset.
struct PoseIndexEntry {
    QString path;    // absolute path of the .duf preset
    qint32 key = 0;  // djb2 hash of the preset text; 0 for no key
    qint32 kind = 0; // kFemalePoseKind, kMalePoseKind, or a scan's -1 / 0
    std::array<DzQuat, kSignatureSlots> signature{};  // identity rotations until computed
    bool signatureValid = false;  // browsing never offers an entry without a signature
};

// One row of the ranks table: the rank (Favorite or Hidden) the user gave the content key.
struct RankRow {
    qint32 key = 0;
    qint32 rank = 0;
    bool operator==(const RankRow &o) const { return key == o.key && rank == o.rank; }
};

// The index's store: a deque, so that growing to hundreds of thousands of entries never holds the
// entries twice (a vector's growth copies them all into room half as large again, both at once).
using PoseIndexStore = std::deque<PoseIndexEntry>;

struct FinderState {
    // Stores that grow with use (reserveIndexEntries, reserveRankRows) up to the limits, never
    // empty once allocated (empty before). Entries 0 to indexCount-1 and rows 0 to rankCount-1
    // are valid; slots past them may hold stale copies that nothing reads.
    PoseIndexStore entries;
    int indexCount = 0;
    std::vector<RankRow> ranks;
    int rankCount = 0;
    // The rows the ranks file held when this instance last read or wrote it (finder/store/rankmerge.h).
    std::vector<RankRow> savedRanks;
    // Changes with every change of the index's entries (noteIndexChanged()); what is worked out
    // from the entries and kept compares it with the value it was taken at.
    quint64 indexGeneration = 1;
};

// Where the index and ranks files live. Empty paths make the writers skip and the loaders find
// nothing.
struct FinderPaths {
    QString dataFolder;     // the plug-in data folder, with its trailing "/"
    QString poseIndexFile;  // dataFolder + "poseIndex_" + instance tag + ".dat"
    QString ranksFile;      // dataFolder + "ranks_" + instance tag + ".dat"
    QString scanCacheFile;  // dataFolder + "scanCache_" + instance tag + ".dat"
};

// The one Pose Finder state and file paths of the plug-in.
FinderState &finderState();
FinderPaths &finderPaths();

// Sets the data folder and names its files with the instance tag (which may be empty).
void setFinderFiles(const QString &dataFolder, const QString &instanceTag);

// Marks a change of the index's entries (a scan, a load, a custom pose saved or deleted, an
// entry dropped): changes indexGeneration.
void noteIndexChanged();

// Allocates both stores with a few default entries and rows and sets both counts to 0; does
// nothing when they are already allocated.
void allocateFinderTables();
// Makes the index store hold at least n slots (new ones default); false, changing nothing, when n
// is past indexEntryLimit(). The store grows to n exactly: the slots it has stay where they are.
bool reserveIndexEntries(int n);
// The same for the ranks table and rankRowLimit(); that store grows by half of itself at least,
// so filling it row after row costs little.
bool reserveRankRows(int n);
// Gives back the index store's slots past the count (keeping a few): they hold stale copies only.
void fitIndexEntries();
// The most entries and rows the stores take: kMaxIndexEntries and kMaxRankRows unless tests set
// smaller limits (0 or less restores them).
int indexEntryLimit();
int rankRowLimit();
void setFinderLimits(int indexEntries, int rankRows);
// Frees both stores and sets both counts to 0.
void releaseFinderTables();

} // namespace tarnwick

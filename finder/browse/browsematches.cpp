#include "finder/browse/browsematches.h"

#include "finder/browse/poselabel.h"
#include "finder/geometry/categories.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/poseindex.h"
#include "finder/store/poseranks.h"
#include "finder/store/tarnwicksettings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <unordered_map>

namespace tarnwick {

namespace {

// Bitwise equality of plain values: a template that is not a number still equals itself, so it
// cannot make the results stale at every question.
template <typename T>
bool sameBytes(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// What the category test of every entry depends on besides the entry: the active parts, the
// templates of the active parts and, with the hip active, the orientation table.
struct ScoreInputs {
    std::array<bool, kSimilarityParts> activeParts{};
    std::array<DzQuat, kCategoryTemplates> templates{};
    std::array<DzVec3, kOrientationTableSize> tableAxisY{};
    std::array<DzVec3, kOrientationTableSize> tableAxisZ{};
};

ScoreInputs currentScoreInputs()
{
    const PoseGeometryState &g = poseGeometry();
    ScoreInputs in;
    in.activeParts = tarnwickSettings().activeParts;
    for (int part = 0; part < kCategoryTemplates; ++part) {
        if (in.activeParts[size_t(part)])
            in.templates[size_t(part)] = g.templates[size_t(part)];
    }
    if (in.activeParts[kPartHip]) {
        in.tableAxisY = g.tableAxisY;
        in.tableAxisZ = g.tableAxisZ;
    }
    return in;
}

bool sameScoreInputs(const ScoreInputs &a, const ScoreInputs &b)
{
    return a.activeParts == b.activeParts && sameBytes(a.templates, b.templates) && sameBytes(a.tableAxisY, b.tableAxisY)
        && sameBytes(a.tableAxisZ, b.tableAxisZ);
}

// What the other filters depend on besides the entry.
struct FilterInputs {
    bool includeFemale = true;
    bool includeMale = true;
    int rankMask = 0;
    bool ignorePosePairProducts = false;
    std::vector<RankRow> ranks;  // rows 0 to count-1
};

FilterInputs currentFilterInputs()
{
    const TarnwickSettings &s = tarnwickSettings();
    const FinderState &f = finderState();
    FilterInputs in;
    in.includeFemale = s.includeFemale;
    in.includeMale = s.includeMale;
    in.rankMask = s.rankMask;
    in.ignorePosePairProducts = s.ignorePosePairProducts;
    const int rows = std::min(f.rankCount, int(f.ranks.size()));
    in.ranks.assign(f.ranks.begin(), f.ranks.begin() + std::max(rows, 0));
    return in;
}

// Compared against the live values without copying the ranks.
bool filterInputsHold(const FilterInputs &kept)
{
    const TarnwickSettings &s = tarnwickSettings();
    const FinderState &f = finderState();
    const int rows = std::max(std::min(f.rankCount, int(f.ranks.size())), 0);
    return kept.includeFemale == s.includeFemale && kept.includeMale == s.includeMale && kept.rankMask == s.rankMask
        && kept.ignorePosePairProducts == s.ignorePosePairProducts && int(kept.ranks.size()) == rows
        && std::equal(kept.ranks.begin(), kept.ranks.end(), f.ranks.begin());
}

// Whether the female and male filters turn away an entry of this kind (every kind but the two).
bool sexExcluded(int kind, bool includeFemale, bool includeMale)
{
    return kind == kFemalePoseKind ? !includeFemale : kind == kMalePoseKind ? !includeMale : true;
}

// The filters of one entry asked from scratch, in the order a walk tests them: the cheap tests
// first, the similarity score last.
bool passesUncached(int i)
{
    const TarnwickSettings &s = tarnwickSettings();
    const PoseIndexEntry &e = finderState().entries[size_t(i)];
    if (sexExcluded(e.kind, s.includeFemale, s.includeMale))
        return false;
    if (!(s.rankMask & (1 << rankOf(i))))
        return false;
    int variant = 0;
    if (s.ignorePosePairProducts && isMakerPose(e.path, variant) && variant != 0)
        return false;
    return e.signatureValid && poseMatchScore(i) > 0;
}

// The kept results, in three layers that go stale separately: facts of each entry taken from its
// path (which searches every path, so the pose-pair facts only when that filter is on), the
// category test of each entry, and the filters as a whole.
struct BrowseMatchCache {
    quint64 generation = 1;
    bool categoryOpen = false;

    // The index the layers were taken from.
    const PoseIndexEntry *entries = nullptr;
    int count = -1;
    quint64 indexGeneration = 0;
    bool entryFactsFresh = false;
    std::vector<char> custom;       // a custom library pose (rank 3)
    bool pairFactsFresh = false;    // taken only while pose-pair products are ignored
    std::vector<char> pairProduct;  // a pose of the maker's pose-pair products
    std::vector<int> everyPosition; // 0 to count-1, what browseMatches() gives with no category open

    bool scoresFresh = false;
    ScoreInputs scoreInputs;
    std::vector<char> scorePass;  // a valid signature scoring above 0 against the category

    bool flagsFresh = false;
    FilterInputs filterInputs;
    std::vector<char> flags;
    std::vector<int> matches;
};

BrowseMatchCache &cache()
{
    static BrowseMatchCache c;
    return c;
}

int indexSize()
{
    const FinderState &f = finderState();
    return std::max(std::min(f.indexCount, int(f.entries.size())), 0);
}

// Where the store's first entry lives: a store allocated again starts elsewhere.
const PoseIndexEntry *firstEntry(const FinderState &f)
{
    return f.entries.empty() ? nullptr : &f.entries.front();
}

void markStale(BrowseMatchCache &c)
{
    c.entryFactsFresh = c.pairFactsFresh = c.scoresFresh = c.flagsFresh = false;
    ++c.generation;
}

// Compares everything the layers were taken from with the live values and marks what differs
// stale; recomputes nothing.
void checkInputs()
{
    BrowseMatchCache &c = cache();
    const FinderState &f = finderState();
    const bool open = browseState().currentCategory >= 0;
    if (open != c.categoryOpen) {
        c.categoryOpen = open;
        ++c.generation;
    }
    if (c.indexGeneration != f.indexGeneration || c.entries != firstEntry(f) || c.count != indexSize()) {
        // Also with no layer taken: the positions given while no category is open change too.
        markStale(c);
        c.entries = firstEntry(f);
        c.count = indexSize();
        c.indexGeneration = f.indexGeneration;
        c.everyPosition.resize(size_t(c.count));
        std::iota(c.everyPosition.begin(), c.everyPosition.end(), 0);
    }
    if (c.scoresFresh && !sameScoreInputs(c.scoreInputs, currentScoreInputs())) {
        c.scoresFresh = c.flagsFresh = false;
        ++c.generation;
    }
    if (c.flagsFresh && !filterInputsHold(c.filterInputs)) {
        c.flagsFresh = false;
        ++c.generation;
    }
}

void takeEntryFacts(BrowseMatchCache &c)
{
    c.custom.assign(size_t(c.count), 0);
    for (int i = 0; i < c.count; ++i)
        c.custom[size_t(i)] = isCustomPose(i);
    c.entryFactsFresh = true;
}

void takePairFacts(BrowseMatchCache &c)
{
    const PoseIndexStore &entries = finderState().entries;
    c.pairProduct.assign(size_t(c.count), 0);
    for (int i = 0; i < c.count; ++i) {
        int variant = 0;
        c.pairProduct[size_t(i)] = isMakerPose(entries[size_t(i)].path, variant) && variant != 0;
    }
    c.pairFactsFresh = true;
}

void takeScores(BrowseMatchCache &c)
{
    const PoseIndexStore &entries = finderState().entries;
    c.scoreInputs = currentScoreInputs();
    const CategoryTest test = prepareCategoryTest();
    c.scorePass.assign(size_t(c.count), 0);
    for (int i = 0; i < c.count; ++i) {
        const PoseIndexEntry &e = entries[size_t(i)];
        c.scorePass[size_t(i)] = e.signatureValid && matchesCategory(test, e.signature);
    }
    c.scoresFresh = true;
}

void takeFlags(BrowseMatchCache &c)
{
    const PoseIndexStore &entries = finderState().entries;
    c.filterInputs = currentFilterInputs();
    const FilterInputs &in = c.filterInputs;
    if (in.ignorePosePairProducts && !c.pairFactsFresh)
        takePairFacts(c);
    // The first row of a key holds its rank, as rankOf reads it.
    std::unordered_map<qint32, int> rankOfKey;
    rankOfKey.reserve(in.ranks.size());
    for (const RankRow &row : in.ranks)
        rankOfKey.emplace(row.key, row.rank);
    c.flags.assign(size_t(c.count), 0);
    c.matches.clear();
    for (int i = 0; i < c.count; ++i) {
        const PoseIndexEntry &e = entries[size_t(i)];
        if (sexExcluded(e.kind, in.includeFemale, in.includeMale))
            continue;
        int rank = kRankCustomPose;
        if (!c.custom[size_t(i)]) {
            const auto row = rankOfKey.find(e.key);
            rank = row == rankOfKey.end() ? kRankUnranked : row->second;
        }
        if (!(in.rankMask & (1 << rank)))
            continue;
        if (in.ignorePosePairProducts && c.pairProduct[size_t(i)])
            continue;
        if (!c.scorePass[size_t(i)])
            continue;
        c.flags[size_t(i)] = 1;
        c.matches.push_back(i);
    }
    c.flagsFresh = true;
}

// Takes again the layers that checkInputs found stale.
BrowseMatchCache &takeStaleLayers()
{
    BrowseMatchCache &c = cache();
    if (!c.entryFactsFresh)
        takeEntryFacts(c);
    if (!c.scoresFresh)
        takeScores(c);
    if (!c.flagsFresh)
        takeFlags(c);
    return c;
}

// The layers, brought up to date.
BrowseMatchCache &freshCache()
{
    checkInputs();
    return takeStaleLayers();
}

} // namespace

const std::vector<int> &browseMatches()
{
    checkInputs();
    BrowseMatchCache &c = cache();
    // No category, no filtering: nothing is scored (a view may ask while a scan fills the index).
    return c.categoryOpen ? takeStaleLayers().matches : c.everyPosition;
}

const std::vector<char> &browseMatchFlags() { return freshCache().flags; }

bool passesBrowseFilters(int i)
{
    if (i < 0 || i >= indexSize())
        return false;
    return freshCache().flags[size_t(i)] != 0;
}

void invalidateBrowseMatches() { noteIndexChanged(); }

quint64 browseMatchesGeneration()
{
    checkInputs();
    return cache().generation;
}

BrowseCounter browseCounter()
{
    const std::vector<int> &matches = freshCache().matches;
    const int position = tarnwickSettings().browsePosition;
    BrowseCounter counter;
    counter.matchCount = int(matches.size());
    // The first match at or after the position; before the first entry that is the first match.
    const auto first = std::lower_bound(matches.begin(), matches.end(), position);
    if (first != matches.end())
        counter.currentMatch = int(first - matches.begin()) + 1;
    return counter;
}

std::vector<int> recountBrowseMatches()
{
    std::vector<int> matches;
    for (int i = 0; i < indexSize(); ++i) {
        if (passesUncached(i))
            matches.push_back(i);
    }
    return matches;
}

} // namespace tarnwick

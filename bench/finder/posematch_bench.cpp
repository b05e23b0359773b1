// Scoring indexed poses against a category, as a browse walk does for every entry it passes:
// with the hip part on (up to 360 headings an entry) and off.

#include "finder/geometry/categories.h"
#include "finder/store/finderstate.h"
#include "finder/store/geometrystate.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace tarnwick;

namespace {

constexpr int kEntries = 20000;

// An index of random signatures, the way a library of varied poses looks to the category test.
void fillRandomIndex()
{
    allocateFinderTables();
    reserveIndexEntries(kEntries);
    FinderState &s = finderState();
    s.indexCount = kEntries;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> component(-1.0, 1.0);
    for (int i = 0; i < kEntries; ++i) {
        PoseIndexEntry &e = s.entries[size_t(i)];
        for (DzQuat &q : e.signature)
            q = DzQuat(component(random), component(random), component(random), component(random));
        e.signatureValid = true;
    }
}

void scoreAll(benchmark::State &state, int category)
{
    fillRandomIndex();
    initPoseGeometry();
    setCategory(category, nullptr, 0);
    buildOrientationTable(category, nullptr, 0);
    for (auto _ : state) {
        int matching = 0;
        for (int i = 0; i < kEntries; ++i)
            matching += poseMatchScore(i) > 0.0f;
        benchmark::DoNotOptimize(matching);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

void BM_ScoreStandingWithHip(benchmark::State &state) { scoreAll(state, kCategoryStanding); }
BENCHMARK(BM_ScoreStandingWithHip)->Unit(benchmark::kMillisecond);

void BM_ScoreAllPoses(benchmark::State &state) { scoreAll(state, kCategoryAllPoses); }
BENCHMARK(BM_ScoreAllPoses)->Unit(benchmark::kMillisecond);

} // namespace

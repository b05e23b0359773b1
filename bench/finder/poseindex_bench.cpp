// Writing and reading a pose index of realistic size (the pane reads it at start, the scanner and
// browsing write it).

#include "finder/store/finderstate.h"
#include "finder/store/poseindex.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

using namespace tarnwick;

namespace {

// Fills the shared finder state with made-up entries, then times turning that state into bytes
// and, in a separate benchmark, loading such bytes back; both need the filling done first.
void fillIndex(int count)
{
    allocateFinderTables();
    reserveIndexEntries(count);
    FinderState &s = finderState();
    s.indexCount = count;
    for (int i = 0; i < count; ++i) {
        PoseIndexEntry &e = s.entries[size_t(i)];
        // Forty poses share a product folder: entry 85 is Pose 85 of Product 2.
        e.path = QStringLiteral("C:/Users/Public/Documents/My DAZ 3D Library/People/Genesis 8 Female/Poses/Product %1/Pose %2.duf")
                     .arg(i / 40).arg(i);
        // Distinct keys; the largest at 20,000 entries, 19,999 * 7919 = 158,372,081, fits an int.
        e.key = i * 7919;
        // Entries 0, 3, 6 and so on are male, the other two thirds female.
        e.kind = i % 3 ? kFemalePoseKind : kMalePoseKind;
        e.signature[0].setValue(0.1, 0.2, 0.3, 0.9);
        e.signatureValid = true;
    }
}

void BM_WritePoseIndexBytes(benchmark::State &state)
{
    fillIndex(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(poseIndexBytes());
}
BENCHMARK(BM_WritePoseIndexBytes)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_LoadPoseIndexBytes(benchmark::State &state)
{
    fillIndex(int(state.range(0)));
    // Made once outside the loop, so only the loading is timed.
    const QByteArray bytes = poseIndexBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(loadPoseIndexFromBytes(bytes));
}
BENCHMARK(BM_LoadPoseIndexBytes)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

// One press on "Apply Next Pose" at the size of the largest libraries: a pose index of 65,536
// entries, the walk to the next matching pose, applying it to the figure, and the counting walk
// after it (browseStep, which the press dispatch runs). Standing
// compares the thighs and the hip (up to 360 headings an entry); all poses compares nothing, the
// floor. Two peers count every entry again at each press (see Counting). Last, a click on a pose
// sheet's card put on fully and at 50 %.

#include "benchstudio.h"
#include "finder/browse/blendapply.h"
#include "finder/browse/browsecommands.h"
#include "finder/browse/browsematches.h"
#include "finder/browse/browsing.h"
#include "finder/geometry/posesignature.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/tarnwicksettings.h"
#include "presets/posereset.h"
#include "presets/presetapplier.h"
#include "presets/presetwriter.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <benchmark/benchmark.h>

#include <QDir>

#include <memory>
#include <random>

using namespace tarnwick;

namespace {

// A full index of the size the index had before it could grow: the figures stay comparable.
constexpr int kEntries = 65536;
constexpr int kPresets = 64;

const char *const kLimbs[] = {"lShin", "rShin", "lShldrBend", "rShldrBend", "lForearmBend", "rForearmBend",
                              "chestUpper", "abdomenLower"};

void bendBone(DzSkeleton *figure, const char *name, float x, float y, float z)
{
    DzBone *b = figure->findBone(QLatin1String(name));
    b->getXRotControl()->setValue(0, x);
    b->getYRotControl()->setValue(0, y);
    b->getZRotControl()->setValue(0, z);
}

// A library as browsing meets it: presets written from the figure, half of them standing, a
// quarter sitting (thighs bent forward) and a quarter lying on the back; every index entry is one
// of them under its own key, so each entry costs the category test what a real one does.
struct Library {
    BenchStudio studio{QStringLiteral("b")};
    DzSkeleton *figure = studio.figure;

    Library()
    {
        writePresets();
        resetWholePose(figure, 0);
    }

    void writePresets()
    {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> limb(-25.0f, 25.0f), thigh(-10.0f, 10.0f), heading(-180.0f, 180.0f);
        std::vector<PoseIndexEntry> presets(kPresets);
        for (int p = 0; p < kPresets; ++p) {
            resetWholePose(figure, 0);
            for (const char *bone : kLimbs)
                bendBone(figure, bone, limb(random), limb(random), limb(random));
            const bool sitting = p % 4 == 1, lying = p % 4 == 3;
            const float bent = sitting ? -90.0f : 0.0f;
            bendBone(figure, "lThighBend", bent + thigh(random), thigh(random), thigh(random));
            bendBone(figure, "rThighBend", bent + thigh(random), thigh(random), thigh(random));
            bendBone(figure, "hip", lying ? -90.0f : 0.0f, heading(random), 0.0f);
            const QString folder = studio.temp.path() + QStringLiteral("/content/Poses/Set %1").arg(p % 8);
            QDir().mkpath(folder);
            presets[size_t(p)].path = folder + QStringLiteral("/Pose %1.duf").arg(p);
            writePosePreset(presets[size_t(p)].path, 0, p % 2 == 0);
            FinderState &f = finderState();
            f.indexCount = 1;
            computeSignature(0, figure, 0);
            presets[size_t(p)].signature = f.entries[0].signature;
            presets[size_t(p)].signatureValid = true;
        }
        FinderState &f = finderState();
        reserveIndexEntries(kEntries);
        for (int i = 0; i < kEntries; ++i) {
            PoseIndexEntry &e = f.entries[size_t(i)];
            e = presets[size_t(i % kPresets)];
            e.key = 100000 + i;
            e.kind = i % 3 == 2 ? kMalePoseKind : kFemalePoseKind;
        }
        f.indexCount = kEntries;
        invalidateBrowseMatches();
    }
};

Library &library()
{
    static Library lib;
    return lib;
}

// How the press finds its counts: from the kept results, from results marked stale before it
// (worked out again by the prepared category test), or from a count of every entry with the
// category score as the press counted before the results were kept.
enum class Counting { Kept, MarkedStale, FromScratch };

void clickNext(benchmark::State &state, int category, Counting counting)
{
    library();
    tarnwickSettings() = TarnwickSettings();
    tarnwickSettings().browsePosition = 0;
    browseState() = BrowseState();
    initPoseGeometry();
    enterCategory(category);
    int presses = 0;
    for (auto _ : state) {
        if (counting == Counting::MarkedStale)
            invalidateBrowseMatches();
        browseStep(kBrowseNext, false);  // the figure stays put: the walk, then the counting walk
        if (counting == Counting::FromScratch)
            benchmark::DoNotOptimize(recountBrowseMatches().size());
        if (++presses % 64 == 0) {
            state.PauseTiming();
            dzUndoStack->clear();
            state.ResumeTiming();
        }
    }
    state.counters["matches"] = browseState().matchCount;
    leaveBrowsePage();
    dzUndoStack->clear();
}

void BM_ClickNextAllPoses(benchmark::State &state) { clickNext(state, kCategoryAllPoses, Counting::Kept); }
void BM_ClickNextStandingHip(benchmark::State &state) { clickNext(state, kCategoryStanding, Counting::Kept); }
void BM_ClickNextStandingHipMarkedStale(benchmark::State &state)
{
    clickNext(state, kCategoryStanding, Counting::MarkedStale);
}
void BM_ClickNextStandingHipCountedFromScratch(benchmark::State &state)
{
    clickNext(state, kCategoryStanding, Counting::FromScratch);
}

BENCHMARK(BM_ClickNextAllPoses)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClickNextStandingHip)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClickNextStandingHipMarkedStale)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ClickNextStandingHipCountedFromScratch)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A click on a card of the pose sheet with All Poses open: straight to a pose across the index
// and its counting walk (browseStepTo), applied fully and at 50 % (applyBlended: the full
// application, then every channel it moved set part of the way and the placement restored, one
// undo step). The full click is the blended one's peer in the same run.
void clickCard(benchmark::State &state, float weight)
{
    Library &lib = library();
    tarnwickSettings() = TarnwickSettings();
    tarnwickSettings().browsePosition = 0;
    browseState() = BrowseState();
    initPoseGeometry();
    enterCategory(kCategoryAllPoses);
    int presses = 0;
    for (auto _ : state) {
        const int position = int((presses * 977 + 1) % kEntries);
        if (weight >= 1.0f)
            browseStepTo(position);
        else
            applyBlended(lib.figure, weight, [position] { browseStepTo(position); });
        if (++presses % 64 == 0) {
            state.PauseTiming();
            dzUndoStack->clear();
            state.ResumeTiming();
        }
    }
    leaveBrowsePage();
    dzUndoStack->clear();
}

void BM_ClickCardFull(benchmark::State &state) { clickCard(state, 1.0f); }
void BM_ClickCardBlendedHalf(benchmark::State &state) { clickCard(state, 0.5f); }

BENCHMARK(BM_ClickCardFull)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClickCardBlendedHalf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

// Scanning a content folder of 200 generated pose presets from start to finish: the walk, the
// identification, posing the figure with each preset, and the duplicate, mirror and similarity
// passes. Message boxes are answered by the host's test answers, the progress has no dialog.

#include "benchstudio.h"
#include "finder/scan/posescanner.h"
#include "finder/store/finderstate.h"
#include "presets/posereset.h"
#include "presets/presetwriter.h"

#include <dzbone.h>
#include <dzcontentmgr.h>
#include <dzdialoganswers.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>

#include <benchmark/benchmark.h>

#include <QDir>

#include <random>

using namespace tarnwick;

namespace {

constexpr int kPresets = 200;

const char *const kPosedBones[] = {"lShin", "rShin", "lThighBend", "rThighBend", "lShldrBend", "rShldrBend",
                                   "lForearmBend", "rForearmBend", "chestUpper", "abdomenLower", "hip"};

void BM_ScanTwoHundredPresets(benchmark::State &state)
{
    BenchStudio studio(QStringLiteral("b"));
    DzSkeleton *figure = studio.figure;

    // Random poses, half of them written compressed, in a few folders.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> angle(-60.0f, 60.0f);
    for (int p = 0; p < kPresets; ++p) {
        resetWholePose(figure, 0);
        for (const char *bone : kPosedBones) {
            DzBone *b = figure->findBone(QLatin1String(bone));
            b->getXRotControl()->setValue(0, angle(random));
            b->getYRotControl()->setValue(0, angle(random));
            b->getZRotControl()->setValue(0, angle(random));
        }
        const QString folder = studio.temp.path() + QStringLiteral("/content/Poses/Set %1").arg(p % 8);
        QDir().mkpath(folder);
        writePosePreset(folder + QStringLiteral("/Pose %1.duf").arg(p), 0, p % 2 == 0);
    }
    studio.host->getContentMgr()->addContentDirectory(studio.temp.path() + QStringLiteral("/content"));

    int indexed = 0;
    for (auto _ : state) {
        scanPoseLibrary();
        indexed = finderState().indexCount;
        DzDialogAnswers::clearLog();
    }
    state.counters["indexed"] = indexed;
    state.SetItemsProcessed(state.iterations() * kPresets);
}
BENCHMARK(BM_ScanTwoHundredPresets)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

// Scanning a content folder of 200 generated pose presets from start to finish: the walk, the
// identification, posing the figure with each preset, and the duplicate, mirror and similarity
// passes. Message boxes are answered by the host's test answers, the progress has no dialog.

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "finder/finderstate.h"
#include "finder/posescanner.h"
#include "presets/posereset.h"
#include "presets/presetwriter.h"

#include <dzapp.h>
#include <dzbone.h>
#include <dzcontentmgr.h>
#include <dzdialoganswers.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <random>

using namespace tarnwick;

namespace {

constexpr int kPresets = 200;

const char *const kPosedBones[] = {"lShin", "rShin", "lThighBend", "rThighBend", "lShldrBend", "rShldrBend",
                                   "lForearmBend", "rForearmBend", "chestUpper", "abdomenLower", "hip"};

void BM_ScanTwoHundredPresets(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "finder_scanner_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    dzInitCore();
    dzScene->clear();
    buildFigureTables();
    allocateFinderTables();
    DzApp host;
    QTemporaryDir temp;
    setFinderFiles(temp.path() + QStringLiteral("/data/KWEN/Tarnwick/"), QStringLiteral("b"));
    DzSkeleton *figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
    dzScene->addNode(figure);
    dzScene->setPrimarySelection(figure);
    selectedFigure();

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
        const QString folder = temp.path() + QStringLiteral("/content/Poses/Set %1").arg(p % 8);
        QDir().mkpath(folder);
        writePosePreset(folder + QStringLiteral("/Pose %1.duf").arg(p), 0, p % 2 == 0);
    }
    host.getContentMgr()->addContentDirectory(temp.path() + QStringLiteral("/content"));
    DzDialogAnswers::setEnabled(true);

    int indexed = 0;
    for (auto _ : state) {
        scanPoseLibrary();
        indexed = finderState().indexCount;
        DzDialogAnswers::clearLog();
    }
    state.counters["indexed"] = indexed;
    state.SetItemsProcessed(state.iterations() * kPresets);
    DzDialogAnswers::setEnabled(false);
    setFinderFiles(QString(), QString());
    dzScene->clear();
}
BENCHMARK(BM_ScanTwoHundredPresets)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

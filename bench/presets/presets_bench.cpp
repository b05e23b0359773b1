// Preset work on a full built-in Genesis 8 Female (1,270 entries: 170 bones x 6 channels and the
// 250 controls): loading plus applying with the whole-figure reset, plain and gzip; writing; and
// mirroring the whole figure through the two temporary presets.
#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "presets/mirroring.h"
#include "presets/presetapplier.h"
#include "presets/presetstate.h"
#include "presets/presetwriter.h"

#include <dzbone.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

struct PosedFigure {
    QTemporaryDir dir;
    DzSkeleton *figure = nullptr;

    PosedFigure()
    {
        dzInitCore();
        dzScene->clear();
        tarnwick::buildFigureTables();
        figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
        dzScene->addNode(figure);
        dzScene->setPrimarySelection(figure);
        tarnwick::detectFigureKind(figure);
        tarnwick::setTempFolder(dir.path());
        // A pose in every channel, within the limits of the clamped ones.
        for (int slot = 0; slot < tarnwick::kBoneSlots; ++slot) {
            if (DzBone *bone = tarnwick::boneAt(figure, slot)) {
                bone->getXRotControl()->setValue(0, float(slot % 7) - 3.0f);
                bone->getYRotControl()->setValue(0, float(slot % 5) - 2.0f);
                bone->getZRotControl()->setValue(0, float(slot % 3) - 1.0f);
            }
        }
    }
    ~PosedFigure()
    {
        tarnwick::setTempFolder(QString());
        dzScene->clear();
    }
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
};

void loadAndApply(benchmark::State &state, bool compressed)
{
    PosedFigure scene;
    const QString file = scene.path(compressed ? "pose-gz.duf" : "pose.duf");
    tarnwick::writePosePreset(file, 0, compressed);
    for (auto _ : state)
        benchmark::DoNotOptimize(tarnwick::applyPosePreset(file, true));
}

void BM_LoadAndApplyPlain(benchmark::State &state) { loadAndApply(state, false); }
void BM_LoadAndApplyGzip(benchmark::State &state) { loadAndApply(state, true); }

// A preset of about 512 KiB either way: a normal one (the written entries repeated) and a crafted
// one whose entries close before any "keys" with a single "{" at the start, which once made every
// value search run back to the start and on to the end. Their ratio is the figure to watch: a
// crafted preset must cost about what a normal one of its size costs.
QByteArray largePreset(const PosedFigure &scene, bool crafted)
{
    constexpr int kSize = 524000;
    if (crafted) {
        QByteArray text = "{ ";
        while (text.size() < kSize)
            text += "\"url\" : \"name://@selection/lShin:?rotation/x/value\" }, ]\n";
        return text.left(kSize);
    }
    const QByteArray written = tarnwick::posePresetText(scene.figure, 0, 0);
    const int open = written.indexOf("\"animations\" : [") + 17;
    const int close = written.lastIndexOf(']');
    const QByteArray entries = written.mid(open, close - open).trimmed() + ",\n";
    QByteArray text = written.left(open) + "\n";
    while (text.size() + entries.size() < kSize - 64)
        text += entries;
    text.chop(2);
    return text + "\n" + written.mid(close);
}

void applyLarge(benchmark::State &state, bool crafted)
{
    PosedFigure scene;
    const QString file = scene.path(crafted ? "crafted.duf" : "large.duf");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(largePreset(scene, crafted)) < 0) {
        state.SkipWithError("cannot write the preset");
        return;
    }
    out.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(tarnwick::applyPosePreset(file, true));
    state.counters["bytes"] = double(QFileInfo(file).size());
}

void BM_ApplyLargeNormalPreset(benchmark::State &state) { applyLarge(state, false); }
void BM_ApplyLargeCraftedPreset(benchmark::State &state) { applyLarge(state, true); }

void write(benchmark::State &state, bool compressed)
{
    PosedFigure scene;
    const QString file = scene.path("written.duf");
    for (auto _ : state)
        tarnwick::writePosePreset(file, 0, compressed);
}

void BM_WritePlain(benchmark::State &state) { write(state, false); }
void BM_WriteGzip(benchmark::State &state) { write(state, true); }

void BM_MirrorWholeFigure(benchmark::State &state)
{
    PosedFigure scene;
    tarnwick::MirrorOptions options;
    options.includeChildren = options.includeFace = options.wholeFigure = true;
    for (auto _ : state)
        tarnwick::applyMirroredPose(scene.figure, options);
}

} // namespace

BENCHMARK(BM_LoadAndApplyPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndApplyGzip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyLargeNormalPreset)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ApplyLargeCraftedPreset)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WritePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteGzip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MirrorWholeFigure)->Unit(benchmark::kMillisecond);

// The Pose Finder at the size of real libraries. Builds generated libraries of 1,000 to 20,000
// poses with the plug-in's own writer (kept between runs in TARNWICK_BENCH_LIBRARIES, else a
// folder in the system's temporary folder) and measures in one run, each beside its floor or peer:
//
// - the first scan, driven directly (no dialog), beside the zlib floor of inflating every file
//   twice and beside the Python peer (bench/finder/peer_scan.py, gzip + json over the same files);
// - the re-scan of the unchanged library beside the first scan and beside a walk that stats
//   every file;
// - each thinning pass (duplicates, mirror twins, similar poses) at 2,000 and 20,000 poses, as
//   counters of the scan;
// - the scan's peak memory over what the process held before it;
// - the first scan with 1, 2, 4 and all threads (the others run with one), and the re-scan with
//   all threads;
// - the similar-pose search alone on 1, 4 and all threads;
// - how soon the reader threads stop when a scan is cancelled while reading;
// - applying one pose beside inflating its file alone.
//
// "finder_library_bench --write-library FOLDER POSES [poses|installed|distinct]" only writes a
// library (for the studio benchmarks, bench/finder/studio_scan.sh and studio_installed.sh);
// "--write-library FOLDER FOLDERS folders" writes the cancel's library of that many folders
// without presets (bench/finder/studio_cancel.sh).

#include "benchstudio.h"
#include "finder/scan/duplicatesearches.h"
#include "finder/scan/librarywalk.h"
#include "finder/scan/matchsearch.h"
#include "finder/scan/posescanner.h"
#include "finder/scan/scanreaders.h"
#include "finder/store/finderstate.h"
#include "poselibrary.h"
#include "presets/posereset.h"
#include "presets/presetapplier.h"

#include <dzcontentmgr.h>
#include <dzdialoganswers.h>
#include <dzprogress.h>
#include <dzskeleton.h>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

using namespace tarnwick;

namespace {

// The benchmarks' studio, for as long as the benchmark binary runs, with the library to scan.
struct Studio : BenchStudio {
    Studio() : BenchStudio(QStringLiteral("bench")) {}
    void useLibrary(const QString &root)
    {
        host->getContentMgr()->clearContentDirectories();
        host->getContentMgr()->addContentDirectory(root);
    }
    void forgetCache() const { QFile::remove(finderPaths().scanCacheFile); }
};

Studio &studio()
{
    static Studio s;
    return s;
}

QString librariesFolder()
{
    QString base = qEnvironmentVariable("TARNWICK_BENCH_LIBRARIES");
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/tarnwick-bench-libraries");
    return base;
}

QString libraryRoot(int poses)
{
    return librariesFolder() + QStringLiteral("/poses-%1").arg(poses);
}

PoseLibraryPlan planFor(int poses)
{
    PoseLibraryPlan plan;
    plan.poses = poses;
    plan.seed = 2026;
    plan.compressedPercent = 90;
    return plan;
}

// The library at root, written once by plan: a marker file says it is complete.
QString libraryAt(const QString &root, const PoseLibraryPlan &plan)
{
    const QString marker = root + QStringLiteral("/.complete-v1");
    if (!QFile::exists(marker)) {
        QDir(root).removeRecursively();
        writePoseLibrary(root, studio().figure, plan);
        QFile done(marker);
        done.open(QIODevice::WriteOnly);
    }
    return root;
}

QString library(int poses)
{
    return libraryAt(libraryRoot(poses), planFor(poses));
}

// Installed content: twenty presets that are not poses (materials, shaders, wearables, hair) for
// every pose, most of them gzip'd like the poses.
constexpr int kOtherPresetsPerPose = 20;

QString installedLibrary(int poses)
{
    PoseLibraryPlan plan = planFor(poses);
    plan.otherPresetsPerPose = kOtherPresetsPerPose;
    return libraryAt(librariesFolder() + QStringLiteral("/installed-%1").arg(poses), plan);
}

// Poses none of which is a copy, a mirror twin or a near twin of another: every one is offered.
QString distinctLibrary(int poses)
{
    PoseLibraryPlan plan = planFor(poses);
    plan.distinct = true;
    plan.oddFiles = false;
    return libraryAt(librariesFolder() + QStringLiteral("/distinct-%1").arg(poses), plan);
}

// A few poses in the first folder, then folders that hold no preset (a texture in every tenth):
// a scan cancelled after the first poses still has all of them to walk.
void writeFoldersLibrary(const QString &root, int folders)
{
    PoseLibraryPlan plan = planFor(20);
    plan.oddFiles = false;
    writePoseLibrary(root + QStringLiteral("/A"), studio().figure, plan);
    for (int f = 0; f < folders; ++f) {
        const QString folder = root + QStringLiteral("/B/%1/%2").arg(f / 1000, 3, 10, QLatin1Char('0')).arg(f);
        QDir().mkpath(folder);
        if (f % 10 == 0) {
            QFile texture(folder + QStringLiteral("/texture.jpg"));
            texture.open(QIODevice::WriteOnly);
        }
    }
}

QString foldersLibrary(int folders)
{
    const QString root = librariesFolder() + QStringLiteral("/folders-%1").arg(folders);
    const QString marker = root + QStringLiteral("/.complete-v1");
    if (!QFile::exists(marker)) {
        QDir(root).removeRecursively();
        writeFoldersLibrary(root, folders);
        QFile done(marker);
        done.open(QIODevice::WriteOnly);
    }
    return root;
}

std::vector<QString> presetFiles(const QString &root)
{
    std::vector<QString> files;
    walkPresetFiles(root, [&](const WalkedFile &f) {
        files.push_back(f.path);
        return true;
    });
    return files;
}

// Reads a file and, when it is gzip, inflates it whole with zlib: the least any reader does.
qint64 inflateFile(const QString &path, std::vector<unsigned char> &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 2 || uchar(bytes[0]) != 0x1f || uchar(bytes[1]) != 0x8b)
        return bytes.size();
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK)
        return 0;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    qint64 total = 0;
    int ret = Z_OK;
    while (ret == Z_OK) {
        z.next_out = out.data();
        z.avail_out = uInt(out.size());
        ret = inflate(&z, Z_NO_FLUSH);
        total += qint64(out.size() - z.avail_out);
    }
    inflateEnd(&z);
    return total;
}

qint64 residentKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts the peak resident size afresh (Linux: "5" to clear_refs resets VmHWM).
void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The least a scan must do with a file, on one core: inflate its first 1 KiB (or read it, when it
// is plain) and, only for a pose preset, read on to its end from the same stream.
qint64 readHeadAndPoses(const QString &path, std::vector<unsigned char> &in, std::vector<unsigned char> &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    constexpr qint64 kHead = 1024;
    auto isPose = [](const unsigned char *bytes, qint64 n) {
        QByteArray head(reinterpret_cast<const char *>(bytes), int(n));
        return head.toLower().contains("preset_pose");
    };
    qint64 got = file.read(reinterpret_cast<char *>(in.data()), qint64(in.size()));
    if (got < 2 || in[0] != 0x1f || in[1] != 0x8b) {
        if (got <= 0)
            return 0;
        if (!isPose(in.data(), std::min(got, kHead)))
            return std::min(got, kHead);
        qint64 total = got;
        while ((got = file.read(reinterpret_cast<char *>(in.data()), qint64(in.size()))) > 0)
            total += got;
        return total;
    }
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK)
        return 0;
    qint64 total = 0;
    bool head = true;
    int ret = Z_OK;
    z.next_in = in.data();
    z.avail_in = uInt(got);
    while (ret == Z_OK) {
        z.next_out = out.data();
        z.avail_out = uInt(head ? kHead - total : qint64(out.size()));
        ret = inflate(&z, Z_NO_FLUSH);
        total += qint64(head ? kHead - total : qint64(out.size())) - z.avail_out;
        if (head && (total >= kHead || ret != Z_OK)) {
            if (!isPose(out.data(), total))
                break;
            head = false;
        }
        if (ret == Z_OK && z.avail_in == 0) {
            got = file.read(reinterpret_cast<char *>(in.data()), qint64(in.size()));
            if (got <= 0)
                break;
            z.next_in = in.data();
            z.avail_in = uInt(got);
        }
    }
    inflateEnd(&z);
    return total;
}

void headFloor(benchmark::State &state, const QString &root)
{
    const std::vector<QString> files = presetFiles(root);
    std::vector<unsigned char> in(16384), out(1 << 20);
    qint64 bytes = 0;
    for (auto _ : state) {
        for (const QString &f : files)
            bytes += readHeadAndPoses(f, in, out);
    }
    state.counters["files"] = double(files.size());
    benchmark::DoNotOptimize(bytes);
}

void BM_HeadFloorInstalled(benchmark::State &state) { headFloor(state, installedLibrary(int(state.range(0)))); }

// The scan's own walk alone, on one thread.
void BM_WalkInstalled(benchmark::State &state)
{
    const QString root = installedLibrary(int(state.range(0)));
    int files = 0;
    for (auto _ : state) {
        files = 0;
        walkPresetFiles(root, [&](const WalkedFile &) { return ++files > 0; });
    }
    state.counters["files"] = files;
}

// The one-core status walk of the .duf files: find with their size and times.
void BM_FindStatFloorInstalled(benchmark::State &state)
{
    const QString root = installedLibrary(int(state.range(0)));
    for (auto _ : state) {
        QProcess find;
        find.setStandardOutputFile(QProcess::nullDevice());
        find.start(QStringLiteral("find"), {root, QStringLiteral("-name"), QStringLiteral("*.duf"), QStringLiteral("-printf"),
                                            QStringLiteral("%s %T@ %C@\\n")});
        if (!find.waitForFinished(600000) || find.exitCode() != 0) {
            state.SkipWithError("find failed");
            return;
        }
    }
}

void BM_ZlibFloorInflateTwice(benchmark::State &state)
{
    const std::vector<QString> files = presetFiles(library(int(state.range(0))));
    std::vector<unsigned char> out(1 << 20);
    qint64 bytes = 0;
    for (auto _ : state) {
        for (int twice = 0; twice < 2; ++twice)
            for (const QString &f : files)
                bytes += inflateFile(f, out);
    }
    state.counters["files"] = double(files.size());
    benchmark::DoNotOptimize(bytes);
}

void BM_WalkStatFloor(benchmark::State &state)
{
    const QString root = library(int(state.range(0)));
    int files = 0;
    for (auto _ : state) {
        files = 0;
        walkPresetFiles(root, [&](const WalkedFile &) { return ++files > 0; });
    }
    state.counters["files"] = files;
}

void BM_PythonPeer(benchmark::State &state)
{
    const QString root = library(int(state.range(0)));
    const QString script = QStringLiteral(TARNWICK_SOURCE_DIR "/bench/finder/peer_scan.py");
    QString answer;
    for (auto _ : state) {
        QProcess peer;
        peer.start(QStringLiteral("python3"), {script, root});
        if (!peer.waitForFinished(600000) || peer.exitCode() != 0) {
            state.SkipWithError("the Python peer failed");
            return;
        }
        answer = QString::fromUtf8(peer.readAllStandardOutput()).trimmed();
    }
    state.SetLabel(answer.toStdString());
}

void scanOnce(benchmark::State &state, bool withCache, const QString &root)
{
    Studio &s = studio();
    s.useLibrary(root);
    if (withCache) {
        s.forgetCache();
        scanPoseLibrary();  // makes the cache the measured scans start from
    }
    const qint64 before = residentKiB("VmRSS:");
    qint64 peak = 0;
    for (auto _ : state) {
        if (!withCache) {
            state.PauseTiming();
            s.forgetCache();
            resetPeakMemory();
            state.ResumeTiming();
        }
        scanPoseLibrary();
        DzDialogAnswers::clearLog();
        peak = std::max(peak, residentKiB("VmHWM:"));
    }
    const ScanStats stats = lastScanStats();
    state.counters["walked"] = stats.walked;
    state.counters["read"] = stats.read;
    state.counters["indexed"] = finderState().indexCount;
    state.counters["readMs"] = double(stats.readingNs) / 1e6;
    state.counters["measureMs"] = double(stats.measuringNs) / 1e6;
    state.counters["dupMs"] = double(stats.duplicatesNs) / 1e6;
    state.counters["mirrorMs"] = double(stats.mirrorsNs) / 1e6;
    state.counters["similarMs"] = double(stats.similarNs) / 1e6;
    state.counters["leftOut"] = stats.leftOut;
    if (!withCache)
        state.counters["peakOverBeforeMB"] = double(peak - before) / 1024.0;
    // What the plug-in keeps on disk beside the index for the next scan.
    state.counters["cacheMB"] = double(QFileInfo(finderPaths().scanCacheFile).size()) / (1024.0 * 1024.0);
}

void scanOnce(benchmark::State &state, bool withCache)
{
    scanOnce(state, withCache, library(int(state.range(0))));
}

// Installed content on the default threads: the first scan and the re-scan of it unchanged.
void BM_FirstScanInstalled(benchmark::State &state)
{
    state.counters["threads"] = scanThreads();
    scanOnce(state, false, installedLibrary(int(state.range(0))));
}
void BM_RescanInstalled(benchmark::State &state)
{
    state.counters["threads"] = scanThreads();
    scanOnce(state, true, installedLibrary(int(state.range(0))));
}
// Every one of many distinct poses offered, and the memory that takes.
void BM_FirstScanDistinct(benchmark::State &state)
{
    state.counters["threads"] = scanThreads();
    scanOnce(state, false, distinctLibrary(int(state.range(0))));
}

// A scan cancelled once its first poses are found, with every folder without presets still to
// walk: from the cancel seen to the scan's end.
void BM_CancelBeforeFolders(benchmark::State &state)
{
    Studio &s = studio();
    s.useLibrary(foldersLibrary(int(state.range(0))));
    setScanProgressPace(nullptr, 0);
    for (auto _ : state) {
        s.forgetCache();
        DzProgress::cancelAfter(2);  // the start, then the first pose found
        scanPoseLibrary();
        DzDialogAnswers::clearLog();
    }
    setScanProgressPace(nullptr, 250);
    state.counters["cancelToEndMs"] = double(lastScanStats().cancelToEndNs) / 1e6;
    state.counters["walked"] = lastScanStats().walked;
}

void BM_FirstScan(benchmark::State &state)
{
    setScanThreads(1);
    scanOnce(state, false);
    setScanThreads(0);
}

// The first scan with 1, 2, 4 and all reader threads (0 stands for the default: every CPU the
// process may run on).
void BM_FirstScanThreads(benchmark::State &state)
{
    setScanThreads(int(state.range(1)));
    state.counters["threads"] = scanThreads();
    scanOnce(state, false);
    setScanThreads(0);
}
void BM_Rescan(benchmark::State &state)
{
    setScanThreads(1);
    scanOnce(state, true);
    setScanThreads(0);
}

// The re-scan on all threads, for the first scan on all threads beside it.
void BM_RescanAllThreads(benchmark::State &state)
{
    state.counters["threads"] = scanThreads();
    scanOnce(state, true);
}

// The similar-pose search alone over the poses a scan of the library indexed, on 1, 4 and all
// threads (0).
void BM_SimilarSearch(benchmark::State &state)
{
    Studio &s = studio();
    s.useLibrary(library(int(state.range(0))));
    scanPoseLibrary();
    DzDialogAnswers::clearLog();
    std::vector<int> all(std::size_t(finderState().indexCount));
    std::iota(all.begin(), all.end(), 0);
    const int threads = state.range(1) > 0 ? int(state.range(1)) : scanThreads();
    std::ptrdiff_t kept = 0;
    for (auto _ : state) {
        const std::vector<char> keep = keptAfterEarlierMatches(all, similarPoseSearch(), threads, [](int) { return true; });
        kept = std::count(keep.begin(), keep.end(), 1);
    }
    state.counters["entries"] = double(all.size());
    state.counters["threads"] = threads;
    state.counters["kept"] = double(kept);
}

// A scan of 20,000 poses with all reader threads, cancelled while it reads: the time from the
// cancel seen to the last reader thread ended.
void BM_CancelWhileReading(benchmark::State &state)
{
    Studio &s = studio();
    s.useLibrary(library(20000));
    for (auto _ : state) {
        s.forgetCache();
        DzProgress::cancelAfter(3);  // the start, then two progress updates a quarter second apart
        scanPoseLibrary();
        DzDialogAnswers::clearLog();
    }
    state.counters["cancelToStoppedMs"] = double(lastScanStats().cancelToStoppedNs) / 1e6;
    state.counters["walked"] = lastScanStats().walked;
}

// One pose applied to the figure with the whole-figure reset, file after file of the library,
// beside inflating the same files alone.
void BM_ApplyPose(benchmark::State &state)
{
    const std::vector<QString> files = presetFiles(library(1000));
    studio();
    std::size_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(applyPosePreset(files[k++ % files.size()], true));
}

void BM_InflateOnePose(benchmark::State &state)
{
    const std::vector<QString> files = presetFiles(library(1000));
    std::vector<unsigned char> out(1 << 20);
    std::size_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(inflateFile(files[k++ % files.size()], out));
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (int poses : {1000, 2000, 5000, 20000})
        b->Arg(poses);
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_ZlibFloorInflateTwice)->Apply(sizes);
BENCHMARK(BM_PythonPeer)->Apply(sizes);
BENCHMARK(BM_FirstScan)->Apply(sizes);
BENCHMARK(BM_Rescan)->Apply(sizes);
BENCHMARK(BM_RescanAllThreads)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()
    ->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstScanThreads)
    ->ArgsProduct({{1000, 2000, 5000, 20000}, {1, 2, 4, 0}})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WalkStatFloor)->Apply(sizes);
// Installed content (the count is the poses'; twenty other presets each), 100,000 distinct poses
// and 150,000 folders without presets.
void installedSizes(benchmark::internal::Benchmark *b)
{
    b->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1)
        ->Repetitions(3)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_HeadFloorInstalled)->Apply(installedSizes);
BENCHMARK(BM_FindStatFloorInstalled)->Apply(installedSizes);
BENCHMARK(BM_WalkInstalled)->Apply(installedSizes);
BENCHMARK(BM_FirstScanInstalled)->Apply(installedSizes);
BENCHMARK(BM_RescanInstalled)->Apply(installedSizes);
BENCHMARK(BM_FirstScanDistinct)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)
    ->Repetitions(1);
BENCHMARK(BM_CancelBeforeFolders)->Arg(1500)->Arg(150000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_SimilarSearch)
    ->ArgsProduct({{1000, 2000, 20000}, {1, 4, 0}})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_CancelWhileReading)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ApplyPose)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_InflateOnePose)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--write-library") == 0) {
        const QByteArray kind = argc == 5 ? QByteArray(argv[4]) : QByteArray("poses");
        if (kind == "folders") {
            writeFoldersLibrary(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
            return 0;
        }
        PoseLibraryPlan plan = planFor(std::atoi(argv[3]));
        plan.otherPresetsPerPose = kind == "installed" ? kOtherPresetsPerPose : 0;
        plan.distinct = kind == "distinct";
        plan.oddFiles = kind != "distinct";
        const int files = writePoseLibrary(QString::fromLocal8Bit(argv[2]), studio().figure, plan);
        std::printf("%d files\n", files);
        return files > 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

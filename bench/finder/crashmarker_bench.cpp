// The crash marker set and cleared around one applied pose, as every browse step does: written
// whole through a rename without a disk sync, against its peer, the same write with the sync.

#include "finder/store/crashmarker.h"
#include "presets/safewrite.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tarnwick;

namespace {

void BM_CrashMarkerSetAndCleared(benchmark::State &state)
{
    QTemporaryDir temp;
    crashMarker() = CrashMarker{temp.path(), temp.path() + QStringLiteral("/crashed_0badf00d.dat")};
    for (auto _ : state) {
        setCrashMarker();
        clearCrashMarker();
    }
    crashMarker() = CrashMarker();
}
BENCHMARK(BM_CrashMarkerSetAndCleared)->Unit(benchmark::kMicrosecond);

// The peer: the marker's four bytes written with the disk sync every data file gets.
void BM_CrashMarkerSyncedPeer(benchmark::State &state)
{
    QTemporaryDir temp;
    const QString path = temp.path() + QStringLiteral("/crashed_0badf00d.dat");
    const QByteArray bytes("\x4d\0\0\0", 4);
    for (auto _ : state) {
        writeFileSafely(path, bytes, SafeWriteRule::AnyFile, SafeWriteSync::ToDisk);
        QFile::remove(path);
    }
}
BENCHMARK(BM_CrashMarkerSyncedPeer)->Unit(benchmark::kMicrosecond);

} // namespace

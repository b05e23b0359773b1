// The name tests run once per bone or control in every tool's loop: one pass over all 170 bones
// (or all controls of a kind) per iteration.

#include "figure/bonetables.h"
#include "figure/nametests.h"

#include <benchmark/benchmark.h>

using namespace tarnwick;

namespace {

void BM_FaceBoneTestAllBones(benchmark::State &state)
{
    buildFigureTables();
    for (auto _ : state) {
        int n = 0;
        for (const QString &name : boneNames())
            n += isFaceBoneName(name) ? 1 : 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_FaceBoneTestAllBones);

// Names outside the tables take the substring search.
void BM_FaceBoneTestUnknownNames(benchmark::State &state)
{
    buildFigureTables();
    QStringList names;
    for (const QString &name : boneNames())
        names.append(name + QLatin1String("_fitted"));
    for (auto _ : state) {
        int n = 0;
        for (const QString &name : names)
            n += isFaceBoneName(name) ? 1 : 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_FaceBoneTestUnknownNames);

void BM_ControlAffectsBoneAllPairs(benchmark::State &state)
{
    buildFigureTables();
    const QStringList &controls = controlNames(FigureKind::Genesis8);
    for (auto _ : state) {
        int n = 0;
        for (int slot = 0; slot < kBoneSlots; ++slot)
            for (const QString &control : controls)
                n += controlAffectsBone(control, slot, FigureKind::Genesis8) ? 1 : 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ControlAffectsBoneAllPairs);

void BM_ExpressionTestAllControls(benchmark::State &state)
{
    buildFigureTables();
    const QStringList &controls = controlNames(FigureKind::Genesis8);
    for (auto _ : state) {
        int n = 0;
        for (const QString &control : controls)
            n += isExpressionControlName(control, FigureKind::Genesis8) ? 1 : 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ExpressionTestAllControls);

} // namespace

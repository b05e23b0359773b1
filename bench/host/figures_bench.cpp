// Building the built-in figures: the studio and many tests create them, so a figure must come up
// in well under 20 ms. The data files are read on first use; these runs measure the building.
#include <dzfigurefactory.h>
#include <dzskeleton.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void createFigure(benchmark::State &state, const char *name)
{
    dzInitCore();
    delete DzFigureFactory::create(QLatin1String(name)); // reads the data files
    for (auto _ : state) {
        std::unique_ptr<DzNode> figure(DzFigureFactory::create(QLatin1String(name)));
        benchmark::DoNotOptimize(figure.get());
    }
}

// The first figure of a session also reads and parses its data files.
void firstFigure(benchmark::State &state)
{
    dzInitCore();
    for (auto _ : state) {
        DzFigureFactory::setDataFolder(QString()); // forgets what was read
        std::unique_ptr<DzNode> figure(DzFigureFactory::create(QStringLiteral("Genesis8Female")));
        benchmark::DoNotOptimize(figure.get());
    }
}

BENCHMARK_CAPTURE(createFigure, Genesis8Female, "Genesis8Female")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(createFigure, Genesis8_1Male, "Genesis8_1Male")->Unit(benchmark::kMillisecond);
BENCHMARK(firstFigure)->Unit(benchmark::kMillisecond);

} // namespace

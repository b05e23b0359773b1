// The pose sheet over a full pose index of 65,536 entries, beside the browse page's paint of
// paint_bench.cpp in the same run: opening the sheet (first draw), scrolling one page (each draw
// of previews not drawn before), and typing one character of the name filter (the rows narrowed
// and drawn), at the size the studio docks the sheet and at a large square; then ordering the
// whole index by likeness, and scrolling it from top to bottom with a product picture on every
// card, for the memory the pictures take.

#include "bench/common/benchapp.h"
#include "finder/geometry/categories.h"
#include "finder/geometry/poselikeness.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/sheet/dztarnwicksheetpane.h"
#include "pane/sheet/sheetpictures.h"
#include "pane/sheet/sheetstate.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

using namespace tarnwick;

namespace {

// Entries of a full index of the size it had before it could grow, so the figures stay comparable.
constexpr int kEntries = 65536;

// A full index: 512 products of 128 poses, half of them male, each with its own signature.
void fillFullIndex()
{
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    allocateFinderTables();
    FinderState &f = finderState();
    std::mt19937 random(1234);
    std::normal_distribution<double> turn(0.0, 0.5);
    const char *const names[] = {"Sit", "Stand", "Lie", "Kneel", "Walk", "Dance", "Reach", "Lean"};
    reserveIndexEntries(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        PoseIndexEntry &e = f.entries[size_t(i)];
        e.path = QStringLiteral("/library/People/Genesis 8 Female/Poses/Product %1/%2 %3.duf")
                     .arg(i / 128, 3, 10, QLatin1Char('0'))
                     .arg(QLatin1String(names[i % 8]))
                     .arg(i % 128, 3, 10, QLatin1Char('0'));
        e.key = 100000 + i;
        e.kind = (i % 2) ? kMalePoseKind : kFemalePoseKind;
        for (DzQuat &q : e.signature)
            q = DzQuat(turn(random), turn(random), turn(random), 1.0).normalized();
        e.signatureValid = true;
    }
    f.indexCount = kEntries;
    // All Poses: the category compares no body part.
    initPoseGeometry();
    setCategory(0, nullptr, 0);
    browseState().currentCategory = 0;
    tarnwickSettings().browsePosition = 0;
}

std::unique_ptr<DzTarnwickSheetPane> openSheet(int W, int H)
{
    auto sheet = std::make_unique<DzTarnwickSheetPane>();
    sheet->resize(W, H);
    sheet->show();
    sheet->followBrowseChanges();
    return sheet;
}

void draw(QWidget &widget, QImage &target)
{
    widget.render(&target);
    benchmark::DoNotOptimize(target.constBits());
}

QListView &listOf(DzTarnwickSheetPane &sheet) { return *sheet.findChild<QListView *>(); }

void BM_SheetOpen(benchmark::State &state)
{
    benchApplication();
    fillFullIndex();
    const int W = int(state.range(0)), H = int(state.range(1));
    QImage target(W, H, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        std::unique_ptr<DzTarnwickSheetPane> sheet = openSheet(W, H);
        draw(*sheet, target);
        state.PauseTiming();
        sheet.reset();  // drops the labels and previews: every opening starts cold
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SheetOpen)->Args({820, 330})->Args({1000, 1000})->Unit(benchmark::kMillisecond);

void BM_SheetScrollPage(benchmark::State &state)
{
    benchApplication();
    fillFullIndex();
    const int W = int(state.range(0)), H = int(state.range(1));
    std::unique_ptr<DzTarnwickSheetPane> sheet = openSheet(W, H);
    QListView &list = listOf(*sheet);
    QImage target(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    draw(*list.viewport(), target);
    QScrollBar *bar = list.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->pageStep() > bar->maximum() ? 0 : bar->value() + bar->pageStep());
        draw(*list.viewport(), target);
    }
}
BENCHMARK(BM_SheetScrollPage)->Args({820, 330})->Args({1000, 1000})->Unit(benchmark::kMillisecond);

// One character typed into an empty filter: every one of the 65,536 labels is tested, the rows
// are replaced and drawn. The labels were made once before (the sheet makes them while idle).
void BM_SheetFilterOneCharacter(benchmark::State &state)
{
    benchApplication();
    fillFullIndex();
    const int W = int(state.range(0)), H = int(state.range(1));
    std::unique_ptr<DzTarnwickSheetPane> sheet = openSheet(W, H);
    makeSheetLabels(0, kEntries);
    QLineEdit &field = *sheet->findChild<QLineEdit *>();
    QImage target(W, H, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        field.setText(QStringLiteral("a"));
        draw(*sheet, target);
        state.PauseTiming();
        field.setText(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SheetFilterOneCharacter)->Args({820, 330})->Args({1000, 1000})->Unit(benchmark::kMillisecond);

// The labels of the whole index made from nothing, as the sheet makes them while idle (2,048 a
// turn of the event loop) so that the first character typed finds them made.
void BM_SheetLabelsOfFullIndex(benchmark::State &state)
{
    benchApplication();
    fillFullIndex();
    for (auto _ : state) {
        releaseSheetCaches();
        benchmark::DoNotOptimize(makeSheetLabels(0, kEntries));
    }
}
BENCHMARK(BM_SheetLabelsOfFullIndex)->Unit(benchmark::kMillisecond);

// The sheet ordered by likeness to one pose over all ten parts (no category compares fewer):
// every entry's distance from its signature and the sort, for 65,536 entries; the peer is the
// sort alone of the same number of (distance, place) pairs, from distances worked out before.
void BM_SheetOrderByLikeness(benchmark::State &state)
{
    benchApplication();
    fillFullIndex();
    std::vector<int> positions(static_cast<size_t>(kEntries));
    for (int i = 0; i < kEntries; ++i)
        positions[size_t(i)] = i;
    PoseParts all;
    all.fill(true);
    const LikenessReference reference = likenessReference(finderState().entries[12345].signature, all);
    for (auto _ : state)
        benchmark::DoNotOptimize(orderByLikeness(positions, reference).data());
}
BENCHMARK(BM_SheetOrderByLikeness)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SheetOrderPeerSortOnly(benchmark::State &state)
{
    benchApplication();
    fillFullIndex();
    PoseParts all;
    all.fill(true);
    const LikenessReference reference = likenessReference(finderState().entries[12345].signature, all);
    std::vector<std::pair<float, int>> distances(static_cast<size_t>(kEntries));
    for (int i = 0; i < kEntries; ++i)
        distances[size_t(i)] = {likenessDistance(reference, finderState().entries[size_t(i)].signature), i};
    for (auto _ : state) {
        std::vector<std::pair<float, int>> sorted = distances;
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_SheetOrderPeerSortOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every card of an index of 4,096 or 65,536 entries brought into view once, top to bottom a page
// at a time, when every preset has a product picture beside it (links to one small PNG, each its
// own file name): the time of the whole scroll and, as counters, the most the picture cache held
// and the state kept per entry. The cache's budget bounds the first whatever the library's size.
void BM_SheetScrollPicturesTopToBottom(benchmark::State &state)
{
    benchApplication();
    fillFullIndex();
    FinderState &f = finderState();
    const int entries = int(state.range(0));
    f.indexCount = entries;
    QTemporaryDir folder;
    const QString picture = folder.path() + QStringLiteral("/thumbnail.png");
    QImage thumbnail(64, 64, QImage::Format_RGB32);
    thumbnail.fill(QColor(180, 120, 90));
    thumbnail.save(picture, "PNG");
    std::vector<QString> paths(static_cast<size_t>(kEntries));
    for (int i = 0; i < entries; ++i) {
        paths[size_t(i)] = f.entries[size_t(i)].path;
        const QString preset = folder.path() + QStringLiteral("/pose%1.duf").arg(i);
        QFile::link(picture, productPicturePath(preset));
        f.entries[size_t(i)].path = preset;
    }
    noteIndexChanged();
    releaseSheetCaches();

    std::unique_ptr<DzTarnwickSheetPane> sheet = openSheet(1000, 1000);
    QListView &list = listOf(*sheet);
    QImage target(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar *bar = list.verticalScrollBar();
    qint64 most = 0, pages = 0;
    for (auto _ : state) {
        bar->setValue(0);
        do {
            draw(*list.viewport(), target);
            most = std::max<qint64>(most, sheetState().pictures.cards.totalCost());
            ++pages;
            bar->setValue(bar->value() + bar->pageStep());
        } while (bar->value() < bar->maximum());
        draw(*list.viewport(), target);
    }
    state.counters["pages"] = double(pages) / double(state.iterations());
    state.counters["cache_MiB_most"] = double(most) * 4.0 / (1024.0 * 1024.0);
    state.counters["cache_MiB_budget"] = double(kPictureCacheCost) * 4.0 / (1024.0 * 1024.0);
    state.counters["state_KiB"] = double(sheetState().pictures.states.size()) / 1024.0;

    sheet.reset();
    for (int i = 0; i < entries; ++i)
        f.entries[size_t(i)].path = paths[size_t(i)];
    f.indexCount = kEntries;
    noteIndexChanged();
    releaseSheetCaches();
}
BENCHMARK(BM_SheetScrollPicturesTopToBottom)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// One paint of the browse page (category 8, with hot-spots, a current pose and a help text) into
// a pane-sized picture, at the layout's own size and at the largest size the artwork is made for.

#include "bench/common/benchapp.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/panepainter.h"
#include "pane/panestate.h"
#include "pane/pictures.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

using namespace tarnwick;

namespace {

void setUpBrowsePage()
{
    benchApplication();
    loadPanePictures();
    allocateFinderTables();
    FinderState &f = finderState();
    f.entries[0].path = QStringLiteral("/c/data/KWEN/poses/003/027F1a.duf");
    f.entries[0].kind = kFemalePoseKind;
    f.indexCount = 1;
    tarnwickSettings().browsePosition = 0;
    browseState().currentCategory = 8;
    browseState().matchCount = 12;
    browseState().currentMatch = 7;
    paneState().toolTipText = QStringLiteral("Apply Next Pose\r\nRight-click to skip to next\r\nproduct. Mid-click for last");
}

void BM_PaintBrowsePage(benchmark::State &state)
{
    setUpBrowsePage();
    const int W = int(state.range(0)), H = int(state.range(1));
    QImage target(W, H, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&target);
        paintPane(p, W, H);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PaintBrowsePage)->Args({512, 1024})->Args({1000, 2000})->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Draws the pane from shared state and produces the texts that go with it. paintPane lays down the
 * background, the header and the buttons of the page, then the status line and the strip text on
 * top. Buttons are pieces of one atlas picture, placed by regionRect, so they grow under the
 * pointer just as their hit areas do. Painting also writes to paneState(): drawHeader records
 * bannerLoaded and paintPane records statusLine.
 */
#include "pane/panepainter.h"

#include "finder/browse/browsematches.h"
#include "finder/browse/poselabel.h"
#include "finder/store/browsestate.h"
#include "finder/store/finderstate.h"
#include "finder/store/geometrystate.h"
#include "finder/store/tarnwicksettings.h"
#include "pane/atlassources.h"
#include "pane/fittedtext.h"
#include "pane/infobanner.h"
#include "pane/layout.h"
#include "pane/panestate.h"

#include <QPainter>
#include <QWidget>

namespace tarnwick {

namespace {

const QColor kInk(192, 192, 192);
const QColor kVersionInk(128, 128, 128);

// Without an atlas, or with a null source rectangle, nothing is drawn, and the background shows
// through.
void drawAtlas(QPainter &p, const QRectF &target, const QRectF &source)
{
    const QImage &atlas = paneState().atlas;
    if (!atlas.isNull() && !source.isNull())
        p.drawImage(target, atlas, source);
}

void drawRegion(QPainter &p, int region, int W, int H)
{
    const QRect target = regionRect(region, W, H);
    if (!target.isNull())
        drawAtlas(p, target, atlasSource(region));
}

// The flag is cleared first and set only after the banner is drawn, so it describes this paint and
// not an earlier one. The banner is loaded again on each paint while it is due; if loading fails,
// the logo takes its place.
void drawHeader(QPainter &p, int W, int H)
{
    PaneState &s = paneState();
    s.bannerLoaded = false;
    if (!tarnwickSettings().doNotNotifyUpdates && s.infoBannerPhase) {
        QImage banner;
        if (loadInfoBanner(banner)) {
            p.drawImage(QRectF(layoutToPixels({0, 0, 512, 202}, W, H)), banner);
            s.bannerLoaded = true;
        }
    }
    if (!s.bannerLoaded) {
        // Kept in floating point instead of going through layoutToPixels, so it is not truncated.
        // At H = 512 the logo starts at 15 and is 74 high.
        const QRectF logo(0, 30.0 / 1024.0 * H, W, 148.0 / 1024.0 * H);
        drawAtlas(p, logo, logoSource());
    }
}

void drawMainPage(QPainter &p, int W, int H)
{
    for (int region = Region::ReferencePose; region <= Region::PluginSettings; ++region)
        drawRegion(p, region, W, H);
    p.setPen(kVersionInk);
    drawFittedText(p, layoutToPixels({24, 974, 460, 24}, W, H), Qt::AlignCenter, 0.9f,
                   QStringLiteral("Tarnwick v") + versionText());
    // The painter is shared with paintPane, which still has the status line and strip text to
    // draw, so the normal ink must be restored.
    p.setPen(kInk);
}

void drawPicker(QPainter &p, int W, int H)
{
    for (int region = Region::CategoryAllPoses; region <= Region::CategorySimilar; ++region)
        drawRegion(p, region, W, H);
    drawRegion(p, Region::Back, W, H);
}

void drawBrowsePage(QPainter &p, int W, int H)
{
    const bool current = hasCurrentPose();
    if (current)
        drawFittedText(p, layoutToPixels({106, 724, 400, 30}, W, H), Qt::AlignLeft | Qt::AlignVCenter, 0.9f,
                       currentPoseLabel());
    // The loop may run over numbers without a rectangle, since drawRegion skips a null target. The
    // product folder button appears only with a current pose.
    for (int region = Region::ApplyPreviousPose; region <= Region::IncludeCustom; ++region) {
        if (region != Region::ProductFolder || current)
            drawRegion(p, region, W, H);
    }
    const int category = browseState().currentCategory;
    // The picture must come before the hot-spots, which lie on top of it and would otherwise be
    // covered.
    drawAtlas(p, layoutToPixels({162, 400, 190, 190}, W, H), categoryPictureSource(category));
    if (category == kCategorySimilar) {
        for (int spot = 0; spot < kHotSpots; ++spot)
            drawAtlas(p, hotSpotRect(spot, W, H, false), hotSpotSource(spot));
    }
}

} // namespace

// Both bounds are needed for the indexing in currentPoseLabel: indexCount is kept apart from
// entries, so the position must lie below each of them.
bool hasCurrentPose()
{
    const int i = tarnwickSettings().browsePosition;
    const FinderState &f = finderState();
    return i >= 0 && i < f.indexCount && i < int(f.entries.size());
}

QString currentPoseLabel()
{
    if (!hasCurrentPose())
        return QString();
    const PoseIndexEntry &e = finderState().entries[std::size_t(tarnwickSettings().browsePosition)];
    return poseLabel(e.path, e.kind);
}

// Without a current pose the line reports no matches, whatever the counter says. A negative
// currentMatch gives the total alone. Otherwise, match 3 of 12 reads "POSE 3 of 12" in category 0
// and "MATCHING POSE 3 of 12" in the others.
QString statusLineText()
{
    const BrowseState &b = browseState();
    if (b.currentCategory < 0)
        return QString();
    // Counted now, from the kept match results, so the line is true after every change of the
    // filters, the ranks or the position, not only after the last counting walk.
    const BrowseCounter c = browseCounter();
    if (!hasCurrentPose() || c.matchCount < 1)
        return QStringLiteral("NO MATCHING POSES FOUND");
    if (c.currentMatch < 0)
        return QStringLiteral("MATCHING POSES FOUND: %1").arg(c.matchCount);
    return (b.currentCategory == 0 ? QStringLiteral("POSE %1 of %2") : QStringLiteral("MATCHING POSE %1 of %2"))
        .arg(c.currentMatch)
        .arg(c.matchCount);
}

void paintPane(QPainter &p, int W, int H)
{
    PaneState &s = paneState();
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const PanePage page = currentPage();
    const QImage &background = page == PanePage::Browse ? s.backgroundB : s.backgroundA;
    if (!background.isNull())
        p.drawImage(QRect(0, 0, W, H), background);
    p.setPen(kInk);
    drawHeader(p, W, H);
    s.statusLine = statusLineText();
    switch (page) {
    case PanePage::Main: drawMainPage(p, W, H); break;
    case PanePage::Picker: drawPicker(p, W, H); break;
    case PanePage::Browse: drawBrowsePage(p, W, H); break;
    }
    drawFittedText(p, layoutToPixels({25, 213, 462, 24}, W, H), Qt::AlignCenter, 0.9f, s.statusLine);
    drawFittedText(p, regionRect(Region::InfoStrip, W, H), Qt::AlignCenter, 1.0f, s.toolTipText);
}

// Works out the status line anew instead of reading paneState().statusLine, because repaintPane
// calls this before the paint that refreshes that field.
void publishAccessibleTexts(QWidget &pane)
{
    const QString description = paneState().toolTipText;
    const QString name = statusLineText();
    if (pane.accessibleDescription() != description)
        pane.setAccessibleDescription(description);
    if (pane.accessibleName() != name)
        pane.setAccessibleName(name);
}

} // namespace tarnwick

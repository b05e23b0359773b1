/*
 * Paints a rank's picture, cut from the pane's button atlas, onto a card and builds the rank's
 * wording for tool-tips. Painting first maps the rank to a cell of the atlas row, then scales a
 * fixed rectangle of that cell into the caller's box. The functions keep no state; the painter's
 * own state is put back afterwards.
 */
#include "pane/sheet/sheetmarks.h"

#include "finder/store/poseranks.h"
#include "pane/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>

namespace tarnwick {

namespace {

// The picture part of a rank cell of the atlas's rank row (its label left out): the cells of
// Favorite, Hidden and custom start at x 614, 716 and 819 of the row at y 512.
constexpr double kRankRowTop = 512.0;
constexpr double kPictureInsetX = 10.0, kPictureInsetY = 3.0, kPictureWidth = 82.0, kPictureHeight = 70.0;

double rankCellLeft(int rank)
{
    switch (rank) {
    case kRankFavorite: return 614.0;
    case kRankHidden: return 716.0;
    case kRankCustomPose: return 819.0;
    default: return -1.0;
    }
}

} // namespace

void paintSheetRankMark(QPainter &p, const QRectF &box, int rank)
{
    const double left = rankCellLeft(rank);
    const QImage atlas = paneAtlas();
    // A negative left means the rank has no cell. An empty box is refused here too, so the scale
    // below is above zero.
    if (left < 0.0 || box.isEmpty() || atlas.isNull())
        return;
    const QRectF source(left + kPictureInsetX, kRankRowTop + kPictureInsetY, kPictureWidth, kPictureHeight);
    // The smaller ratio wins: a box 41 wide and 70 high gives min(0.5, 1.0), so the picture is 41
    // by 35, centred with 17.5 free above and below.
    const double scale = std::min(box.width() / source.width(), box.height() / source.height());
    QRectF target(0, 0, source.width() * scale, source.height() * scale);
    target.moveCenter(box.center());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainterPath badge;
    const double corner = target.height() * 0.22;
    badge.addRoundedRect(target, corner, corner);
    // Intersecting narrows a clip the caller has set instead of replacing it.
    p.setClipPath(badge, Qt::IntersectClip);
    p.drawImage(target, atlas, source);
    p.restore();
}

QString sheetRankName(int rank)
{
    switch (rank) {
    case kRankFavorite: return QStringLiteral("Favorite");
    case kRankHidden: return QStringLiteral("Hidden");
    case kRankCustomPose: return QStringLiteral("Custom library pose");
    default: return QStringLiteral("Unranked");
    }
}

QString sheetCardToolTip(const QString &label, const QString &path, int rank)
{
    const QString ranking = rank == kRankCustomPose
                                ? QStringLiteral("A custom library pose: it has no rank to change.")
                                : QStringLiteral("Rank: %1. Right-click (or the menu key) to rank it Unranked, "
                                                 "Favorite or Hidden.")
                                      .arg(sheetRankName(rank));
    // Label and path are joined with + and do not pass through arg, so a %1 in a file name stays
    // as written.
    return label + QLatin1Char('\n') + path + QLatin1Char('\n')
           + QStringLiteral("Click (or Enter) to apply it to the figure.") + QLatin1Char('\n') + ranking;
}

} // namespace tarnwick

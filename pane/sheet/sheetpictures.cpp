/*
 * Chooses and builds what a card shows: the picture beside the preset, or the drawn preview. A
 * position's picture state starts unknown, is settled by a file check the first time its card is
 * asked for, and drops to unusable if reading fails. Finished picture cards go into a cache keyed
 * by what they show, not by position, so they stay valid when the index is rebuilt, while the
 * states are reset. Callers check the position before asking for its state, which is fetched
 * unchecked.
 */
#include "pane/sheet/sheetpictures.h"

#include "finder/store/finderstate.h"
#include "pane/sheet/sheetoptions.h"
#include "pane/sheet/sheetpreview.h"
#include "pane/sheet/sheetstate.h"
#include "presets/regularfile.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace tarnwick {

namespace {

bool inIndex(int position)
{
    const FinderState &f = finderState();
    return position >= 0 && position < f.indexCount && position < int(f.entries.size());
}

// What is known of position's picture, forgotten whenever the index's entries change.
PictureState &stateOf(int position)
{
    SheetPictures &s = sheetState().pictures;
    const FinderState &f = finderState();
    // A reset makes all positions unknown again, so a picture once found unusable gets another
    // try. It also refills the vector, so a reference returned earlier must not be kept across it.
    if (s.generation != f.indexGeneration || s.states.size() != size_t(f.indexCount)) {
        s.generation = f.indexGeneration;
        s.states.assign(size_t(f.indexCount), PictureState::Unknown);
    }
    return s.states[size_t(position)];
}

quint64 cardKey(const QString &path, qint32 kind, int rank, const QSize &size, qreal dpr)
{
    // The separators keep numbers apart: without them kind 1 with rank 12 and kind 11 with rank 2
    // would both read 112.
    const quint64 low = qHash(path, 0x5eed) ^ qHash(QString::number(kind) + QLatin1Char(',') + QString::number(rank)
                                                     + QLatin1Char(',') + QString::number(size.width())
                                                     + QLatin1Char('x') + QString::number(size.height())
                                                     + QLatin1Char('@') + QString::number(dpr), 0x7a3c);
    const quint64 high = qHash(path, 0x1d2e);
    // A second path hash with another seed fills the upper 32 bits, making it far less likely that
    // two paths share a key.
    return (high << 32) ^ low;
}

// The card: the empty card, the picture centred in it within a small margin (which keeps it
// inside the card's rounded corners), then the marks.
QPixmap pictureCard(QImage picture, const QSize &size, qreal dpr, qint32 kind, int rank, double margin)
{
    picture.setDevicePixelRatio(dpr);
    QPixmap card(size * dpr);
    card.setDevicePixelRatio(dpr);
    card.fill(Qt::transparent);
    QPainter p(&card);
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    paintPreviewCard(p, rect);
    const QRectF area = rect.adjusted(margin, margin, -margin, -margin);
    // Back to logical units: 214 pixels at ratio 2 take 107 units, so the picture is drawn pixel
    // for pixel without a second scaling.
    const QSizeF shown = QSizeF(picture.size()) / dpr;
    const QRectF target(area.center() - QPointF(shown.width() / 2.0, shown.height() / 2.0), shown);
    p.drawImage(target.topLeft(), picture);
    paintPreviewMarks(p, rect, kind, rank);
    p.end();
    return card;
}

} // namespace

QString productPicturePath(const QString &presetPath)
{
    if (!presetPath.endsWith(QLatin1String(".duf"), Qt::CaseInsensitive))
        return QString();
    // Cuts the four characters of the ending, so "a.DUF" gives "a.png".
    return presetPath.left(presetPath.size() - 4) + QLatin1String(".png");
}

QImage readProductPicture(const QString &path, const QSize &fit)
{
    if (path.isEmpty() || fit.isEmpty())
        return QImage();
    // Through the plug-in's own file access: a name with bytes the host cannot decode still
    // opens, and a FIFO or device behind the name is never read.
    QFile file;
    if (!openRegularFile(file, path))
        return QImage();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    // Tested before decoding, so an oversized picture costs no pixel memory. A format that cannot
    // tell its size beforehand is refused too.
    if (!full.isValid() || full.isEmpty() || full.width() > kLargestPictureSide
        || full.height() > kLargestPictureSide)
        return QImage();
    // Small pictures are enlarged as well. A 2000 by 4 picture fitted to 107 by 107 would get
    // height 0, which expandedTo raises to 1.
    const QSize scaled = full.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    reader.setScaledSize(scaled);
    QImage picture = reader.read();
    if (picture.isNull() || picture.size() != scaled)
        return QImage();
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap sheetCard(int position, int rank, const QSize &size, qreal dpr)
{
    if (!inIndex(position) || size.isEmpty())
        return QPixmap();
    PictureState &state = stateOf(position);
    if (state == PictureState::Unknown) {
        const QString picture = productPicturePath(finderState().entries[size_t(position)].path);
        // Only the file's presence is checked here; whether it decodes shows when it is read
        // below.
        state = !picture.isEmpty() && isRegularFile(picture) ? PictureState::Found : PictureState::None;
    }
    if (state != PictureState::Found || sheetOptions().drawnOnly)
        return sheetPreview(position, rank, size, dpr);

    const PoseIndexEntry &e = finderState().entries[size_t(position)];
    SheetPictures &s = sheetState().pictures;
    const quint64 key = cardKey(e.path, e.kind, rank, size, dpr);
    if (const QPixmap *kept = s.cards.object(key))
        return *kept;
    const double margin = size.width() * 0.04;
    // A 116 unit card has a margin of 4.64, leaving 106.72, rounded to 107; at ratio 2 the picture
    // is read to fit 214 pixels.
    const QSize fit = (QSizeF(size) - QSizeF(2 * margin, 2 * margin)).toSize() * dpr;
    const QImage picture = readProductPicture(productPicturePath(e.path), fit);
    if (picture.isNull()) {
        // state refers into the stored vector, so this lasts and the bad file is not opened again
        // at each paint.
        state = PictureState::Unusable;
        return sheetPreview(position, rank, size, dpr);
    }
    const QPixmap card = pictureCard(picture, size, dpr, e.kind, rank, margin);
    // The cache owns the new pixmap and may delete it at once if it exceeds the budget, so the
    // local card is returned. A 116 by 116 card costs 13456 at ratio 1 and 53824 at ratio 2.
    s.cards.insert(key, new QPixmap(card), qMax(1, card.width() * card.height()));
    return card;
}

bool cardShowsPicture(int position)
{
    return inIndex(position) && !sheetOptions().drawnOnly && stateOf(position) == PictureState::Found;
}

void releaseSheetPictures()
{
    SheetPictures &s = sheetState().pictures;
    s.cards.clear();
    s.states.clear();
    s.states.shrink_to_fit();
    // The emptied states alone make stateOf rebuild, since their size no longer matches a filled
    // index, whatever its generation.
    s.generation = 0;
}

} // namespace tarnwick

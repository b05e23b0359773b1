#pragma once

// The product's own pictures on the pose sheet's cards. Installed pose products often ship a
// thumbnail beside each preset, named like it with ".png" in place of ".duf"; a card shows that
// picture (with the sex and rank marks) in place of the drawn preview. Pictures are read only when
// a card is painted, that is when it comes into view, scaled to the card as they are read, and kept
// in a cache with a fixed budget: whatever the library's size, the sheet holds at most
// kPictureCacheCost device pixels of pictures, one byte of state per index position, and while
// reading one picture at most kLargestPictureSide squared pixels more. A picture that cannot be
// read, is empty or is larger than that falls back to the drawn preview, as does every card while
// "Drawn previews only" is on.

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

namespace tarnwick {

// Pictures kept, counted in device pixels: 4 Mi pixels, 16 MiB of 32-bit pixels, some 300 cards
// of 116 x 116.
constexpr int kPictureCacheCost = 4 * 1024 * 1024;
// A picture wider or taller than this is not a thumbnail: it is not read.
constexpr int kLargestPictureSide = 2048;

// What is known of an index position's picture.
enum class PictureState : quint8 { Unknown, None, Found, Unusable };

struct SheetPictures {
    quint64 generation = 0;             // the index generation the states belong to
    std::vector<PictureState> states;   // by index position
    QCache<quint64, QPixmap> cards{kPictureCacheCost};  // whole cards, by what they show
};

// The picture beside a preset: its path with the ".duf" ending (in any letter case) as ".png";
// empty for a path without that ending.
QString productPicturePath(const QString &presetPath);
// The picture at path scaled as it is read to fit within fit (keeping its shape); a null image for
// a missing or unreadable file, an empty picture, one larger than kLargestPictureSide a side, or
// an empty fit.
QImage readProductPicture(const QString &path, const QSize &fit);

// The card of index position with rank at size logical pixels on a device of pixel ratio dpr: the
// product's picture with the marks when the preset has a usable one and "Drawn previews only" is
// off (read now when no card of it is kept), otherwise sheetPreview (sheetstate.h). A null pixmap
// outside the index or for an empty size.
QPixmap sheetCard(int position, int rank, const QSize &size, qreal dpr);
// True when position's card shows the product's picture, as the last sheetCard of it found.
bool cardShowsPicture(int position);

// Drops the kept pictures and what is known of every position.
void releaseSheetPictures();

} // namespace tarnwick

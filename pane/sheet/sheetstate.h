#pragma once

// The pose sheet's module state, all in one place: the labels of the indexed poses, made once
// per path and kind, and the previews painted so far. Both are caches: whatever they hold can be
// made again from the pose index, so they may be dropped at any time. Beside them: where the pose
// last seen applied stood, the order the sheet shows (kept while the plug-in runs), the product
// pictures (a cache as well) and the options its own file keeps.

#include "pane/sheet/sheetlikeness.h"
#include "pane/sheet/sheetoptions.h"
#include "pane/sheet/sheetpictures.h"

#include <QCache>
#include <QPixmap>
#include <QString>

#include <vector>

namespace tarnwick {

// Previews kept, counted in device pixels: some 600 cards of 116 x 116 (32 MB), a dozen pages of
// a large sheet.
constexpr int kPreviewCacheCost = 8 * 1024 * 1024;

struct SheetLabel {
    // A 64-bit hash of the entry's path when the label was made, not the path: a label kept
    // through a scan would keep the old index's path alive beside the new one.
    quint64 pathHash = 0;
    qint32 kind = 0; // and its kind
    QString label;   // poseLabel(path, kind)
    QString folded;  // label, case-folded, for the name filter (the label itself when the same)
    bool made = false;
};

struct SheetState {
    std::vector<SheetLabel> labels;                       // by index position
    QCache<quint64, QPixmap> previews{kPreviewCacheCost}; // by what the picture shows
    QPixmap blankCard;                                    // the empty card of the last size asked
    // The browse position and index generation while a category was last seen open: with none
    // open the stored position names the pose the figure wears only while both are unchanged.
    int appliedPosition = -1;
    quint64 appliedIndexGeneration = 0;
    SheetOrder order;                                     // index order or most alike first
    SheetPictures pictures;                               // the products' own pictures
    SheetOptions options;                                 // the blend weight and drawn previews only
};

// The one sheet state of the plug-in.
SheetState &sheetState();

// The label the browse page draws for index position (finder/browse/poselabel.h), made when the entry's
// path or kind differs from the one it was last made from; empty outside the index.
const QString &sheetLabel(int position);
// sheetLabel case-folded; empty outside the index.
const QString &sheetFoldedLabel(int position);
// Makes the labels of positions from first on, at most n of them, stopping at the end of the
// index; returns the position after the last one made.
int makeSheetLabels(int first, int n);

// The preview card of index position with rank (sheetpreview.h) at size logical pixels on a
// device of pixel ratio dpr, from the cache or painted now and kept. Cards that show the same
// signature, kind, rank and size are one picture. A null pixmap outside the index or for an
// empty size.
QPixmap sheetPreview(int position, int rank, const QSize &size, qreal dpr);

// Drops every label, preview and product picture.
void releaseSheetCaches();

} // namespace tarnwick

/*
 * Serves labels and preview cards for index positions, making each on demand and keeping it in the
 * one SheetState. Positions outside the index are turned away before a cache is touched. Labels
 * are held by position and checked against the entry's path hash and kind on each request, while
 * pictures are held by a hash of what they show, so a changed entry simply leads to another key.
 */
#include "pane/sheet/sheetstate.h"

#include "finder/browse/poselabel.h"
#include "finder/store/finderstate.h"
#include "pane/sheet/sheetpreview.h"

#include <QHash>
#include <QPainter>

#include <array>

namespace tarnwick {

namespace {

const QString kNoLabel;

bool inIndex(int position)
{
    const FinderState &f = finderState();
    return position >= 0 && position < f.indexCount && position < int(f.entries.size());
}

// Two 32-bit hashes of path with seeds of their own, as one 64-bit one.
quint64 pathHashOf(const QString &path)
{
    return (quint64(qHash(path, 0x5eed)) << 32) ^ quint64(qHash(path, 0x7a3c));
}

// The label slot of position, made again when the entry changed since.
const SheetLabel &labelSlot(int position)
{
    const PoseIndexEntry &e = finderState().entries[size_t(position)];
    std::vector<SheetLabel> &labels = sheetState().labels;
    // Callers have checked position with inIndex, so indexCount exceeds it and one resize is
    // enough to make the slot exist.
    if (labels.size() <= size_t(position))
        labels.resize(size_t(finderState().indexCount));
    SheetLabel &slot = labels[size_t(position)];
    const quint64 pathHash = pathHashOf(e.path);
    if (!slot.made || slot.kind != e.kind || slot.pathHash != pathHash) {
        slot.pathHash = pathHash;
        slot.kind = e.kind;
        slot.label = poseLabel(e.path, e.kind);
        slot.folded = slot.label.toCaseFolded();
        if (slot.folded == slot.label)
            slot.folded = slot.label;  // shared, not held twice
        slot.made = true;
    }
    return slot;
}

// What a preview card shows: the signature, its flag, the kind, the rank and the card's size.
quint64 previewKey(const PoseIndexEntry &e, int rank, const QSize &size, qreal dpr)
{
    // Four floats per rotation, then the 6 single values appended below; another value needs a
    // larger 6, or the writes run past the array.
    std::array<float, 4 * kSignatureSlots + 6> words{};
    for (int i = 0; i < kSignatureSlots; ++i)
        e.signature[size_t(i)].getValue(&words[size_t(4 * i)]);
    size_t n = 4 * kSignatureSlots;
    words[n++] = e.signatureValid ? 1.0f : 0.0f;
    words[n++] = float(e.kind);
    words[n++] = float(rank);
    words[n++] = float(size.width());
    words[n++] = float(size.height());
    words[n++] = float(dpr);
    const quint64 low = qHashBits(words.data(), sizeof(words), 0x5eed);
    const quint64 high = qHashBits(words.data(), sizeof(words), 0x7a3c);
    return (high << 32) ^ low;
}

} // namespace

SheetState &sheetState()
{
    static SheetState state;
    return state;
}

// The reference points into the labels vector, so it holds only until that vector grows or is
// cleared; copy the string to keep it longer.
const QString &sheetLabel(int position) { return inIndex(position) ? labelSlot(position).label : kNoLabel; }

const QString &sheetFoldedLabel(int position) { return inIndex(position) ? labelSlot(position).folded : kNoLabel; }

int makeSheetLabels(int first, int n)
{
    int position = qMax(0, first);
    for (int made = 0; made < n && inIndex(position); ++made, ++position)
        labelSlot(position);
    return position;
}

QPixmap sheetPreview(int position, int rank, const QSize &size, qreal dpr)
{
    if (!inIndex(position) || size.isEmpty())
        return QPixmap();
    const PoseIndexEntry &e = finderState().entries[size_t(position)];
    const quint64 key = previewKey(e, rank, size, dpr);
    SheetState &s = sheetState();
    if (const QPixmap *kept = s.previews.object(key))
        return *kept;
    // Every card starts as a copy of the one empty card, painted once per size.
    const QSize pixels = size * dpr;
    // The ratio is compared as well as the pixel size: 100 logical pixels at ratio 2 and 200 at
    // ratio 1 both need 200, but the card's one-unit edge is twice as thick in the first.
    if (s.blankCard.size() != pixels || s.blankCard.devicePixelRatio() != dpr) {
        s.blankCard = QPixmap(pixels);
        s.blankCard.setDevicePixelRatio(dpr);
        s.blankCard.fill(Qt::transparent);
        QPainter card(&s.blankCard);
        paintPreviewCard(card, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QPixmap picture = s.blankCard.copy();
    picture.setDevicePixelRatio(dpr);
    QPainter p(&picture);
    paintPreviewFigure(p, QRectF(QPointF(0, 0), QSizeF(size)), e, rank);
    p.end();
    // The cache owns the heap copy and may delete it at once if it costs too much, so the local
    // picture is returned instead. The cost is in device pixels: 116 x 116 at ratio 2 counts
    // 53824.
    s.previews.insert(key, new QPixmap(picture), picture.width() * picture.height());
    return picture;
}

void releaseSheetCaches()
{
    SheetState &s = sheetState();
    s.labels.clear();
    s.labels.shrink_to_fit();
    s.previews.clear();
    s.blankCard = QPixmap();
    releaseSheetPictures();
}

} // namespace tarnwick

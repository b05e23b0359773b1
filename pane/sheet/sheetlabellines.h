#pragma once

// A card's label on at most two lines under the card: broken between words, a word wider than the
// line broken where it must, and cut at the end (with an ellipsis) only when the text does not fit.

#include <QStringList>

class QFontMetrics;

namespace tarnwick {

// The lines of label in width pixels of metrics' font, at most maxLines (at least 1) of them;
// none for an empty label. Every line fits the width; the last ends in an ellipsis when the label
// was cut.
QStringList sheetLabelLines(const QString &label, const QFontMetrics &metrics, int width, int maxLines = 2);

} // namespace tarnwick

#include "pane/sheet/sheetlabellines.h"

#include <QFontMetrics>

namespace tarnwick {

namespace {

// How much of text, from its start, fits width: up to the end of the last word that fits, else as
// many characters as fit (at least one, so that every line takes something).
int fittingLength(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text.size();
    int lastWordEnd = -1;
    int fits = 0;
    for (int n = 1; n <= text.size(); ++n) {
        if (metrics.horizontalAdvance(text.left(n)) > width)
            break;
        fits = n;
        if (n < text.size() && text.at(n) == QLatin1Char(' '))
            lastWordEnd = n;
    }
    if (lastWordEnd > 0)
        return lastWordEnd;
    return qMax(1, fits);
}

} // namespace

QStringList sheetLabelLines(const QString &label, const QFontMetrics &metrics, int width, int maxLines)
{
    QStringList lines;
    QString rest = label.simplified();
    const int most = qMax(1, maxLines);
    while (!rest.isEmpty()) {
        if (lines.size() == most - 1) {
            lines << metrics.elidedText(rest, Qt::ElideRight, qMax(1, width));
            break;
        }
        const int n = fittingLength(rest, metrics, width);
        lines << rest.left(n).trimmed();
        rest = rest.mid(n).trimmed();
    }
    return lines;
}

} // namespace tarnwick

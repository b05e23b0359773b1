/*
 * Narrows a list of index positions to those whose cached case-folded label contains the equally
 * folded text, so a plain case-sensitive search is enough.
 */
#include "pane/sheet/sheetrows.h"

#include "pane/sheet/sheetstate.h"

#include <QStringMatcher>

namespace tarnwick {

std::vector<int> filterByLabel(const std::vector<int> &candidates, const QString &text)
{
    if (text.isEmpty())
        return candidates;
    const QStringMatcher matcher(text.toCaseFolded(), Qt::CaseSensitive);
    std::vector<int> rows;
    for (int position : candidates)
        if (matcher.indexIn(sheetFoldedLabel(position)) >= 0)
            rows.push_back(position);
    return rows;
}

} // namespace tarnwick

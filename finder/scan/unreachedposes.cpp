/*
 * Works out which rank keys outlast a scan that could not read some folders, and words the notice
 * about those folders. The old index is first boiled down to distinct places and keys; the
 * unreadable folders are then tested against the places, and the result is joined with ranked keys
 * the old index lacks. The snapshot must be taken while the old index is still to be had, but the
 * ranks are read from finderState() only in the second step, so they must not be pruned before it.
 */
#include "finder/scan/unreachedposes.h"

#include "finder/scan/walkedfolders.h"
#include "finder/store/finderstate.h"
#include "finder/store/poseindex.h"
#include "presets/filenames.h"

#include <QDir>
#include <QHash>

#include <algorithm>

namespace tarnwick {

EarlierEntries earlierIndexEntries()
{
    if (finderState().indexCount == 0)
        loadPoseIndex();
    const FinderState &s = finderState();
    EarlierEntries earlier;
    QHash<QString, int> placeNumbers;
    earlier.entries.reserve(std::size_t(std::max(0, s.indexCount)));
    for (int i = 0; i < s.indexCount && i < int(s.entries.size()); ++i) {
        const QString &path = s.entries[std::size_t(i)].path;
        // The name after the last "/" holds no "/": whether the path lies inside a folder depends
        // only on the part before it and on whether any name follows.
        const int end = path.lastIndexOf(QLatin1Char('/')) + 1;
        // For example, "lib/a/one.p" and "lib/a/two.p" both become "lib/a/x" and share one place;
        // a path that ends in "/" or is empty stays as it is.
        const QString place = end < path.size() ? path.left(end) + QLatin1Char('x') : path;
        auto known = placeNumbers.constFind(place);
        if (known == placeNumbers.constEnd()) {
            // The size before the append is the index the new place gets, so the number must be
            // taken first.
            known = placeNumbers.insert(place, earlier.places.size());
            earlier.places.append(place);
        }
        earlier.entries.emplace_back(known.value(), s.entries[std::size_t(i)].key);
    }
    return earlier;
}

QSet<qint32> unreachedRankKeys(const EarlierEntries &earlier, const QStringList &folders)
{
    QSet<qint32> keys;
    if (folders.isEmpty())
        return keys;
    std::vector<char> unreached(std::size_t(earlier.places.size()), 0);
    for (int p = 0; p < earlier.places.size(); ++p)
        unreached[std::size_t(p)] = std::any_of(folders.begin(), folders.end(), [&](const QString &folder) {
            return isInsideFolder(earlier.places[p], folder);
        });
    QSet<qint32> known;
    for (const auto &e : earlier.entries) {
        // Keys from readable folders are noted too; otherwise the loop over the ranks would take
        // them for unknown and keep the rank of a pose that was really removed.
        known.insert(e.second);
        if (unreached[std::size_t(e.first)])
            keys.insert(e.second);
    }
    const FinderState &s = finderState();
    for (int r = 0; r < s.rankCount && r < int(s.ranks.size()); ++r) {
        if (!known.contains(s.ranks[std::size_t(r)].key))
            keys.insert(s.ranks[std::size_t(r)].key);
    }
    return keys;
}

QString unreadableFoldersText(const QStringList &folders)
{
    if (folders.isEmpty())
        return QString();
    QString text = QStringLiteral("\n\nThese folders could not be read; the ranks of their poses are kept:");
    // A box of a few lines: a whole unreadable tree is named by its first folders.
    constexpr int kShown = 10;
    for (int i = 0; i < folders.size() && i < kShown; ++i)
        text += QLatin1Char('\n') + QDir::toNativeSeparators(readableFileName(folders[i]));
    // With 12 folders, ten are named and the last line says "and 2 more"; with exactly ten there
    // is no such line.
    if (folders.size() > kShown)
        text += QStringLiteral("\nand %1 more").arg(folders.size() - kShown);
    return text;
}

} // namespace tarnwick

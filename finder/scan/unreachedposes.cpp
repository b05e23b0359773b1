#include "finder/scan/unreachedposes.h"

#include "finder/scan/walkedfolders.h"
#include "finder/store/finderstate.h"
#include "finder/store/poseindex.h"
#include "presets/filenames.h"

#include <QDir>

#include <algorithm>

namespace tarnwick {

std::vector<EarlierEntry> earlierIndexEntries()
{
    if (finderState().indexCount == 0)
        loadPoseIndex();
    const FinderState &s = finderState();
    std::vector<EarlierEntry> earlier;
    earlier.reserve(std::size_t(std::max(0, s.indexCount)));
    for (int i = 0; i < s.indexCount && i < int(s.entries.size()); ++i)
        earlier.push_back({s.entries[std::size_t(i)].path, s.entries[std::size_t(i)].key});
    return earlier;
}

QSet<qint32> unreachedRankKeys(const std::vector<EarlierEntry> &earlier, const QStringList &folders)
{
    QSet<qint32> keys;
    if (folders.isEmpty())
        return keys;
    QSet<qint32> known;
    for (const EarlierEntry &e : earlier) {
        known.insert(e.key);
        for (const QString &folder : folders) {
            if (isInsideFolder(e.path, folder)) {
                keys.insert(e.key);
                break;
            }
        }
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
    if (folders.size() > kShown)
        text += QStringLiteral("\nand %1 more").arg(folders.size() - kShown);
    return text;
}

} // namespace tarnwick

#pragma once

// The poses a scan could not reach. A content folder that is missing or unreadable at a scan (a
// drive not mounted, a folder made unreadable) is not a folder whose poses were removed: the ranks
// the user gave them stay, and come back to them when the folder is back and scanned again.

#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace tarnwick {

// The entries of the index a scan starts from, as much of them as tells the folders they lie in:
// each entry's key and where its path ends its folder, every such place held once (a library's
// poses share few folders), so that the old index's paths are not kept through the scan beside
// the new ones.
struct EarlierEntries {
    // Each place's folder path (up to its last "/"), and "x" after it when the entry's path goes
    // on past it: a path lies inside a folder exactly when that does.
    QStringList places;
    std::vector<std::pair<int, qint32>> entries;  // the place (in places) and key of each entry
};

// The entries of the index before a scan: those in memory or, when memory holds none (a cancelled
// scan empties it), those of the index file. Reading the file replaces the in-memory index.
EarlierEntries earlierIndexEntries();

// The rank keys a scan that could not read the folders keeps besides those of its new index: the
// keys of the earlier entries inside those folders, and every ranked key the earlier index does not
// hold at all (kept so by an earlier scan that could not read its folder either, so its folder is
// not known). None when folders is empty: a scan that read everything prunes as usual.
QSet<qint32> unreachedRankKeys(const EarlierEntries &earlier, const QStringList &folders);

// The lines the scan's result adds for folders it could not read (none: empty): one folder a line,
// readably (presets/filenames.h), the first ten and then how many more.
QString unreadableFoldersText(const QStringList &folders);

} // namespace tarnwick

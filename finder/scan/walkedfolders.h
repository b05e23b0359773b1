#pragma once

// What the library walk keeps besides the files it offers: the folders one walk has entered (so a
// folder reached again through a symbolic link, or a link loop, is walked once), and the folders
// the walks could not read (so a scan can tell the user, and keep the ranks of the poses it could
// not reach there).

#include <QString>
#include <QStringList>

#include <set>
#include <utility>

#include <sys/types.h>

namespace tarnwick {

// The folders one walk has entered, by device and inode.
struct WalkedFolders {
    std::set<std::pair<dev_t, ino_t>> entered;
};

// True, and the folder noted, the first time the folder with this device and inode is entered;
// false every later time.
bool enterFolder(WalkedFolders &walked, dev_t device, ino_t inode);

// Notes a folder that a walk could not list (missing, unreadable, or a link whose target is not
// there); safe from any thread. A path noted twice is kept once.
void noteUnreadableFolder(const QString &path);
// The folders noted since the last call, in the order noted, and forgets them.
QStringList takeUnreadableFolders();

// True when path lies inside folder (folder itself excluded), by whole path components.
bool isInsideFolder(const QString &path, const QString &folder);

} // namespace tarnwick

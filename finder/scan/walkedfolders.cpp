/*
 * Keeps a walk from entering a folder twice, gathers paths that could not be listed in one
 * process-wide list behind a mutex, and tests containment on path text alone.
 */
#include "finder/scan/walkedfolders.h"

#include <mutex>

namespace tarnwick {

namespace {

struct UnreadableFolders {
    std::mutex mutex;
    QStringList paths;
};

UnreadableFolders &unreadableFolders()
{
    static UnreadableFolders folders;
    return folders;
}

} // namespace

bool enterFolder(WalkedFolders &walked, dev_t device, ino_t inode)
{
    return walked.entered.emplace(device, inode).second;
}

void noteUnreadableFolder(const QString &path)
{
    UnreadableFolders &u = unreadableFolders();
    std::lock_guard<std::mutex> lock(u.mutex);
    if (!u.paths.contains(path))
        u.paths.append(path);
}

QStringList takeUnreadableFolders()
{
    UnreadableFolders &u = unreadableFolders();
    std::lock_guard<std::mutex> lock(u.mutex);
    QStringList paths;
    paths.swap(u.paths);
    return paths;
}

bool isInsideFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (folder.endsWith(QLatin1Char('/')))
        return path.size() > folder.size() && path.startsWith(folder);
    // The slash check keeps siblings out: "/a/bc/d" starts with "/a/b" but has 'c' at index 4. The
    // size test comes first, so at() stays in range.
    return path.size() > folder.size() + 1 && path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/');
}

} // namespace tarnwick

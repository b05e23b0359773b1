#include "finder/scan/librarywalk.h"

#include "finder/scan/walkedfolders.h"
#include "presets/filenames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace tarnwick {

namespace {

// A folder entry by its name's bytes (UTF-8 on this platform), whose order is the code point order.
struct Entry {
    QByteArray name;
    unsigned char type;  // d_type, DT_UNKNOWN when the filesystem does not say
};

bool isPresetName(const QByteArray &name)
{
    return name.size() >= 4 && qstrnicmp(name.constData() + name.size() - 4, ".duf", 4) == 0;
}

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

bool stopped(const std::atomic<bool> *stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

struct DirCloser {
    void operator()(DIR *d) const { closedir(d); }
};

// The entries of one open folder in walk order; hidden ones ("." first) left out.
std::vector<Entry> sortedEntries(DIR *dir)
{
    std::vector<Entry> entries;
    while (const dirent *e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        entries.push_back({QByteArray(e->d_name), e->d_type});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    return entries;
}

bool walkFolder(const QByteArray &folder, const QString &prefix, WalkedFolders &walked,
                const std::function<bool(const WalkedFile &)> &visit, const std::atomic<bool> *stop)
{
    std::vector<FolderEntry> entries;
    if (!listPresetFolder(folder, prefix, entries, stop))
        return false;
    for (const FolderEntry &e : entries) {
        if (stopped(stop))
            return false;
        if (!e.isFolder) {
            if (!visit(e.file))
                return false;
            continue;
        }
        // A folder reached again (through a link, or a link back up) is walked at its first place
        // only.
        if (enterFolder(walked, dev_t(e.file.status.device), ino_t(e.file.status.inode))
            && !walkFolder(e.folder, e.file.path, walked, visit, stop))
            return false;
    }
    return true;
}

} // namespace

bool listPresetFolder(const QByteArray &folder, const QString &prefix, std::vector<FolderEntry> &entries,
                      const std::atomic<bool> *stop)
{
    entries.clear();
    if (stopped(stop))
        return false;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.constData()));
    if (!dir) {
        // A drive not mounted, a folder made unreadable: the scan keeps what it knew of it.
        noteUnreadableFolder(decodeFileName(folder));
        return true;
    }
    const int fd = dirfd(dir.get());
    for (const Entry &e : sortedEntries(dir.get())) {
        if (stopped(stop))
            return false;
        // A regular file the folder listing names as such needs no status unless it is a preset.
        if (e.type == DT_REG && !isPresetName(e.name))
            continue;
        struct stat link;
        if (fstatat(fd, e.name.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // A link counts by what it leads to: a folder is walked, a preset must be a regular file.
        struct stat target = link;
        const bool symLink = S_ISLNK(link.st_mode);
        if (symLink && fstatat(fd, e.name.constData(), &target, 0) != 0) {
            // Most likely a linked product folder on a drive that is not there.
            if (!isPresetName(e.name))
                noteUnreadableFolder(prefix + decodeFileName(e.name));
            continue;
        }
        if (S_ISDIR(target.st_mode)) {
            FolderEntry sub;
            sub.isFolder = true;
            sub.folder = folder + '/' + e.name;
            sub.file.path = prefix + decodeFileName(e.name) + QLatin1Char('/');
            sub.file.status.device = quint64(target.st_dev);
            sub.file.status.inode = quint64(target.st_ino);
            sub.file.status.symLink = symLink;
            entries.push_back(std::move(sub));
            continue;
        }
        if (!isPresetName(e.name) || !S_ISREG(target.st_mode))
            continue;
        FolderEntry file;
        file.file.path = prefix + decodeFileName(e.name);
        file.file.status.size = qint64(target.st_size);
        file.file.status.modified = nanoseconds(target.st_mtim);
        file.file.status.changed = nanoseconds(target.st_ctim);
        file.file.status.device = quint64(target.st_dev);
        file.file.status.inode = quint64(target.st_ino);
        file.file.status.symLink = symLink;
        entries.push_back(std::move(file));
    }
    return true;
}

void presetRoot(const QString &root, QByteArray &folder, QString &prefix)
{
    // Names below the root keep every byte (presets/filenames.h), whatever the system's encoding.
    folder = encodeFileName(root);
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    prefix = decodeFileName(folder.endsWith('/') ? folder : folder + '/');
}

bool enterRootFolder(WalkedFolders &walked, const QByteArray &folder)
{
    struct stat status;
    if (stat(folder.constData(), &status) != 0)
        return true;  // listing it notes it as unreadable
    return enterFolder(walked, status.st_dev, status.st_ino);
}

bool walkPresetFiles(const QString &root, const std::function<bool(const WalkedFile &)> &visit,
                     const std::atomic<bool> *stop)
{
    if (root.isEmpty())
        return !stopped(stop);
    QByteArray folder;
    QString prefix;
    presetRoot(root, folder, prefix);
    WalkedFolders walked;
    enterRootFolder(walked, folder);
    return walkFolder(folder, prefix, walked, visit, stop);
}

} // namespace tarnwick

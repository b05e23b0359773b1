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
    return name.size() >= 4 && name.right(4).toLower() == ".duf";
}

qint64 milliseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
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
                const std::function<bool(const WalkedFile &)> &visit)
{
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.constData()));
    if (!dir) {
        // A drive not mounted, a folder made unreadable: the scan keeps what it knew of it.
        noteUnreadableFolder(decodeFileName(folder));
        return true;
    }
    const int fd = dirfd(dir.get());
    for (const Entry &e : sortedEntries(dir.get())) {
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
            // A folder reached again (through a link, or a link back up) is walked at its first
            // place only.
            if (enterFolder(walked, target.st_dev, target.st_ino)
                && !walkFolder(folder + '/' + e.name, prefix + decodeFileName(e.name) + QLatin1Char('/'), walked, visit))
                return false;
            continue;
        }
        if (!isPresetName(e.name) || !S_ISREG(target.st_mode))
            continue;
        WalkedFile file;
        file.path = prefix + decodeFileName(e.name);
        file.size = qint64(target.st_size);
        file.modified = milliseconds(target.st_mtim);
        file.changed = milliseconds(target.st_ctim);
        file.symLink = symLink;
        if (!visit(file))
            return false;
    }
    return true;
}

} // namespace

bool walkPresetFiles(const QString &root, const std::function<bool(const WalkedFile &)> &visit)
{
    if (root.isEmpty())
        return true;
    // Names below the root keep every byte (presets/filenames.h), whatever the system's encoding.
    QByteArray native = encodeFileName(root);
    while (native.size() > 1 && native.endsWith('/'))
        native.chop(1);
    const QString prefix = decodeFileName(native.endsWith('/') ? native : native + '/');
    WalkedFolders walked;
    struct stat rootStatus;
    if (stat(native.constData(), &rootStatus) == 0)
        enterFolder(walked, rootStatus.st_dev, rootStatus.st_ino);
    return walkFolder(native, prefix, walked, visit);
}

} // namespace tarnwick

#pragma once

#include <QString>

#include <QByteArray>

#include <atomic>
#include <functional>
#include <vector>

// The directory walk of the pose library scanner. Every folder's entries are taken in name order
// (case-sensitive, by character code), files and subfolders interleaved by name, and a subfolder
// is descended where it comes, so a library walks the same on every filesystem.

namespace tarnwick {

// One preset file found by the walk, with what a re-scan needs to tell it unchanged: the file's
// identity (device and inode) and its status at full resolution.
struct FileStatus {
    qint64 size = 0;       // bytes on disk
    qint64 modified = 0;   // modification time, ns since the epoch
    qint64 changed = 0;    // status change time, ns since the epoch
    quint64 device = 0;
    quint64 inode = 0;
    bool symLink = false;  // reached through a symbolic link to a regular file
    bool operator==(const FileStatus &o) const
    {
        return size == o.size && modified == o.modified && changed == o.changed && device == o.device
               && inode == o.inode && symLink == o.symLink;
    }
};
struct WalkedFile {
    QString path;  // root + "/" + the names below it, undecodable bytes escaped
    FileStatus status;
};

// One entry of a folder in walk order: a preset file, or a subfolder to walk where it stands
// (file.path is then the subfolder's path and "/", folder the bytes to open it by, and
// file.status.device and .inode the folder's own, which tell a folder reached again; symLink
// whether it was reached through a link).
struct FolderEntry {
    bool isFolder = false;
    WalkedFile file;
    QByteArray folder;
};

// The entries of the folder opened by the bytes folder, whose path is prefix (ending in "/"), in
// walk order, by the rules of walkPresetFiles: its preset files and its subfolders (linked ones
// too), not what is in them. An unreadable folder lists nothing and is noted, as is a link to a
// folder that is not there (finder/scan/walkedfolders.h). False when the stop became true
// meanwhile.
bool listPresetFolder(const QByteArray &folder, const QString &prefix, std::vector<FolderEntry> &entries,
                      const std::atomic<bool> *stop = nullptr);
// The bytes that open root and the prefix of the paths below it (names keep every byte:
// presets/filenames.h).
void presetRoot(const QString &root, QByteArray &folder, QString &prefix);

struct WalkedFolders;
// Notes the folder opened by the bytes folder as entered in walked; false when it was entered
// before (a second content folder that is the same folder, or inside a linked one). A folder
// whose status cannot be taken counts as new: listing it notes it as unreadable.
bool enterRootFolder(WalkedFolders &walked, const QByteArray &folder);

// Walks root recursively and calls visit for every regular file (or symbolic link to one) whose
// name matches "*.duf" case-insensitively, in walk order, until visit returns false. Hidden
// entries (names starting with ".") are skipped; symbolic links to folders are followed, each
// folder walked once by device and inode at its first place in walk order (a link loop costs
// nothing); anything that is not a regular file (FIFO, socket, device, broken link) is never
// offered. A missing or unreadable root or folder offers nothing and is noted
// (finder/scan/walkedfolders.h). A stop that becomes true ends the walk at the next folder or
// entry, presets or not. Returns false when visit or the stop ended the walk.
bool walkPresetFiles(const QString &root, const std::function<bool(const WalkedFile &)> &visit,
                     const std::atomic<bool> *stop = nullptr);

} // namespace tarnwick

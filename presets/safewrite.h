#pragma once

// Every file the plug-in writes goes through here, so that a full disk, a file-size limit or a
// folder that takes no file never costs the file that was there: the new bytes go to a temporary
// file beside it, every write, the flush and the sync are checked, and only a complete temporary
// is renamed over the old file. A temporary is named "<file name>.tarnwick-XXXXXX"; one left by
// a write that was killed is recognised by that mark and removed at the next start.

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace tarnwick {

// The mark every temporary file of the plug-in carries in its name.
constexpr char kTemporaryMark[] = ".tarnwick-";

// What an existing file at the path may be for the write to go ahead.
enum class SafeWriteRule {
    AnyFile,    // a missing path or any file; a symbolic link there is replaced, never followed
    PlainFile,  // an existing regular file with one hard link, not a symbolic link; checked on
                // the opened file and again just before the rename, so a file swapped meanwhile
                // is left alone
};

// Whether the new bytes are synced to disk before the rename. A file that is only a marker (its
// loss in a power cut costs a warning, not data) is still written whole, but need not wait for
// the disk.
enum class SafeWriteSync {
    ToDisk,
    None,
};

// Writes path whole or not at all: write() fills a temporary file in path's folder (returning
// false gives up); then every write, the flush and the sync to disk are checked and the temporary
// is renamed over path. The new file keeps the old one's permissions (and owner and group where
// the process may set them); a new file gets the usual permissions for the process's umask. On any
// failure the temporary is removed, the old file is left exactly as it was, a warning naming the
// path and the reason goes to the log, and false is returned. An empty path is refused. With
// SafeWriteSync::None the sync is left out; the rename still makes the file whole or absent.
bool writeFileSafely(const QString &path, const std::function<bool(QIODevice &)> &write,
                     SafeWriteRule rule = SafeWriteRule::AnyFile, SafeWriteSync sync = SafeWriteSync::ToDisk);
// writeFileSafely of the given bytes.
bool writeFileSafely(const QString &path, const QByteArray &bytes, SafeWriteRule rule = SafeWriteRule::AnyFile,
                     SafeWriteSync sync = SafeWriteSync::ToDisk);

// True when fileName (a bare name) is a temporary of writeFileSafely: it contains kTemporaryMark
// followed by exactly six characters at its end.
bool isLeftoverTemporary(const QString &fileName);
// Removes the leftover temporaries (isLeftoverTemporary) directly inside folder, not below it,
// and only regular files; returns how many were removed. A missing or empty folder does nothing.
int removeLeftoverTemporaries(const QString &folder);

} // namespace tarnwick

#pragma once

// Installed-product patching: the maker's installed product scripts under the host's content
// directories are overwritten with the payloads the plug-in carries (maintenance/payloads.h).
// Only files found by listing the content directories are written; symbolic links and anything
// whose real path lies outside its content directory are left alone.

#include <QByteArray>
#include <QString>

namespace tarnwick {

// Overwrites every installed "*.dse" file under the content directories whose absolute path ends
// in suffix (case-sensitive) with payload, leaving a file that already holds exactly payload or
// that cannot be written as it is. A file is replaced whole or not at all, keeps its permissions
// and owner, and is written only when it is a regular file with one hard link, checked on the
// file itself (never through a link, into a file shared with another name, or one swapped in
// after the listing). True when at least one file matched, written or not; false for an empty
// suffix or payload (nothing is touched) or without an application. The matches that could not
// be written are added to *unwritten when it is given.
bool patchFile(const QString &suffix, const QByteArray &payload, int *unwritten = nullptr);

// The maintenance run behind an "Updating..." progress dialog: the product rows, the item folders
// and the single file, in that order (see maintenance/patchtargets.h). A row ends at its first
// file number above 0 that matches nothing, an item at its first file number that matches
// nothing. A cancel is noticed after a matched file: the current row or item runs to its end, the
// rest of the rows and items are skipped, the single file is still patched. True when the run was
// not cancelled and any target matched. *unwritten, when given, is set to the number of matched
// files that could not be written (a full disk, a read-only folder, a link or a shared file).
// Temporaries of an earlier run that was killed are removed from the content directories.
bool patchProducts(int *unwritten = nullptr);

} // namespace tarnwick

#pragma once

#include <QString>

// The message the user gets when a data file of the plug-in could not be saved (a full disk, a
// file-size limit, a folder that takes no file). The file keeps what it held before, which the
// message says, so the user knows nothing was lost but the latest change.

namespace tarnwick {

// The text of the message for the file at path.
QString notSavedText(const QString &path);
// Shows notSavedText(path) in a warning box titled "Error" (the host's dialog parent, Ok); an
// empty path (no data folder, so no file to save) shows nothing.
void warnNotSaved(const QString &path);

} // namespace tarnwick

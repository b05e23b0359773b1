#pragma once

#include <QString>
#include <QStringList>

// The message the user gets when a data file of the plug-in could not be saved (a full disk, a
// file-size limit, a folder that takes no file). The file keeps what it held before, which the
// message says, so the user knows nothing was lost but the latest change. One action of the user
// that fails to save several files gets one message naming them all.

namespace tarnwick {

// The text of the message for the files at paths (in that order), or for the one at path.
QString notSavedText(const QStringList &paths);
QString notSavedText(const QString &path);
// Shows notSavedText(path) in a warning box titled "Error" (the host's dialog parent, Ok); an
// empty path (no data folder, so no file to save) shows nothing. Within an action
// (beginSaveWarnings) the path is only gathered, once, for the action's one message.
void warnNotSaved(const QString &path);

// Starts one action of the user: the files that fail to save until its end are named together.
// Actions nest; only the outermost one's end shows the message.
void beginSaveWarnings();
// Ends the action started last; at the outermost end, shows one message for every file gathered
// (none when every save succeeded).
void endSaveWarnings();

} // namespace tarnwick

/*
 * Tells the user which files could not be saved, at once or gathered into one message per action.
 * A single static record holds the nesting depth and the gathered paths, so each beginSaveWarnings
 * needs its endSaveWarnings, or later failures stay unshown.
 */
#include "finder/store/savewarning.h"

#include <dzapp.h>

#include <QDir>
#include <QMessageBox>

namespace tarnwick {

namespace {

struct SaveWarnings {
    int depth = 0;          // actions open
    QStringList notSaved;   // files that failed to save in them
};

SaveWarnings &saveWarnings()
{
    static SaveWarnings warnings;
    return warnings;
}

void showNotSaved(const QStringList &paths)
{
    QMessageBox::warning(dzApp ? dzApp->getDialogParent() : nullptr, QStringLiteral("Error"), notSavedText(paths),
                         QMessageBox::Ok);
}

} // namespace

QString notSavedText(const QStringList &paths)
{
    QStringList quoted;
    for (const QString &path : paths)
        quoted << QLatin1Char('\'') + QDir::toNativeSeparators(path) + QLatin1Char('\'');
    const bool several = paths.size() > 1;
    // Both values go into one arg call, so a "%2" inside a path is not taken for a placeholder.
    return QStringLiteral("Could not save %1.\nThe disk may be full or the folder may not be writable;\n%2")
        .arg(quoted.join(QStringLiteral(", ")),
             several ? QStringLiteral("the files keep what they held before.")
                     : QStringLiteral("the file keeps what it held before."));
}

QString notSavedText(const QString &path) { return notSavedText(QStringList{path}); }

void warnNotSaved(const QString &path)
{
    if (path.isEmpty())
        return;
    SaveWarnings &w = saveWarnings();
    if (w.depth == 0) {
        showNotSaved({path});
        return;
    }
    if (!w.notSaved.contains(path))
        w.notSaved.append(path);
}

void beginSaveWarnings() { ++saveWarnings().depth; }

void endSaveWarnings()
{
    SaveWarnings &w = saveWarnings();
    // An end without a begin is ignored; from depth 2 the first end returns here and the second
    // goes on.
    if (w.depth == 0 || --w.depth > 0)
        return;
    QStringList paths;
    // Emptied before the box opens, since its event loop may run further saves.
    paths.swap(w.notSaved);
    if (!paths.isEmpty())
        showNotSaved(paths);
}

} // namespace tarnwick

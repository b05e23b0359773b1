#include "finder/store/savewarning.h"

#include <dzapp.h>

#include <QDir>
#include <QMessageBox>

namespace tarnwick {

QString notSavedText(const QString &path)
{
    return QStringLiteral("Could not save '%1'.\nThe disk may be full or the folder may not be writable;\n"
                          "the file keeps what it held before.")
        .arg(QDir::toNativeSeparators(path));
}

void warnNotSaved(const QString &path)
{
    if (path.isEmpty())
        return;
    QMessageBox::warning(dzApp ? dzApp->getDialogParent() : nullptr, QStringLiteral("Error"), notSavedText(path),
                         QMessageBox::Ok);
}

} // namespace tarnwick

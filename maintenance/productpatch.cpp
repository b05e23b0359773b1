#include "maintenance/productpatch.h"

#include "maintenance/patchtargets.h"
#include "maintenance/payloads.h"

#include <dzapp.h>
#include <dzcontentmgr.h>
#include <dzprogress.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace tarnwick {

namespace {

// The absolute paths of the installed "*.dse" files of every content directory, in directory
// order. Links are neither followed nor listed, and a file whose real path is not inside its
// content directory is dropped, so every path that is written stays within the content.
QStringList installedScripts()
{
    QStringList paths;
    const DzContentMgr *content = dzApp ? dzApp->getContentMgr() : nullptr;
    if (!content)
        return paths;
    for (int d = 0; d < content->getNumContentDirectories(); ++d) {
        const QString dir = content->getContentDirectoryPath(d);
        const QString root = QFileInfo(dir).canonicalFilePath();
        if (dir.isEmpty() || root.isEmpty())
            continue;
        QDirIterator it(dir, QStringList{QStringLiteral("*.dse")}, QDir::Files | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            if (file.canonicalFilePath().startsWith(root + QLatin1Char('/')))
                paths << file.absoluteFilePath();
        }
    }
    return paths;
}

// Replaces the file's content with payload as a whole: a failed write (a full disk) keeps the
// installed copy. A file already holding payload is not rewritten.
void overwrite(const QString &path, const QByteArray &payload)
{
    QFile current(path);
    if (current.size() == payload.size() && current.open(QIODevice::ReadOnly) && current.readAll() == payload)
        return;
    current.close();
    QSaveFile out(path);
    // A folder that takes no new file still lets an installed, writable file be rewritten in place.
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly))
        return;
    if (out.write(payload) != payload.size()) {
        out.cancelWriting();
        return;
    }
    out.commit();
}

// patchFile over a listing made once: true when any listed path ends in suffix.
bool patchListed(const QStringList &installed, const QString &suffix, const QByteArray &payload)
{
    if (suffix.isEmpty() || payload.isEmpty())
        return false;
    bool matched = false;
    for (const QString &path : installed) {
        if (!path.endsWith(suffix, Qt::CaseSensitive))
            continue;
        matched = true;
        overwrite(path, payload);
    }
    return matched;
}

} // namespace

bool patchFile(const QString &suffix, const QByteArray &payload)
{
    if (suffix.isEmpty() || payload.isEmpty())
        return false;
    return patchListed(installedScripts(), suffix, payload);
}

bool patchProducts()
{
    DzProgress progress(QStringLiteral("Updating..."), 100, true, true);
    progress.setUseCloseCheckbox(false);
    // Nothing is installed or removed while the run goes on: one listing serves every target.
    const QStringList installed = installedScripts();
    bool found = false;
    bool cancelled = false;
    const auto matched = [&](const QString &target, int value) {
        found = true;
        progress.setInfo(target);
        progress.update(value);
        if (progress.isCancelled())
            cancelled = true;
    };

    const QByteArray shared = carriedPayload(kSharedPayload);
    for (int row = 0; row < kPatchedProductRows && !cancelled; ++row) {
        const QByteArray own = carriedPayload(kRowPayload + row);
        const int count = rowFileCount(row);
        for (int i = 0; i < count; ++i) {
            const QString target = rowTarget(row, i);
            bool hit = patchListed(installed, target, i == 0 ? shared : own);
            if (!hit && i == 0)
                hit = patchListed(installed, target, own);
            if (!hit) {
                if (i > 0)
                    break;
                continue;
            }
            matched(target, i * 100 / std::max(1, count - 1));
        }
    }

    const QByteArray items = carriedPayload(kItemsPayload);
    for (int item = 0; item < kPatchedItemFolders && !cancelled; ++item) {
        int first = 0, last = 0;
        itemFileRange(item, first, last);
        for (int i = first; i <= last; ++i) {
            const QString target = itemTarget(item, i);
            if (!patchListed(installed, target, items))
                break;
            matched(target, (i - first) * 100 / std::max(1, last - first));
        }
    }

    if (patchListed(installed, singleTarget(), carriedPayload(kSinglePayload)))
        found = true;
    progress.finish();
    return found && !cancelled;
}

} // namespace tarnwick

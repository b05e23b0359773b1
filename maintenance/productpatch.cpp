#include "maintenance/productpatch.h"

#include "maintenance/patchtargets.h"
#include "maintenance/payloads.h"
#include "presets/regularfile.h"
#include "presets/safewrite.h"

#include <dzapp.h>
#include <dzcontentmgr.h>
#include <dzprogress.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace tarnwick {

namespace {

// The absolute paths of the installed "*.dse" files of every content directory, in directory
// order. Links are neither followed nor listed, and a file whose real path is not inside its
// content directory is dropped, so every path that is written stays within the content. The
// temporaries of a patch run that was killed are removed on the way.
QStringList installedScripts()
{
    QStringList paths;
    const DzContentMgr *content = dzApp ? dzApp->getContentMgr() : nullptr;
    if (!content)
        return paths;
    const QString script = QStringLiteral("*.dse");
    const QString leftover = script + QLatin1String(kTemporaryMark) + QStringLiteral("*");
    for (int d = 0; d < content->getNumContentDirectories(); ++d) {
        const QString dir = content->getContentDirectoryPath(d);
        const QString root = QFileInfo(dir).canonicalFilePath();
        if (dir.isEmpty() || root.isEmpty())
            continue;
        QDirIterator it(dir, QStringList{script, leftover}, QDir::Files | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            if (!file.canonicalFilePath().startsWith(root + QLatin1Char('/')))
                continue;
            if (isLeftoverTemporary(file.fileName()))
                QFile::remove(file.absoluteFilePath());
            else if (file.fileName().endsWith(QLatin1String(".dse")))
                paths << file.absoluteFilePath();
        }
    }
    return paths;
}

// Replaces the file's content with payload as a whole: a failed write (a full disk) keeps the
// installed copy, and only a regular file with a single link is replaced (never a link, a file
// shared with another name, or one swapped in meanwhile). The replacement keeps the old file's
// permissions and owner. A file already holding payload is not rewritten. False when the file
// needed the payload and could not be given it.
bool overwrite(const QString &path, const QByteArray &payload)
{
    {
        QFile current;
        if (openRegularFile(current, path) && current.size() == payload.size() && current.readAll() == payload)
            return true;
    }
    return writeFileSafely(path, payload, SafeWriteRule::PlainFile);
}

// patchFile over a listing made once: true when any listed path ends in suffix. Files that could
// not be written are added to unwritten.
bool patchListed(const QStringList &installed, const QString &suffix, const QByteArray &payload, int &unwritten)
{
    if (suffix.isEmpty() || payload.isEmpty())
        return false;
    bool matched = false;
    for (const QString &path : installed) {
        if (!path.endsWith(suffix, Qt::CaseSensitive))
            continue;
        matched = true;
        if (!overwrite(path, payload))
            ++unwritten;
    }
    return matched;
}

} // namespace

bool patchFile(const QString &suffix, const QByteArray &payload, int *unwritten)
{
    if (suffix.isEmpty() || payload.isEmpty())
        return false;
    int failed = 0;
    const bool matched = patchListed(installedScripts(), suffix, payload, failed);
    if (unwritten)
        *unwritten += failed;
    return matched;
}

bool patchProducts(int *unwritten)
{
    DzProgress progress(QStringLiteral("Updating..."), 100, true, true);
    progress.setUseCloseCheckbox(false);
    // Nothing is installed or removed while the run goes on: one listing serves every target.
    const QStringList installed = installedScripts();
    bool found = false;
    bool cancelled = false;
    int failed = 0;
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
            bool hit = patchListed(installed, target, i == 0 ? shared : own, failed);
            if (!hit && i == 0)
                hit = patchListed(installed, target, own, failed);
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
            if (!patchListed(installed, target, items, failed))
                break;
            matched(target, (i - first) * 100 / std::max(1, last - first));
        }
    }

    if (patchListed(installed, singleTarget(), carriedPayload(kSinglePayload), failed))
        found = true;
    progress.finish();
    if (unwritten)
        *unwritten = failed;
    return found && !cancelled;
}

} // namespace tarnwick

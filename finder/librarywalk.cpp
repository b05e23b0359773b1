#include "finder/librarywalk.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace tarnwick {

namespace {

// A folder entry with its name in UTF-8, whose byte order is the code point order.
struct Entry {
    QByteArray key;
    QFileInfo info;
};

bool isPresetName(const QString &name)
{
    return name.endsWith(QLatin1String(".duf"), Qt::CaseInsensitive);
}

// The entries of one folder in walk order; hidden ones left out.
std::vector<Entry> sortedEntries(const QString &folder)
{
    std::vector<Entry> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.fileName().startsWith(QLatin1Char('.')))
            continue;
        entries.push_back({info.fileName().toUtf8(), info});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.key < b.key; });
    return entries;
}

bool walkFolder(const QString &folder, const std::function<bool(const WalkedFile &)> &visit)
{
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const Entry &e : sortedEntries(folder)) {
        const QString path = prefix + e.info.fileName();
        if (e.info.isDir()) {
            if (!e.info.isSymLink() && !walkFolder(path, visit))
                return false;
            continue;
        }
        // isFile() is true for regular files only (or links to them), never for FIFOs or devices.
        if (!e.info.isFile() || !isPresetName(e.info.fileName()))
            continue;
        WalkedFile file;
        file.path = path;
        file.size = e.info.size();
        file.modified = e.info.lastModified().toMSecsSinceEpoch();
        file.changed = e.info.metadataChangeTime().toMSecsSinceEpoch();
        file.symLink = e.info.isSymLink();
        if (!visit(file))
            return false;
    }
    return true;
}

} // namespace

bool walkPresetFiles(const QString &root, const std::function<bool(const WalkedFile &)> &visit)
{
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return true;
    return walkFolder(root, visit);
}

} // namespace tarnwick

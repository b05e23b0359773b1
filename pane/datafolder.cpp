#include "pane/datafolder.h"

#include <QFile>

namespace tarnwick {

QString pluginDataFolder(const QString &hostDataFolder)
{
    if (hostDataFolder.isEmpty())
        return QString();
    QString base = hostDataFolder;
    const QString data = QStringLiteral("/data");
    // Only a folder named "data" counts: "/datastore" or "/data base" are other folders, and
    // cutting there would put the plug-in's files outside the folder the host gave it.
    for (int at = base.lastIndexOf(data, -1, Qt::CaseSensitive); at >= 0;
         at = at > 0 ? base.lastIndexOf(data, at - 1, Qt::CaseSensitive) : -1) {
        const int end = at + data.size();
        if (end == base.size() || base.at(end) == QLatin1Char('/')) {
            base.truncate(end);
            break;
        }
    }
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/KWEN/Tarnwick/");
}

QString instanceTag(const QString &tempPath)
{
    const int i = tempPath.lastIndexOf(QLatin1Char('/'));
    // QString::lastIndexOf counts a negative start from the end, so a "/" at 0 has none before it.
    const int j = i > 0 ? tempPath.lastIndexOf(QLatin1Char('/'), i - 1) : -1;
    const QString name = (i < 0 || j < 0) ? tempPath : tempPath.mid(j + 1, i - j - 1);
    if (name.isEmpty())
        return QString();
    quint32 h = 5381;
    for (const char b : name.toUtf8())
        h = h * 33u + quint32(qint32(static_cast<signed char>(b)));
    return QStringLiteral("%1").arg(h, 8, 16, QLatin1Char('0'));
}

DataFilePaths dataFilePaths(const QString &folder, const QString &tag)
{
    DataFilePaths p;
    if (folder.isEmpty())
        return p;
    p.folder = folder;
    p.customFolder = folder + QStringLiteral("custom/");
    p.settings = folder + QStringLiteral("settings_") + tag + QStringLiteral(".dat");
    p.crashMarker = folder + QStringLiteral("crashed_") + tag + QStringLiteral(".dat");
    p.instanceLock = folder + QStringLiteral("crashed_") + tag + QStringLiteral(".lock");
    p.ranks = folder + QStringLiteral("ranks_") + tag + QStringLiteral(".dat");
    p.poseIndex = folder + QStringLiteral("poseIndex_") + tag + QStringLiteral(".dat");
    p.reference = folder + QStringLiteral("reference.duf");
    return p;
}

void renameOldDataFiles(const DataFilePaths &paths)
{
    if (paths.folder.isEmpty())
        return;
    const struct { const char *oldName; const QString &tagged; } moves[] = {
        {"settings.dat", paths.settings},
        {"crashed.dat", paths.crashMarker},
        {"ranks.dat", paths.ranks},
        {"poseIndex.dat", paths.poseIndex},
    };
    for (const auto &m : moves) {
        const QString old = paths.folder + QLatin1String(m.oldName);
        if (QFile::exists(old))
            QFile::rename(old, m.tagged);  // refuses to replace a tagged file: that one is kept
    }
}

} // namespace tarnwick

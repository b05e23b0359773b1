/*
 * Keeps an ordered list of directories without duplicates, in which each entry has passed through
 * normalized(). Adding and removing both normalize first, so different spellings of a path meet in
 * one entry. The signal is sent after the list has changed, and only when it did.
 */
#include "dzcontentmgr.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The form a directory is listed in: absolute, clean, "/" separators, no trailing "/".
QString normalized(const QString &path)
{
    // A relative path is resolved against the current working directory at the time of the call:
    // in "/home", "lib/../props/" becomes "/home/props".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

DzContentMgr::DzContentMgr(QObject *parent) : DzBase(parent)
{
    setName(QStringLiteral("ContentMgr"));
}

DzContentMgr::~DzContentMgr() = default;

QString DzContentMgr::getContentDirectoryPath(int i) const
{
    return m_dirs.value(i);
}

bool DzContentMgr::addContentDirectory(const QString &path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QString dir = normalized(path);
    if (m_dirs.contains(dir))
        return false;
    m_dirs.append(dir);
    emit contentDirectoryListChanged();
    return true;
}

bool DzContentMgr::removeContentDirectory(const QString &path)
{
    if (path.trimmed().isEmpty() || !m_dirs.removeOne(normalized(path)))
        return false;
    emit contentDirectoryListChanged();
    return true;
}

void DzContentMgr::clearContentDirectories()
{
    if (m_dirs.isEmpty())
        return;
    m_dirs.clear();
    emit contentDirectoryListChanged();
}

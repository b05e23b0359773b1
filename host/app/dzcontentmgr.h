#pragma once

#include <dzbase.h>

#include <QString>
#include <QStringList>

// The content directories the host searches for presets, in the user's order.
class DzContentMgr : public DzBase {
    Q_OBJECT
public:
    explicit DzContentMgr(QObject *parent = nullptr);
    ~DzContentMgr() override;

    Q_INVOKABLE int getNumContentDirectories() const { return m_dirs.size(); }
    // The path of directory i ("/" separators, no trailing "/"), or "" when i is out of range.
    Q_INVOKABLE QString getContentDirectoryPath(int i) const;
    // Appends a directory (made absolute and clean); false for an empty path or one already listed.
    // The directory need not exist: scanners skip missing ones.
    Q_INVOKABLE bool addContentDirectory(const QString &path);
    // Removes a listed directory; false when it is not listed.
    Q_INVOKABLE bool removeContentDirectory(const QString &path);
    Q_INVOKABLE void clearContentDirectories();
    QStringList getContentDirectories() const { return m_dirs; }

signals:
    void contentDirectoryListChanged();

private:
    QStringList m_dirs;
};

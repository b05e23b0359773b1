#pragma once

#include "dzpane.h"

class QLabel;
class QListWidget;

// The host's content library pane: the content directories, and the folder it was last browsed to
// with its files.
class DzContentLibraryPane : public DzPane {
    Q_OBJECT
public:
    explicit DzContentLibraryPane(QWidget *parent = nullptr);
    ~DzContentLibraryPane() override;

    // Browses to a folder on disk: remembers it and lists its entries (a missing folder lists
    // nothing). The path is taken as it is: no part of it is interpreted.
    Q_INVOKABLE void browseToNativeFolder(const QString &path);
    // The folder last browsed to ("" before the first).
    Q_INVOKABLE QString getCurrentFolder() const { return m_folder; }

signals:
    void folderBrowsed(const QString &path);

private:
    void listContentDirectories();

    QString m_folder;
    QLabel *m_title;
    QListWidget *m_list;
};

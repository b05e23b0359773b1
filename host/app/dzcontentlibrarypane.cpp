/*
 * Shows one list in two states, told apart by m_folder: empty means the content directories,
 * otherwise the entries of that folder. Items that can be entered carry their path in
 * Qt::UserRole, and activating one leads to browseToNativeFolder, which refills the list and emits
 * folderBrowsed.
 */
#include "dzcontentlibrarypane.h"

#include "dzapp.h"
#include "dzcontentmgr.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

DzContentLibraryPane::DzContentLibraryPane(QWidget *parent)
    : DzPane(tr("Content Library"), parent), m_title(new QLabel(this)), m_list(new QListWidget(this))
{
    m_title->setWordWrap(true);
    // Plain text keeps a path containing something like "<b>" from being shown as markup.
    m_title->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_title);
    layout->addWidget(m_list, 1);
    // Activating a folder browses into it (a content directory from the first list, a sub-folder
    // from a folder's list).
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // The path is copied out first because browsing clears the list and deletes this item.
        // File items carry no path, so activating them does nothing.
        const QString target = item->data(Qt::UserRole).toString();
        if (!target.isEmpty() && QFileInfo(target).isDir())
            browseToNativeFolder(target);
    });
    if (dzApp)
        connect(dzApp->getContentMgr(), &DzContentMgr::contentDirectoryListChanged, this, [this] {
            // A change to the directories must not throw the user out of a folder being browsed.
            if (m_folder.isEmpty())
                listContentDirectories();
        });
    listContentDirectories();
}

DzContentLibraryPane::~DzContentLibraryPane() = default;

void DzContentLibraryPane::browseToNativeFolder(const QString &path)
{
    m_folder = path;
    m_title->setText(path);
    m_list->clear();
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &fi : entries) {
        // The item adds itself to m_list, which owns it. A folder "Props" is shown as "Props/", a
        // file under its bare name.
        auto *item = new QListWidgetItem(fi.isDir() ? fi.fileName() + QLatin1Char('/') : fi.fileName(), m_list);
        if (fi.isDir())
            item->setData(Qt::UserRole, fi.filePath());
    }
    emit folderBrowsed(path);
}

void DzContentLibraryPane::listContentDirectories()
{
    m_title->setText(tr("Content directories"));
    m_list->clear();
    if (!dzApp)
        return;
    for (const QString &dir : dzApp->getContentMgr()->getContentDirectories())
        (new QListWidgetItem(dir, m_list))->setData(Qt::UserRole, dir);
}

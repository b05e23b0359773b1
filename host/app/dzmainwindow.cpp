/*
 * Creates the pane and action managers as children of the window and registers it with dzApp,
 * through which panes and pane actions reach it. Destruction deletes the groups before dropping
 * that registration. Menus are looked up by title along a path and added where missing.
 */
#include "dzmainwindow.h"

#include "dzactionmgr.h"
#include "dzapp.h"
#include "dzpanegroup.h"
#include "dzpanemgr.h"

#include <QMenu>
#include <QMenuBar>

namespace {
QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

QMenu *findSubMenu(const QList<QAction *> &actions, const QString &title)
{
    // Mnemonics are dropped on both sides, so "Window" finds a menu titled "&Window" instead of
    // adding a second.
    for (QAction *a : actions)
        if (a->menu() && withoutMnemonic(a->text()) == withoutMnemonic(title))
            return a->menu();
    return nullptr;
}
} // namespace

DzMainWindow::DzMainWindow(QWidget *parent)
    : QMainWindow(parent), m_paneMgr(new DzPaneMgr(this)), m_actionMgr(new DzActionMgr(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    if (dzApp)
        dzApp->setInterface(this);
}

// Deleting a group takes it off the pane manager's list through its destroyed signal, which is
// what ends the loop.
DzMainWindow::~DzMainWindow()
{
    // Panes go first, while the application still sees this window as its interface.
    while (m_paneMgr->getNumPaneGroups() > 0)
        delete m_paneMgr->getPaneGroup(0);
    if (dzApp && dzApp->getInterface() == this)
        dzApp->setInterface(nullptr);
}

QMenu *DzMainWindow::findOrCreateMenu(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return nullptr;
    QMenu *menu = findSubMenu(menuBar()->actions(), parts.first());
    if (!menu)
        menu = menuBar()->addMenu(parts.first());
    for (int i = 1; i < parts.size(); ++i) {
        QMenu *sub = findSubMenu(menu->actions(), parts[i]);
        menu = sub ? sub : menu->addMenu(parts[i]);
    }
    return menu;
}

/*
 * Tracks panes and groups in lists that shrink through each object's destroyed signal. showPane()
 * finds a pane by class name or makes it with its registered factory, docks it through addPane()
 * and then has it show itself. Groups are children of the main window, and the panes docked in
 * them belong to them.
 */
#include "dzpanemgr.h"

#include "dzclassfactory.h"
#include "dzmainwindow.h"
#include "dzpane.h"
#include "dzpanegroup.h"

DzPaneMgr::DzPaneMgr(DzMainWindow *mainWindow) : DzBase(mainWindow), m_mainWindow(mainWindow)
{
    setName(QStringLiteral("PaneMgr"));
}

DzPaneMgr::~DzPaneMgr() = default;

DzPane *DzPaneMgr::findPane(const QString &className) const
{
    for (DzPane *pane : m_panes)
        if (QLatin1String(pane->metaObject()->className()) == className)
            return pane;
    return nullptr;
}

DzPane *DzPaneMgr::getPane(int i) const
{
    return m_panes.value(i, nullptr);
}

DzPaneGroup *DzPaneMgr::getPaneGroup(int i) const
{
    return m_groups.value(i, nullptr);
}

DzPaneGroup *DzPaneMgr::createPaneGroup(const QString &title, int area)
{
    auto *group = new DzPaneGroup(title, m_mainWindow);
    group->setObjectName(QStringLiteral("PaneGroup%1").arg(m_groups.size()));
    m_mainWindow->addDockWidget(Qt::DockWidgetArea(area), group);
    m_groups.append(group);
    // The object is already partly destroyed when this runs, so the pointer may be compared but
    // not used.
    connect(group, &QObject::destroyed, this, [this, group] { m_groups.removeAll(group); });
    return group;
}

void DzPaneMgr::addPane(DzPane *pane, DzPaneGroup *group)
{
    if (!pane)
        return;
    if (!group)
        group = m_groups.isEmpty() ? createPaneGroup(tr("Panes"), Qt::RightDockWidgetArea) : m_groups.first();
    group->addPane(pane);
    // Going on with a known pane would list it twice and announce it again.
    if (m_panes.contains(pane))
        return;
    // The pane is listed before the signal goes out, so a connected slot can already look it up
    // with findPane().
    m_panes.append(pane);
    connect(pane, &QObject::destroyed, this, [this, pane] { m_panes.removeAll(pane); });
    emit paneAdded(pane);
}

bool DzPaneMgr::addPaneFactory(DzClassFactory *factory)
{
    if (!factory || !factory->createsA(&DzPane::staticMetaObject))
        return false;
    const QString name = factory->getClassName();
    // A second factory for the same class replaces the first but keeps its place in the order.
    if (!m_factories.contains(name))
        m_factoryOrder.append(name);
    m_factories.insert(name, factory);
    return true;
}

QStringList DzPaneMgr::getPaneClassNames() const
{
    return m_factoryOrder;
}

DzPane *DzPaneMgr::showPane(const QString &className)
{
    DzPane *pane = findPane(className);
    if (!pane) {
        DzClassFactory *factory = m_factories.value(className, nullptr);
        if (!factory)
            return nullptr;
        QObject *object = factory->createInstance();
        pane = qobject_cast<DzPane *>(object);
        if (!pane) {
            qWarning("DzPaneMgr::showPane: the factory of %s made no pane", qPrintable(className));
            // The instance is not a pane, so nothing will take ownership of it; deleting a null
            // one does nothing.
            delete object;
            return nullptr;
        }
        addPane(pane);
    }
    pane->showPane();
    return pane;
}

bool DzPaneMgr::hidePane(const QString &className)
{
    DzPane *pane = findPane(className);
    if (!pane)
        return false;
    pane->hidePane();
    return true;
}

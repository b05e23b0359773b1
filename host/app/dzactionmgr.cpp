/*
 * Registers actions, puts them in the main window's menus and finds them again. Both addAction()
 * overloads end in the same registration, which takes ownership, runs init(), then reads the
 * shortcut and menu path and emits actionAdded(). Actions whose path ends in "::" stay out of the
 * menus and are looked up by getPaneOptionActions().
 */
#include "dzactionmgr.h"

#include "dzaction.h"
#include "dzclassfactory.h"
#include "dzmainwindow.h"

#include <QMenu>

DzActionMgr::DzActionMgr(DzMainWindow *mainWindow) : DzBase(mainWindow), m_mainWindow(mainWindow)
{
    setName(QStringLiteral("ActionMgr"));
}

DzActionMgr::~DzActionMgr() = default;

void DzActionMgr::addAction(DzAction *action)
{
    if (!action || m_actions.contains(action))
        return;
    action->setParent(this);
    m_actions.append(action);
    // An action deleted elsewhere drops out of the list, which would otherwise keep a dangling
    // pointer. The lambda only compares the pointer and does not use the object.
    connect(action, &QObject::destroyed, this, [this, action] { m_actions.removeAll(action); });
    action->init();
    const QKeySequence accel = action->getDefaultAccel();
    if (!accel.isEmpty())
        action->setShortcut(accel);
    const QString path = action->getDefaultMenuPath();
    // "<pane class>::" belongs to that pane's option menu, built when it opens.
    if (!path.isEmpty() && !path.endsWith(QLatin1String("::")) && m_mainWindow)
        if (QMenu *menu = m_mainWindow->findOrCreateMenu(path))
            menu->addAction(action);
    emit actionAdded(action);
}

DzAction *DzActionMgr::addAction(const DzClassFactory *factory)
{
    if (!factory)
        return nullptr;
    QObject *object = factory->createInstance();
    auto *action = qobject_cast<DzAction *>(object);
    if (!action) {
        // Nothing else owns an instance of the wrong type, and deleting a null one does nothing.
        delete object;
        return nullptr;
    }
    addAction(action);
    return action;
}

DzAction *DzActionMgr::findAction(const QString &name) const
{
    // Class names are tried on all actions first, so a class match wins over an earlier action
    // with that object name.
    for (DzAction *a : m_actions)
        if (QLatin1String(a->metaObject()->className()) == name)
            return a;
    for (DzAction *a : m_actions)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

DzAction *DzActionMgr::getAction(int i) const
{
    return m_actions.value(i, nullptr);
}

QList<DzAction *> DzActionMgr::getPaneOptionActions(const QString &paneClass) const
{
    QList<DzAction *> found;
    const QString path = paneClass + QLatin1String("::");
    for (DzAction *a : m_actions)
        if (a->getDefaultMenuPath() == path)
            found.append(a);
    return found;
}

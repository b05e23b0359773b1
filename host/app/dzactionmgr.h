#pragma once

#include <dzbase.h>

#include <QList>
#include <QString>

class DzAction;
class DzClassFactory;
class DzMainWindow;

// The main window's actions, each placed by its default menu path.
class DzActionMgr : public DzBase {
    Q_OBJECT
public:
    explicit DzActionMgr(DzMainWindow *mainWindow);
    ~DzActionMgr() override;

    // Takes the action (owned by the manager from now on), calls its init() and places it in its
    // default menu. A null action or one already added is ignored.
    void addAction(DzAction *action);
    // Creates an action through factory and adds it; nullptr when it creates no DzAction.
    DzAction *addAction(const DzClassFactory *factory);
    // The first action whose class name, or else object name, is exactly name; nullptr if none.
    Q_INVOKABLE DzAction *findAction(const QString &name) const;
    Q_INVOKABLE int getNumActions() const { return m_actions.size(); }
    Q_INVOKABLE DzAction *getAction(int i) const;
    // The actions whose default menu path is "<paneClass>::", in the order added.
    QList<DzAction *> getPaneOptionActions(const QString &paneClass) const;

signals:
    void actionAdded(DzAction *action);

private:
    DzMainWindow *m_mainWindow;
    QList<DzAction *> m_actions;
};

#pragma once

#include <dzbase.h>

#include <QHash>
#include <QList>
#include <QString>

class DzClassFactory;
class DzMainWindow;
class DzPane;
class DzPaneGroup;

// The main window's panes and pane groups. Pane classes of plug-ins are registered by their class
// factories; a pane is created the first time it is shown.
class DzPaneMgr : public DzBase {
    Q_OBJECT
public:
    explicit DzPaneMgr(DzMainWindow *mainWindow);
    ~DzPaneMgr() override;

    // The existing pane of exactly that class name, or nullptr (never creates one).
    Q_INVOKABLE DzPane *findPane(const QString &className) const;
    Q_INVOKABLE int getNumPanes() const { return m_panes.size(); }
    Q_INVOKABLE DzPane *getPane(int i) const;
    // Pane groups in creation order; group 0 is the main group on the right.
    Q_INVOKABLE int getNumPaneGroups() const { return m_groups.size(); }
    Q_INVOKABLE DzPaneGroup *getPaneGroup(int i) const;
    // A new, empty group docked in area (Qt::DockWidgetArea) of the main window.
    DzPaneGroup *createPaneGroup(const QString &title, int area);

    // Adds pane to group (nullptr: group 0, created on the right when there is none); the group
    // owns it. A pane already known is only moved.
    void addPane(DzPane *pane, DzPaneGroup *group = nullptr);
    // Registers a pane class (the factory must create a DzPane; others are refused with false).
    bool addPaneFactory(DzClassFactory *factory);
    QStringList getPaneClassNames() const;
    // Shows the pane of that class, creating it through its factory the first time; nullptr when
    // the class is unknown or its factory makes no pane.
    Q_INVOKABLE DzPane *showPane(const QString &className);
    // Hides that pane; false when there is none.
    Q_INVOKABLE bool hidePane(const QString &className);

signals:
    void paneAdded(DzPane *pane);

private:
    DzMainWindow *m_mainWindow;
    QList<DzPane *> m_panes;
    QList<DzPaneGroup *> m_groups;
    QHash<QString, DzClassFactory *> m_factories;
    QStringList m_factoryOrder;
};

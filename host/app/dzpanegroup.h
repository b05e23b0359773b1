#pragma once

#include "dzdockwindow.h"

#include <QList>

class DzPane;
class QMenu;
class QTabWidget;
class QToolButton;

// A dock window holding panes as tabs, with an option menu (the current pane's entries, then the
// actions whose default menu path is "<pane class>::"). The group owns its panes.
class DzPaneGroup : public DzDockWindow {
    Q_OBJECT
public:
    explicit DzPaneGroup(const QString &title, QWidget *parent = nullptr);
    ~DzPaneGroup() override;

    // Adds pane as the last tab (taking it from its previous group); a null pane is ignored.
    void addPane(DzPane *pane);
    // Takes pane out of the group (the caller owns it then); false when it is not in the group.
    bool removePane(DzPane *pane);
    Q_INVOKABLE int getNumPanes() const;
    // The pane of tab i, or nullptr.
    Q_INVOKABLE DzPane *getPane(int i) const;
    Q_INVOKABLE DzPane *getCurrentPane() const;
    // Makes pane the current tab (no effect when it is not in the group).
    void setCurrentPane(DzPane *pane);
    // The option menu as it would open now (rebuilt on each call; owned by the group).
    QMenu *optionsMenu();

private:
    void updateOnScreen();

    QTabWidget *m_tabs;
    QToolButton *m_optionsButton;
    QMenu *m_optionsMenu;
};

#pragma once

#include <QMainWindow>
#include <QString>

class DzActionMgr;
class DzPaneMgr;
class QMenu;

// The application's main window: menus, pane groups as dock windows, a central view. Made after
// dzApp, it registers itself as dzApp's interface (and unregisters when destroyed).
class DzMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DzMainWindow(QWidget *parent = nullptr);
    ~DzMainWindow() override;

    Q_INVOKABLE DzPaneMgr *getPaneMgr() const { return m_paneMgr; }
    Q_INVOKABLE DzActionMgr *getActionMgr() const { return m_actionMgr; }
    // The menu at path ("&Window/Panes": a menu of the menu bar, then sub-menus), created on
    // demand; nullptr for an empty path.
    QMenu *findOrCreateMenu(const QString &path);

private:
    DzPaneMgr *m_paneMgr;
    DzActionMgr *m_actionMgr;
};

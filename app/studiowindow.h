#pragma once

#include <dzmainwindow.h>

#include <QList>
#include <QStringList>

class QDockWidget;

class DzContentLibraryPane;
class DzPane;
class DzPaneGroup;
class SceneOutlinePane;
class Viewport;

// The studio's main window: the viewport in the middle, the plug-ins' pane group on the right
// (pane group 0) with further plug-in panes in groups of their own under the viewport, the scene
// outline and the content library on the left, and the menus File,
// Edit (undo, redo), Create (each built-in figure, the prop), View, Window > Panes and Help.
class StudioWindow : public DzMainWindow {
    Q_OBJECT
public:
    StudioWindow();
    ~StudioWindow() override;

    Viewport *viewport() const { return m_viewport; }
    SceneOutlinePane *outline() const { return m_outline; }
    DzContentLibraryPane *contentLibrary() const { return m_library; }
    // Pane group 0, where the plug-ins' panes go.
    DzPaneGroup *pluginGroup() const { return m_pluginGroup; }
    // Gives the plug-in group a sensible width once its panes are in, and the groups under the
    // viewport a share of the window's height, given again whenever the window's height changes.
    void settleDocks();

    // Adds a built-in figure or prop beside what is in the scene and selects it; a fitted figure
    // is parented to the selected figure. False for an unknown name.
    bool addFromMenu(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The height the groups under the viewport get: enough for two lines of pose cards and their
    // filter at 1000 pixels, more on a taller window.
    int bottomDockHeight() const;
    QList<QDockWidget *> bottomDocks() const;
    void followWindowHeight();
    void buildMenus();
    void updateUndoActions();
    void runScriptFromMenu();
    void saveScreenshotFromMenu();
    void showPlugins();
    void placePluginPane(DzPane *pane);

    Viewport *m_viewport;
    SceneOutlinePane *m_outline;
    DzContentLibraryPane *m_library;
    DzPaneGroup *m_pluginGroup;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    int m_bottomHeight = -1;  // what settleDocks gave the bottom groups; -1 before
};

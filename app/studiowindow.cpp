/*
 * Builds the main window around the viewport: docked pane groups, menus, and the actions behind
 * them. The constructor fills the two left groups first and only then listens for added panes, so
 * placePluginPane deals with those that come later. Once they are in, settleDocks gives the groups
 * their sizes and records the bottom height, and from then on resizeEvent keeps that height in
 * step with the window. The menu actions work on the global scene and undo stack, and the undo
 * stack must exist before the window is made.
 */
#include "studiowindow.h"

#include "sceneoutlinepane.h"
#include "viewport.h"

#include <dzactionmgr.h>
#include <dzapp.h>
#include <dzcontentlibrarypane.h>
#include <dzdialoganswers.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzpaneaction.h>
#include <dzpanegroup.h>
#include <dzpanemgr.h>
#include <dzplugin.h>
#include <dzpluginmgr.h>
#include <dzscene.h>
#include <dzscript.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

StudioWindow::StudioWindow() : m_viewport(new Viewport(this))
{
    setWindowTitle(tr("Tarnwick Studio"));
    setCentralWidget(m_viewport);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    // Group 0 comes first: it is the group the plug-ins' panes are docked into.
    m_pluginGroup = getPaneMgr()->createPaneGroup(tr("Plug-ins"), Qt::RightDockWidgetArea);
    // Hidden while it is empty; settleDocks shows it when a pane has come in.
    m_pluginGroup->hide();
    DzPaneGroup *sceneGroup = getPaneMgr()->createPaneGroup(tr("Scene"), Qt::LeftDockWidgetArea);
    DzPaneGroup *libraryGroup = getPaneMgr()->createPaneGroup(tr("Content Library"), Qt::LeftDockWidgetArea);
    m_outline = new SceneOutlinePane;
    m_library = new DzContentLibraryPane;
    getPaneMgr()->addPane(m_outline, sceneGroup);
    getPaneMgr()->addPane(m_library, libraryGroup);
    // The side docks keep the bottom corners, so a group docked at the bottom sits under the
    // viewport only, beside the plug-in group.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    // Connected after the outline and the library are added, so their arrival does not reach
    // placePluginPane.
    connect(getPaneMgr(), &DzPaneMgr::paneAdded, this, &StudioWindow::placePluginPane);
    // Must come before updateUndoActions below, which writes to m_undo and m_redo without testing
    // them for null.
    buildMenus();
    getActionMgr()->addAction(new DzPaneAction(QStringLiteral("SceneOutlinePane")));
    getActionMgr()->addAction(new DzPaneAction(QStringLiteral("DzContentLibraryPane")));
    connect(dzUndoStack, &DzUndoStack::stackChanged, this, [this] { updateUndoActions(); });
    // The signal reports changes only, so the first state of the two actions is set by hand.
    updateUndoActions();
    statusBar()->showMessage(tr("Ready"));
}

StudioWindow::~StudioWindow() = default;

// Call it after the plug-ins' panes are in. With no such pane it returns before m_bottomHeight is
// set, so a window that never had one does not follow height changes.
void StudioWindow::settleDocks()
{
    if (m_pluginGroup->getNumPanes() == 0) {
        m_pluginGroup->hide();
        return;
    }
    m_pluginGroup->show();
    resizeDocks({m_pluginGroup}, {420}, Qt::Horizontal);
    QList<QDockWidget *> left, bottom;
    QList<int> widths, heights;
    m_bottomHeight = bottomDockHeight();
    // Starts at 1 because group 0 got its width above. Groups are sorted by the area they are
    // docked in now; one that is in neither the left nor the bottom area keeps its size.
    for (int i = 1; i < getPaneMgr()->getNumPaneGroups(); ++i) {
        DzPaneGroup *group = getPaneMgr()->getPaneGroup(i);
        if (dockWidgetArea(group) == Qt::BottomDockWidgetArea) {
            bottom.append(group);
            heights.append(m_bottomHeight);
        } else if (dockWidgetArea(group) == Qt::LeftDockWidgetArea) {
            left.append(group);
            widths.append(260);
        }
    }
    resizeDocks(left, widths, Qt::Horizontal);
    resizeDocks(bottom, heights, Qt::Vertical);
}

// Multiplies before dividing, so integer division loses only the fraction: a window 1000 pixels
// high gives 560, one of 500 gives 280, which is raised to 300.
int StudioWindow::bottomDockHeight() const { return qMax(300, height() * 56 / 100); }

// Hidden and floating groups take no room under the viewport and are left out. A widget also
// counts as not visible while its window is not shown, so the list is empty then.
QList<QDockWidget *> StudioWindow::bottomDocks() const
{
    QList<QDockWidget *> docks;
    for (int i = 1; i < getPaneMgr()->getNumPaneGroups(); ++i) {
        DzPaneGroup *group = getPaneMgr()->getPaneGroup(i);
        if (dockWidgetArea(group) == Qt::BottomDockWidgetArea && group->isVisible() && !group->isFloating())
            docks.append(group);
    }
    return docks;
}

// Quick resizes may queue several calls; the first one adjusts the docks and the others find the
// height unchanged.
void StudioWindow::resizeEvent(QResizeEvent *event)
{
    DzMainWindow::resizeEvent(event);
    // The docks take their place in the new size first.
    if (m_bottomHeight > 0)
        QTimer::singleShot(0, this, &StudioWindow::followWindowHeight);
}

// Acts only when the computed height differs, so a change of width alone leaves a dock height the
// user dragged as it is. Going from 1000 to 1100 pixels moves the docks from 560 to 616.
void StudioWindow::followWindowHeight()
{
    const QList<QDockWidget *> docks = bottomDocks();
    const int height = bottomDockHeight();
    if (docks.isEmpty() || m_bottomHeight < 0 || height == m_bottomHeight)
        return;
    // Recorded only when there are docks to resize; otherwise the old value stays, and a later
    // resize with docks present still sees a difference.
    m_bottomHeight = height;
    QList<int> heights;
    for (int i = 0; i < docks.size(); ++i)
        heights.append(height);
    resizeDocks(docks, heights, Qt::Vertical);
}

void StudioWindow::placePluginPane(DzPane *pane)
{
    // The first plug-in pane has the plug-in group; each further one gets a group of its own at
    // the bottom, beside it rather than hidden behind its tab.
    if (pane->getPaneGroup() != m_pluginGroup || m_pluginGroup->getNumPanes() < 2)
        return;
    // The test above counts the new pane as already in the group: the first makes the count 1 and
    // stays, the second makes it 2 and moves out here, which leaves room for the same test on the
    // next.
    DzPaneGroup *group = getPaneMgr()->createPaneGroup(pane->getLabel(), Qt::BottomDockWidgetArea);
    pane->moveToGroup(group);
}

// The node is given its parent or position before it joins the scene, so the viewport's nodeAdded
// handler, which may frame the scene, finds it in its final place.
bool StudioWindow::addFromMenu(const QString &name)
{
    DzNode *node = DzFigureFactory::create(name);
    if (!node)
        return false;
    // Null for a prop, which then takes the side-by-side branch whatever is selected.
    auto *figure = qobject_cast<DzSkeleton *>(node);
    DzNode *selected = dzScene->getPrimarySelection();
    DzSkeleton *target = selected ? selected->getSkeleton() : nullptr;
    if (figure && name == QLatin1String("FittedBodysuit") && target) {
        // Clothing follows the figure it is fitted to.
        figure->setFollowTarget(target);
        target->addNodeChild(figure);
    } else {
        // Side by side: each new root 80 cm to the left of the scene's last root.
        float x = 0.0f;
        // The largest x counts, not the latest root: roots at 0 and 80 put the new one at 160.
        // With no roots x stays 0, and it never goes below that.
        for (int i = 0; i < dzScene->getNumNodes(); ++i)
            if (dzScene->getNode(i)->isRootNode())
                x = qMax(x, dzScene->getNode(i)->getWSPos().m_x + 80.0f);
        node->getXPosControl()->setValue(0, x);
    }
    dzScene->addNode(node);
    dzScene->setPrimarySelection(node);
    m_viewport->frameScene();
    return true;
}

void StudioWindow::buildMenus()
{
    QMenu *file = findOrCreateMenu(tr("&File"));
    file->addAction(tr("&Run Script..."), this, &StudioWindow::runScriptFromMenu);
    file->addAction(tr("Save &Screenshot..."), this, &StudioWindow::saveScreenshotFromMenu);
    file->addSeparator();
    file->addAction(tr("&Quit"), this, &QWidget::close, QKeySequence::Quit);

    QMenu *edit = findOrCreateMenu(tr("&Edit"));
    m_undo = edit->addAction(tr("&Undo"), [] { dzUndoStack->undo(); }, QKeySequence::Undo);
    m_redo = edit->addAction(tr("&Redo"), [] { dzUndoStack->redo(); }, QKeySequence::Redo);
    edit->addSeparator();
    edit->addAction(tr("Select &None"), [] { dzScene->setPrimarySelection(nullptr); });

    QMenu *create = findOrCreateMenu(tr("&Create"));
    // The entries come from the factory's list, so a new built-in name appears here by itself;
    // only "Box" is labelled as a prop.
    for (const QString &name : DzFigureFactory::availableNames()) {
        const bool prop = name == QLatin1String("Box");
        create->addAction(prop ? tr("New Prop: %1").arg(name) : tr("New Figure: %1").arg(name),
                          [this, name] { addFromMenu(name); });
    }

    QMenu *view = findOrCreateMenu(tr("&View"));
    auto *views = new QActionGroup(this);
    const struct { const char *text; ViewCamera::Kind kind; const char *key; } kinds[] = {
        {"&Front", ViewCamera::Front, "1"}, {"&Side", ViewCamera::Side, "2"},
        {"&Top", ViewCamera::Top, "3"},     {"&Orbit", ViewCamera::Orbit, "4"},
    };
    for (const auto &k : kinds) {
        // The kind is copied into the lambda, because k refers to a local array that is gone when
        // the action fires.
        QAction *a = view->addAction(tr(k.text), [this, kind = k.kind] { m_viewport->setView(kind); });
        a->setShortcut(QKeySequence(QLatin1String(k.key)));
        a->setCheckable(true);
        a->setChecked(k.kind == ViewCamera::Front);
        a->setData(int(k.kind));
        views->addAction(a);
    }
    // Dragging in the viewport also changes the view, so the tick follows the signal, not just the
    // menu. setChecked does not emit triggered, so this cannot call setView again.
    connect(m_viewport, &Viewport::viewChanged, this, [views](ViewCamera::Kind kind) {
        for (QAction *a : views->actions())
            a->setChecked(a->data().toInt() == int(kind));
    });
    view->addSeparator();
    view->addAction(tr("F&rame Scene"), [this] { m_viewport->frameScene(); }, QKeySequence(QStringLiteral("F")));

    // Asked for at this point to give it its place between View and Help; this function adds
    // nothing to it.
    findOrCreateMenu(tr("&Window/Panes"));
    QMenu *help = findOrCreateMenu(tr("&Help"));
    help->addAction(tr("&Plug-ins..."), this, &StudioWindow::showPlugins);
    help->addAction(tr("&About Tarnwick Studio"), [this] {
        QMessageBox::about(this, tr("About Tarnwick Studio"),
                           tr("Tarnwick Studio: a small figure-posing studio that hosts the Tarnwick plug-in."));
    });
}

// The newest step has the highest index: with 3 steps, the name shown is that of step 2. The test
// for zero keeps index -1 from being asked for.
void StudioWindow::updateUndoActions()
{
    const int steps = dzUndoStack->getNumSteps();
    m_undo->setEnabled(steps > 0);
    m_undo->setText(steps > 0 ? tr("&Undo %1").arg(dzUndoStack->getStepName(steps - 1)) : tr("&Undo"));
    m_redo->setEnabled(dzUndoStack->getNumRedoSteps() > 0);
}

void StudioWindow::runScriptFromMenu()
{
    // Cancelling the dialog gives an empty path, which ends the function without a message.
    const QString path = QFileDialog::getOpenFileName(this, tr("Run Script"), QString(), tr("Scripts (*.js *.dsa);;All files (*)"));
    if (path.isEmpty())
        return;
    DzScript script;
    if (!script.loadFromFile(path)) {
        QMessageBox::warning(this, tr("Run Script"), tr("Cannot read %1").arg(path));
        return;
    }
    if (!script.execute())
        QMessageBox::warning(this, tr("Run Script"),
                             tr("%1\n(line %2)").arg(script.errorMessage()).arg(script.errorLine()));
}

void StudioWindow::saveScreenshotFromMenu()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Screenshot"), QStringLiteral("studio.png"),
                                                      tr("PNG pictures (*.png)"));
    // Takes the whole window with its docks, not the viewport alone, and writes PNG whatever
    // extension was typed. After a cancel the empty path stops the test before anything is
    // rendered.
    if (!path.isEmpty() && !grab().save(path, "PNG"))
        QMessageBox::warning(this, tr("Save Screenshot"), tr("Cannot write %1").arg(path));
}

void StudioWindow::showPlugins()
{
    DzPluginMgr *mgr = dzApp->getPluginMgr();
    QString text;
    for (int i = 0; i < mgr->getNumPlugins(); ++i) {
        const DzPlugin *p = mgr->getPlugin(i);
        // The single arg() call fills all the places in one pass, so a percent sign inside a name
        // is not taken for a placeholder.
        text += QStringLiteral("<p><b>%1</b> %2 by %3<br>%4<br><small>%5</small></p>")
                    .arg(p->getName().toHtmlEscaped(), p->getVersion().toString(), p->getAuthor().toHtmlEscaped(),
                         p->getDescription(), mgr->getPluginFile(i).toHtmlEscaped());
    }
    // Errors are listed too, so the "No plug-ins" text appears only when there are neither
    // plug-ins nor errors.
    for (const QString &e : mgr->getErrors())
        text += QStringLiteral("<p><i>%1</i></p>").arg(e.toHtmlEscaped());
    QMessageBox box(QMessageBox::NoIcon, tr("Plug-ins"), text.isEmpty() ? tr("No plug-ins are loaded.") : text,
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

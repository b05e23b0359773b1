/*
 * Runs the pane from construction to destruction and hands its Qt events to free functions. The
 * constructor fills the module-level state in a fixed order, and the destructor writes the data
 * files before it takes that state down. A press goes to the dispatcher with its position, button
 * code and the pane's size, a move updates the hover state, and a paint draws the pane and
 * republishes its accessible texts. The docked flag, read at start and stored at the end, decides
 * whether a show moves the pane or resizes its group.
 */
#include "pane/dztarnwickpane.h"

#include "figure/bonetables.h"
#include "finder/store/crashmarker.h"
#include "finder/store/finderstate.h"
#include "pane/commands.h"
#include "pane/dispatch.h"
#include "pane/hover.h"
#include "pane/panelifecycle.h"
#include "pane/panepainter.h"
#include "pane/panestate.h"
#include "pane/pictures.h"
#include "presets/presetstate.h"

#include <dzapp.h>
#include <dzmainwindow.h>
#include <dzpanegroup.h>
#include <dzpanemgr.h>

#include <QMouseEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>

#include <cstdlib>

using namespace tarnwick;

DzTarnwickPane::DzTarnwickPane() : DzPane(QStringLiteral("Tarnwick"))
{
    // Comes first so that the pane pointer, docked flag and timers stored below are not reset
    // again.
    resetModuleState();
    paneState().pane = this;
    installEventFilter(this);

    setUpDataFiles(dzApp ? dzApp->getDataFolderPath() : QString(), dzApp ? dzApp->getTempPath() : QString());
    if (startInstance())
        warnLastStartCrashed();
    paneState().docked = readDockedFlag();
    std::srand(unsigned(QTime::currentTime().msec()));
    // Without tracking, Qt sends moves only while a button is held, and plain hovering would bring
    // up no help text.
    setMouseTracking(true);

    m_toolTipTimer = new QTimer(this);
    m_infoBannerTimer = new QTimer(this);
    connect(m_toolTipTimer, &QTimer::timeout, this, &DzTarnwickPane::toolTipsTextTimerUpdate);
    connect(m_infoBannerTimer, &QTimer::timeout, this, &DzTarnwickPane::infoBannerShowTimerUpdate);
    m_toolTipTimer->setSingleShot(true);
    m_infoBannerTimer->setSingleShot(true);
    paneState().toolTipTimer = m_toolTipTimer;
    paneState().infoBannerTimer = m_infoBannerTimer;

    loadPanePictures();
    setPaneActionIcon();
    connect(this, &DzPane::visibilityChanged, this, &DzTarnwickPane::visibilityDidChange);
    allocateFinderTables();
    allocatePresetBuffer();
    // Mirroring writes its two temporary presets into the host's temporary folder.
    setTempFolder(dzApp ? dzApp->getTempPath() : QString());
    prepareCategoryOrientations();
    buildFigureTables();
    enableAboutAction();
    readDataFiles();
    // Everything the painter and the dispatcher read is set up before this: the update check may
    // wait for the network in a nested event loop, during which paints and moves arrive.
    runUpdateCheck();
    // Comes after the tables, data files and update check, so a start that dies before this point
    // leaves the marker for the next start's warning.
    clearCrashMarker();
    publishAccessibleTexts(*this);
}

DzTarnwickPane::~DzTarnwickPane()
{
    writeDataFiles();
    // The shared pointers go null before the timers are deleted, so code that looks them up finds
    // no freed timer.
    paneState().toolTipTimer = nullptr;
    paneState().infoBannerTimer = nullptr;
    delete m_infoBannerTimer;
    m_infoBannerTimer = nullptr;
    delete m_toolTipTimer;
    m_toolTipTimer = nullptr;
    releaseFinderTables();
    releasePresetBuffers();
    storeDockedFlag(paneState().docked);
    endInstance();
    paneState().pane = nullptr;
}

void DzTarnwickPane::restoreSettings(const QVariantMap &) {}
void DzTarnwickPane::saveSettings(QVariantMap &) const {}
void DzTarnwickPane::buildOptionsMenu(QMenu *) const {}
int DzTarnwickPane::getPreferredWidth() const { return 0; }
void DzTarnwickPane::refresh() {}

void DzTarnwickPane::visibilityDidChange(bool) {}

void DzTarnwickPane::toolTipsTextTimerUpdate() { toolTipsTextTimeout(); }

void DzTarnwickPane::infoBannerShowTimerUpdate() { infoBannerTimeout(); }

void DzTarnwickPane::mousePressEvent(QMouseEvent *event)
{
    pressPane(event->localPos(), buttonCode(event->button()), width(), height());
}

void DzTarnwickPane::mouseReleaseEvent(QMouseEvent *) {}

void DzTarnwickPane::mouseMoveEvent(QMouseEvent *event)
{
    const bool changed = hoverUpdate(event->localPos(), width(), height());
    noteMouseMoveForBanner();
    if (changed)
        repaintPane();
}

void DzTarnwickPane::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintPane(p, width(), height());
    p.end();
    publishAccessibleTexts(*this);
}

void DzTarnwickPane::showEvent(QShowEvent *event)
{
    DzPane::showEvent(event);
    DzMainWindow *main = dzApp ? dzApp->getInterface() : nullptr;
    DzPaneMgr *mgr = main ? main->getPaneMgr() : nullptr;
    DzPaneGroup *group = getPaneGroup();
    if (!mgr || !group)
        return;
    // Either side is enough: 380 x 900 counts as small, exactly 400 x 800 does not.
    const bool small = group->width() < 400 || group->height() < 800;
    const bool haveGroups = mgr->getNumPaneGroups() >= 1;
    DzPaneGroup *first = haveGroups ? mgr->getPaneGroup(0) : nullptr;
    // Until the flag is set, a show moves the pane out of a small group into group 0. The flag is
    // then set whether or not it moved, so later shows only enlarge a small group, and group 0
    // keeps its size.
    if (!paneState().docked) {
        if (small && first) {
            moveToGroup(first);
            if (first->isMinimized())
                first->restore();
        }
        paneState().docked = true;
    } else if (small && first && group != first) {
        group->resize(400, 800);
    }
}

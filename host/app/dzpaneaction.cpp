/*
 * Keeps a checkable action in step with one pane, which may not exist yet. init() picks up an
 * existing pane and listens for later ones, while executeAction() turns the checked state into a
 * show or hide request to the pane manager. Both lead to trackPane(), after which the pane's own
 * signals drive the check mark and the text.
 */
#include "dzpaneaction.h"

#include "dzapp.h"
#include "dzmainwindow.h"
#include "dzpane.h"
#include "dzpanemgr.h"

namespace {
// "DzTarnwickPane" -> "Tarnwick": the text shown until the pane exists to give its label.
QString textFor(const QString &paneClass)
{
    QString t = paneClass;
    // The size tests keep the text from becoming empty: "DzPane" loses "Dz" but stays "Pane".
    if (t.startsWith(QLatin1String("Dz")) && t.size() > 2)
        t.remove(0, 2);
    if (t.endsWith(QLatin1String("Pane")) && t.size() > 4)
        t.chop(4);
    return t;
}

DzPaneMgr *paneMgr()
{
    return (dzApp && dzApp->getInterface()) ? dzApp->getInterface()->getPaneMgr() : nullptr;
}
} // namespace

DzPaneAction::DzPaneAction(const QString &paneClass) : DzAction(textFor(paneClass), QString()), m_paneClass(paneClass)
{
    setCheckable(true);
}

DzPaneAction::~DzPaneAction() = default;

QString DzPaneAction::getDefaultMenuPath() const
{
    return QStringLiteral("&Window/Panes");
}

void DzPaneAction::init()
{
    DzPaneMgr *mgr = paneMgr();
    if (!mgr)
        return;
    if (DzPane *pane = mgr->findPane(m_paneClass))
        trackPane(pane);
    connect(mgr, &DzPaneMgr::paneAdded, this, [this](DzPane *pane) {
        if (QLatin1String(pane->metaObject()->className()) == m_paneClass)
            trackPane(pane);
    });
}

void DzPaneAction::executeAction()
{
    DzPaneMgr *mgr = paneMgr();
    if (!mgr) {
        setChecked(false);
        return;
    }
    if (isChecked()) {
        DzPane *pane = mgr->showPane(m_paneClass);
        if (pane)
            trackPane(pane);
        else
            setChecked(false);
    } else {
        mgr->hidePane(m_paneClass);
    }
}

void DzPaneAction::trackPane(DzPane *pane)
{
    setText(pane->getLabel());
    setChecked(pane->isPaneShown());
    // A pane created by executeAction() arrives here twice, first through paneAdded; connecting
    // again would run each slot twice.
    if (m_tracking)
        return;
    m_tracking = true;
    connect(pane, &DzPane::visibilityChanged, this, [this](bool on) { setChecked(on); });
    connect(pane, &DzPane::labelChanged, this, [this](const QString &label) { setText(label); });
    // The connections end with the pane, and clearing the flag lets a pane created later be
    // tracked.
    connect(pane, &QObject::destroyed, this, [this] {
        m_tracking = false;
        setChecked(false);
    });
}

/*
 * Holds panes as tabs and works out which one is on screen. Tab changes, dock visibility and
 * minimizing all end in updateOnScreen(), which passes the result to the panes. addPane() and
 * removePane() change the tabs and the pane's group pointer together, so a pane belongs to one
 * group at a time. The options menu is refilled from the current pane and the action manager
 * whenever it is about to open.
 */
#include "dzpanegroup.h"

#include "dzaction.h"
#include "dzactionmgr.h"
#include "dzapp.h"
#include "dzmainwindow.h"
#include "dzpane.h"

#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

DzPaneGroup::DzPaneGroup(const QString &title, QWidget *parent)
    : DzDockWindow(title, parent), m_tabs(new QTabWidget(this)), m_optionsButton(new QToolButton(m_tabs)),
      m_optionsMenu(new QMenu(this))
{
    m_tabs->setDocumentMode(true);
    m_optionsButton->setText(QStringLiteral("\u2261"));
    m_optionsButton->setToolTip(tr("Options"));
    m_optionsButton->setPopupMode(QToolButton::InstantPopup);
    m_optionsButton->setMenu(m_optionsMenu);
    m_tabs->setCornerWidget(m_optionsButton, Qt::TopRightCorner);
    connect(m_optionsMenu, &QMenu::aboutToShow, this, [this] { optionsMenu(); });
    setWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        if (DzPane *pane = getCurrentPane())
            setWindowTitle(pane->getLabel());
        updateOnScreen();
    });
    connect(this, &QDockWidget::visibilityChanged, this, [this] { updateOnScreen(); });
    connect(this, &DzDockWindow::minimizedChanged, this, [this] { updateOnScreen(); });
}

DzPaneGroup::~DzPaneGroup()
{
    // The tabs delete their panes after this body; they must not call back into the group.
    for (int i = 0; i < m_tabs->count(); ++i)
        if (auto *pane = qobject_cast<DzPane *>(m_tabs->widget(i)))
            pane->setGroup(nullptr);
}

void DzPaneGroup::addPane(DzPane *pane)
{
    if (!pane || pane->getPaneGroup() == this)
        return;
    // This must come before setGroup(), because removePane() clears the pane's group pointer.
    if (DzPaneGroup *old = pane->getPaneGroup())
        old->removePane(pane);
    // Adding the first tab emits currentChanged at once, so code reacting to the pane's
    // visibilityChanged already needs the new group in place.
    pane->setGroup(this);
    m_tabs->addTab(pane, pane->getLabel());
    connect(pane, &DzPane::labelChanged, this, [this, pane](const QString &label) {
        const int i = m_tabs->indexOf(pane);
        if (i >= 0)
            m_tabs->setTabText(i, label);
    });
    updateOnScreen();
}

bool DzPaneGroup::removePane(DzPane *pane)
{
    const int i = pane ? m_tabs->indexOf(pane) : -1;
    if (i < 0)
        return false;
    // Otherwise each return of the pane to this group would add one more label connection.
    disconnect(pane, &DzPane::labelChanged, this, nullptr);
    m_tabs->removeTab(i);
    // removeTab() does not delete the widget; clearing the parent hands it to the caller.
    pane->setParent(nullptr);
    pane->setGroup(nullptr);
    // updateOnScreen() visits only the remaining tabs, so the removed pane is told here.
    pane->noteOnScreen(false);
    updateOnScreen();
    return true;
}

int DzPaneGroup::getNumPanes() const
{
    return m_tabs->count();
}

DzPane *DzPaneGroup::getPane(int i) const
{
    return qobject_cast<DzPane *>(m_tabs->widget(i));
}

DzPane *DzPaneGroup::getCurrentPane() const
{
    return qobject_cast<DzPane *>(m_tabs->currentWidget());
}

void DzPaneGroup::setCurrentPane(DzPane *pane)
{
    const int i = pane ? m_tabs->indexOf(pane) : -1;
    if (i >= 0)
        m_tabs->setCurrentIndex(i);
}

QMenu *DzPaneGroup::optionsMenu()
{
    // clear() deletes only actions the menu owns; those added below with addAction(a) keep their
    // owner and survive it.
    m_optionsMenu->clear();
    DzPane *pane = getCurrentPane();
    if (!pane)
        return m_optionsMenu;
    pane->buildOptionsMenu(m_optionsMenu);
    DzMainWindow *window = dzApp ? dzApp->getInterface() : nullptr;
    if (window) {
        const QList<DzAction *> actions =
            window->getActionMgr()->getPaneOptionActions(QString::fromLatin1(pane->metaObject()->className()));
        if (!actions.isEmpty() && !m_optionsMenu->isEmpty())
            m_optionsMenu->addSeparator();
        for (DzAction *a : actions)
            m_optionsMenu->addAction(a);
    }
    return m_optionsMenu;
}

void DzPaneGroup::updateOnScreen()
{
    DzPane *current = getCurrentPane();
    // isHidden() looks at the group alone; isVisible() would also be false whenever the main
    // window is hidden.
    const bool shown = !isHidden() && !isMinimized();
    for (int i = 0; i < m_tabs->count(); ++i)
        if (auto *pane = qobject_cast<DzPane *>(m_tabs->widget(i)))
            pane->noteOnScreen(shown && pane == current);
}

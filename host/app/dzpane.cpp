/*
 * Routes showing and hiding through the pane's group, since a docked pane is on screen only as the
 * current tab of a shown, unminimized group. The group reports changes through noteOnScreen(). A
 * pane without a group acts as a plain widget and reports its own changes.
 */
#include "dzpane.h"

#include "dzapp.h"
#include "dzmainwindow.h"
#include "dzpanegroup.h"
#include "dzpanemgr.h"

DzPane::DzPane(const QString &label, QWidget *parent) : QWidget(parent), m_label(label)
{
    setWindowTitle(label);
}

// A group being destroyed clears m_group first, so only a pane that goes before its group calls
// back here.
DzPane::~DzPane()
{
    if (m_group)
        m_group->removePane(this);
}

void DzPane::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    setWindowTitle(label);
    emit labelChanged(label);
}

void DzPane::moveToGroup(DzPaneGroup *group)
{
    if (!group || group == m_group)
        return;
    group->addPane(this);
    group->setCurrentPane(this);
}

void DzPane::showPane()
{
    // addPane() sets m_group, so the branch below is left for a pane with no main window to dock
    // into.
    if (!m_group && dzApp && dzApp->getInterface())
        dzApp->getInterface()->getPaneMgr()->addPane(this);
    if (!m_group) {
        show();
        raise();
        noteOnScreen(true);
        return;
    }
    m_group->setCurrentPane(this);
    m_group->restore();
    m_group->raise();
}

void DzPane::hidePane()
{
    if (!m_group) {
        hide();
        noteOnScreen(false);
    } else if (m_group->getCurrentPane() == this) {
        m_group->hide();
    }
}

bool DzPane::isPaneShown() const
{
    if (!m_group)
        return isVisible();
    return !m_group->isHidden() && !m_group->isMinimized() && m_group->getCurrentPane() == this;
}

void DzPane::restoreSettings(const QVariantMap &) {}

void DzPane::saveSettings(QVariantMap &) const {}

void DzPane::buildOptionsMenu(QMenu *) const {}

int DzPane::getPreferredWidth() const
{
    return 0;
}

void DzPane::refresh() {}

void DzPane::noteOnScreen(bool onScreen)
{
    // The group reports its panes again after each change, so repeats must not be emitted.
    if (onScreen == m_onScreen)
        return;
    m_onScreen = onScreen;
    emit visibilityChanged(onScreen);
}

/*
 * Collapses a dock window by hiding its content widget, and emits minimizedChanged only when the
 * state really changes.
 */
#include "dzdockwindow.h"

DzDockWindow::DzDockWindow(const QString &title, QWidget *parent) : QDockWidget(title, parent) {}

DzDockWindow::~DzDockWindow() = default;

void DzDockWindow::setMinimized(bool on)
{
    if (on == m_minimized)
        return;
    m_minimized = on;
    if (QWidget *contents = widget())
        contents->setVisible(!on);
    emit minimizedChanged(on);
}

void DzDockWindow::restore()
{
    setMinimized(false);
    show();
}

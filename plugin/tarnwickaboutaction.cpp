/*
 * Adds an About action to the pane's option menu; triggering it builds a message box from the
 * version text and icon that the tarnwick namespace functions supply.
 */
#include "plugin/tarnwickaboutaction.h"

#include "pane/panestate.h"
#include "pane/pictures.h"

#include <QMessageBox>
#include <QPixmap>

TarnwickAboutAction::TarnwickAboutAction() : DzAction(QStringLiteral("About"), QString()) {}

TarnwickAboutAction::~TarnwickAboutAction() = default;

QString TarnwickAboutAction::getDefaultMenuPath() const
{
    return QStringLiteral("DzTarnwickPane::");
}

void TarnwickAboutAction::executeAction()
{
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("About Tarnwick plugin"));
    box.setText(QStringLiteral("Tarnwick v") + tarnwick::versionText() +
                QStringLiteral("\n\nCopyright \u00a9 Brindlecomb. All rights reserved."));
    box.setIconPixmap(QPixmap::fromImage(tarnwick::pluginIcon()));
    // Blocks until the user closes the box, so the box can live on the stack.
    box.exec();
}

/*
 * Gives the host's action base the class name of its pane.
 */
#include "plugin/dztarnwickpaneaction.h"

DzTarnwickPaneAction::DzTarnwickPaneAction() : DzPaneAction(QStringLiteral("DzTarnwickPane")) {}

DzTarnwickPaneAction::~DzTarnwickPaneAction() = default;

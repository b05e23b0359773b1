/*
 * Gives the host's action base the sheet pane's class name.
 */
#include "plugin/dztarnwicksheetpaneaction.h"

DzTarnwickSheetPaneAction::DzTarnwickSheetPaneAction() : DzPaneAction(QStringLiteral("DzTarnwickSheetPane")) {}

DzTarnwickSheetPaneAction::~DzTarnwickSheetPaneAction() = default;

/*
 * Holds the one PaneState, created on first use and shared by reference.
 */
#include "pane/panestate.h"

namespace tarnwick {

PaneState &paneState()
{
    static PaneState state;
    return state;
}

QString versionText() { return QStringLiteral("%1.%2").arg(0, 0).arg(93, 2, 10, QLatin1Char('0')); }

} // namespace tarnwick

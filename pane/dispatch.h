#pragma once

// The press dispatch: a table of rows (page, regions, mouse buttons, precondition, command) read
// for every press, the one place where the user starts work. The rows' commands, with their undo
// holds, dialogs and messages, are in pane/presscommands.h.

#include <QPointF>
#include <Qt>

namespace tarnwick {

// The pane's button code for a Qt mouse button: left 1, right 2, middle 3, any other 0.
int buttonCode(Qt::MouseButton button);

// Handles a press at p (pane pixels) of the pane's button code on a W x H pane: resolves the
// selection, runs the command of the region hit on the current page, then clears the tool-tip
// text or runs the hover update, opens the maker's pages for presses on a shown banner or the
// information strip, and repaints as needed. Button codes other than 1 to 3 do nothing.
void pressPane(const QPointF &p, int button, int W, int H);

} // namespace tarnwick

#pragma once

// The help text the information strip shows for each region while the pointer is over it.

#include <QString>

namespace tarnwick {

// The help text of a region (hot-spots included) in the current state: some texts
// follow the page, the current pose rank or whether there is a current pose. Empty for the blank
// cells and any number without help.
QString helpText(int region);

} // namespace tarnwick

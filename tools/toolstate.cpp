/*
 * Hands out one function-local static by reference, so callers' changes persist.
 */
#include "tools/toolstate.h"

namespace tarnwick {

ToolState &toolState()
{
    // Constructed on the first call, so static initialisation order cannot matter.
    static ToolState state;
    return state;
}

} // namespace tarnwick

/*
 * Holds the one FigureState, created on first call and returned by reference.
 */
#include "figure/figurestate.h"

namespace tarnwick {

FigureState &figureState()
{
    static FigureState state;
    return state;
}

} // namespace tarnwick

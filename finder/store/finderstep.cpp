/*
 * Compares the count of kept applications at both ends of a step to accept or cancel its undo
 * hold.
 */
#include "finder/store/finderstep.h"

#include "finder/store/browsestate.h"

namespace tarnwick {

FinderStep::FinderStep() : m_appliedBefore(browseState().appliedPoses) {}

FinderStep::~FinderStep()
{
    if (m_keep || browseState().appliedPoses != m_appliedBefore)
        m_hold.accept(QLatin1String(kUndoStepName));
    else
        m_hold.cancel();
}

} // namespace tarnwick

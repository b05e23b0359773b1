#include "finder/store/geometrystate.h"

namespace tarnwick {

PoseGeometryState &poseGeometry()
{
    static PoseGeometryState state;
    return state;
}

void initPoseGeometry()
{
    PoseGeometryState &g = poseGeometry();
    g = PoseGeometryState();
    // Values as single-precision constants widened to double, through the normalising constructor.
    const double h = double(0.707f);
    g.baseOrientations = {
        DzQuat(0, 0, 0, 1),           // none (all poses)
        DzQuat(0, 0, 0, 1),           // sitting
        DzQuat(0, 0, 0, 1),           // standing / upright
        DzQuat(0, -h, -h, 0),         // lying belly up
        DzQuat(-h, 0, 0, h),          // lying belly down
        DzQuat(-0.5, 0.5, 0.5, 0.5),  // lying on the left side
        DzQuat(-0.5, -0.5, -0.5, 0.5),  // lying on the right side
        DzQuat(-0.0, -0.0, -1, 0),    // upside down
    };
}

} // namespace tarnwick

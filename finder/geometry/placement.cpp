/*
 * Records how the figure stands in poseGeometry() and tells whether its hip has moved since a
 * snapshot. Taking and comparing read the hip through the same functions, so an unmoved figure
 * compares equal.
 */
#include "finder/geometry/placement.h"

#include "finder/geometry/bonerotations.h"
#include "finder/geometry/categories.h"
#include "finder/geometry/facing.h"
#include "finder/store/browsestate.h"
#include "finder/store/geometrystate.h"

#include <dzskeleton.h>

#include <cmath>

namespace tarnwick {

namespace {

bool hasHip(const DzSkeleton *figure) { return figure && figure->findBone(QStringLiteral("hip")); }

// True when a and b differ by the snapshot tolerance or more, compared in single precision.
bool movedApart(double a, double b) { return std::fabs(float(a) - float(b)) >= 0.1f; }

} // namespace

void takeFigurePlacement(const DzSkeleton *figure, DzTime t)
{
    if (!hasHip(figure))
        return;
    PoseGeometryState &g = poseGeometry();
    const DzQuat q = hipOrientation(figure, t);
    g.referenceCategory = orientationCategory(q);
    g.referenceFacing = facingOf(q);  // reads the category just stored
    // The category last requested must be current by now, since it selects the table's base
    // orientation.
    buildOrientationTable(browseState().lastRequestedCategory, figure, t);
    g.figurePlacement = g.hipPlacement = boneWorldPosition(figure, QStringLiteral("hip"), t);
}

bool orientationSnapshot(const DzSkeleton *figure, int mode, DzTime t)
{
    if (!hasHip(figure))
        return false;
    PoseGeometryState &g = poseGeometry();
    switch (mode) {
    case kSnapshotClear:
        // A comparison after clearing runs against the identity and the origin, so a hip at height
        // 100 counts as moved until a new snapshot is taken.
        g.snapshotOrientation = DzQuat();
        g.snapshotPosition = DzVec3();
        buildOrientationTable(browseState().lastRequestedCategory, figure, t);
        return false;
    case kSnapshotTake:
        g.snapshotOrientation = hipOrientation(figure, t);
        g.snapshotPosition = boneWorldPosition(figure, QStringLiteral("hip"), t);
        return false;
    // Comparing leaves the snapshot alone, so small moves add up: three steps of 0.04 along one
    // axis make 0.12 and are noticed, though each is below the tolerance.
    case kSnapshotCompare: {
        const DzQuat q = hipOrientation(figure, t);
        const DzVec3 p = boneWorldPosition(figure, QStringLiteral("hip"), t);
        const DzQuat &s = g.snapshotOrientation;
        const DzVec3 &sp = g.snapshotPosition;
        return movedApart(q.m_x, s.m_x) || movedApart(q.m_y, s.m_y) || movedApart(q.m_z, s.m_z)
            || movedApart(q.m_w, s.m_w) || movedApart(p.m_x, sp.m_x) || movedApart(p.m_y, sp.m_y)
            || movedApart(p.m_z, sp.m_z);
    }
    // An unknown mode answers as if nothing had moved.
    default:
        return false;
    }
}

} // namespace tarnwick

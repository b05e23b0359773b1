/*
 * Reduces a hip orientation to a horizontal facing and turns the hip until that facing equals the
 * stored one. The reference category and facing in poseGeometry() must be set beforehand, as both
 * steer the result.
 */
#include "finder/geometry/facing.h"

#include "finder/store/geometrystate.h"

#include <dzbone.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <cmath>

namespace tarnwick {

namespace {

const DzVec3 kAxisX(1, 0, 0), kAxisY(0, 1, 0), kAxisZ(0, 0, 1);

} // namespace

DzVec3 facingOf(const DzQuat &q)
{
    const int reference = poseGeometry().referenceCategory;
    const float upY = q.multVec(kAxisY).m_y;
    const float forwardY = q.multVec(kAxisZ).m_y;
    // The body direction that points the way the figure looks, for each way it can lie.
    DzVec3 v(0, -1, 0);
    // 0.7071 is the cosine of 45 degrees: a hip tilted by 30 has upY 0.866 and counts as upright,
    // one tilted by 60 has 0.5 and goes on to the tests of its forward axis.
    if (upY > 0.7071f)
        v = reference == kCategoryBellyDown ? DzVec3(0, 0, -1) : DzVec3(0, 0, 1);
    else if (upY < -0.7071f)
        v = DzVec3(0, 0, -1);
    else if (forwardY > 0.7071f)
        v = DzVec3(0, -1, 0);
    else if (forwardY < -0.7071f)
        v = reference == kCategoryStanding ? DzVec3(0, 1, 0) : DzVec3(0, -1, 0);
    DzVec3 w = q.multVec(v);
    w.m_y = 0.0f;
    if (w.dot(w) < 1.1920929e-7)
        w = kAxisZ;
    return w.normalized();
}

DzQuat rotationBetween(const DzVec3 &a, const DzVec3 &b)
{
    const DzVec3 na = a.normalized(), nb = b.normalized();
    const double d = na.dot(nb);
    // Near d = -1 the s below approaches 0 and would be divided by, so opposite directions take a
    // half turn instead.
    if (d < -0.9999999) {
        DzVec3 axis = kAxisZ.cross(na);
        // When a lies along Z the cross product vanishes, and X supplies the axis.
        if (axis.length() < 0.01)
            axis = kAxisX.cross(na);
        return DzQuat(axis.normalized(), 3.141592);
    }
    const DzVec3 c = na.cross(nb);
    // At 90 degrees d is 0, s is 1.414 and the last component 0.707, the cosine of half the angle.
    const double s = std::sqrt((1.0 + d) * 2.0);
    return DzQuat(c.m_x / s, c.m_y / s, c.m_z / s, s / 2.0);
}

DzQuat lookRotation(const DzVec3 &forward, const DzVec3 &up)
{
    if (forward.dot(forward) < 0.000001)
        return DzQuat();
    DzVec3 f = forward.normalized();
    f.m_z = -f.m_z;
    const DzQuat q1 = rotationBetween(DzVec3(0, 0, -1), f);
    const DzVec3 right = f.cross(up).normalized();
    const DzVec3 up2 = right.cross(f);
    // q1 settles only the direction of view; q2 corrects the roll about it.
    const DzQuat q2 = rotationBetween(q1.multVec(kAxisY), up2);
    return q1 * q2;
}

void alignHipFacing(DzSkeleton *figure)
{
    DzBone *hip = figure ? figure->findBone(QStringLiteral("hip")) : nullptr;
    if (!hip || !dzScene)
        return;
    const DzTime t = dzScene->getTime();
    const DzQuat q = hip->getWSRot(t);
    // When both facings agree the two rotations cancel, and the hip keeps its orientation.
    const DzQuat turn = lookRotation(facingOf(q), kAxisY).inverse() * lookRotation(poseGeometry().referenceFacing, kAxisY);
    hip->setWSRot(t, q * turn);
}

} // namespace tarnwick

// The quaternion conventions the plug-in's constants assume, checked directly and through the
// pose geometry that depends on them (orientation categories, hip facing, sitting templates).
#include "hostfixture.h"

#include <vector>

namespace {

const DzVec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

std::vector<DzQuat> sampleRotations()
{
    return {DzQuat(DzVec3(1, 2, 3), 0.7), DzQuat(DzVec3(-1, 0.5, 0), 2.9), DzQuat(DzVec3(0, 0, 1), -1.2),
            DzQuat(0.1, -0.7, 0.3, 0.6)};
}

TEST(QuatConventions, ProductIsFirstFollowedBySecond)
{
    const DzVec3 v(0.3f, -1.0f, 2.0f);
    for (const DzQuat &a : sampleRotations())
        for (const DzQuat &b : sampleRotations())
            EXPECT_TRUE(vecNear((a * b).multVec(v), b.multVec(a.multVec(v)), 1e-5));
}

TEST(QuatConventions, AxisAngleTurnsRightHanded)
{
    struct Case { const char *name; DzVec3 axis, from, to; };
    const Case cases[] = {
        {"about X, Y to Z", X, Y, Z},
        {"about Y, Z to X", Y, Z, X},
        {"about Z, X to Y", Z, X, Y},
        {"about -Z, Y to X", DzVec3(0, 0, -1), Y, X},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(vecNear(DzQuat(c.axis, kPi / 2).multVec(c.from), c.to, 1e-6));
    }
    // The components carry the negated axis.
    const DzQuat q(Y, rad(60));
    EXPECT_NEAR(q.m_y, -std::sin(rad(30)), 1e-15);
    EXPECT_NEAR(q.m_w, std::cos(rad(30)), 1e-15);
    EXPECT_EQ(q.m_x, 0.0);
}

TEST(QuatConventions, MultVecIsInverseTimesVectorTimesQuat)
{
    const DzVec3 v(1.5f, 0.25f, -2.0f);
    for (const DzQuat &q : sampleRotations()) {
        const DzQuat pure = DzQuat::fromComponents(v.m_x, v.m_y, v.m_z, 0.0);
        const DzQuat r = q.inverse() * pure * q;
        EXPECT_TRUE(vecNear(q.multVec(v), DzVec3(float(r.m_x), float(r.m_y), float(r.m_z)), 1e-5));
    }
    // A quaternion that is not unit length rotates the same way.
    const DzQuat q = DzQuat::fromComponents(0.0, -2.0, 0.0, 2.0);
    EXPECT_TRUE(vecNear(q.multVec(Z), X, 1e-6));
}

TEST(QuatConventions, InverseIsConjugateOverSquaredNorm)
{
    const DzQuat q = DzQuat::fromComponents(1, 2, 3, 4);
    const DzQuat inv = q.inverse();
    EXPECT_DOUBLE_EQ(inv.m_x, -1.0 / 30);
    EXPECT_DOUBLE_EQ(inv.m_w, 4.0 / 30);
    EXPECT_TRUE(quatNear(q * inv, DzQuat(), 1e-12));
    EXPECT_EQ(DzQuat::fromComponents(0, 0, 0, 0).inverse(), DzQuat());
}

TEST(QuatConventions, DegenerateInputGivesIdentity)
{
    EXPECT_EQ(DzQuat(0, 0, 0, 0), DzQuat());
    EXPECT_EQ(DzQuat(DzVec3(0, 0, 0), 1.0), DzQuat());
    EXPECT_EQ(DzQuat(X, std::nan("")), DzQuat());
    EXPECT_EQ(DzQuat::fromComponents(0, 0, 0, 0).normalized(), DzQuat());
}

TEST(QuatConventions, MirrorThroughXPlaneMapsComponents)
{
    // Reflecting a rotation through the plane x = 0 must give (x, -y, -z, w).
    const auto mirror = [](const DzVec3 &v) { return DzVec3(-v.m_x, v.m_y, v.m_z); };
    const DzVec3 v(0.4f, 1.0f, -0.7f);
    for (const DzQuat &q : sampleRotations()) {
        const DzQuat m = DzQuat::fromComponents(q.m_x, -q.m_y, -q.m_z, q.m_w);
        EXPECT_TRUE(vecNear(m.multVec(mirror(v)), mirror(q.multVec(v)), 1e-5));
    }
}

// --- The pose geometry's formulas, written out literally ------------------------------------

int orientationCategory(const DzQuat &q)
{
    const DzVec3 y = q.multVec(Y), z = q.multVec(Z), x = q.multVec(X);
    if (y.m_y > 0.7071) return 2;
    if (y.m_y < -0.7071) return 7;
    if (z.m_y > 0.7071) return 3;
    if (z.m_y < -0.7071) return 4;
    if (x.m_y <= 0) return 5;
    if (x.m_y > 0) return 6;
    return 0;
}

DzVec3 facingOf(const DzQuat &q, int referenceCategory)
{
    const DzVec3 y = q.multVec(Y), z = q.multVec(Z);
    DzVec3 v(0, -1, 0);
    if (y.m_y > 0.7071) v = referenceCategory == 4 ? DzVec3(0, 0, -1) : DzVec3(0, 0, 1);
    else if (y.m_y < -0.7071) v = DzVec3(0, 0, -1);
    else if (z.m_y > 0.7071) v = DzVec3(0, -1, 0);
    else if (z.m_y < -0.7071) v = referenceCategory == 2 ? DzVec3(0, 1, 0) : DzVec3(0, -1, 0);
    DzVec3 w = q.multVec(v);
    w.m_y = 0;
    if (w.dot(w) < 1.1920929e-7) w = Z;
    return w.normalized();
}

DzQuat rotationBetween(DzVec3 a, DzVec3 b)
{
    a = a.normalized();
    b = b.normalized();
    const double d = a.dot(b);
    if (d < -0.9999999) {
        DzVec3 axis = DzVec3(0, 0, 1).cross(a);
        if (axis.length() < 0.01) axis = DzVec3(1, 0, 0).cross(a);
        return DzQuat(axis.normalized(), 3.141592);
    }
    const DzVec3 c = a.cross(b);
    const double s = std::sqrt((1 + d) * 2);
    return DzQuat(c.m_x / s, c.m_y / s, c.m_z / s, s / 2);
}

DzQuat lookRotation(const DzVec3 &forward, const DzVec3 &up)
{
    if (forward.dot(forward) < 1e-6) return DzQuat();
    DzVec3 f = forward.normalized();
    f.m_z = -f.m_z;
    const DzQuat q1 = rotationBetween(DzVec3(0, 0, -1), f);
    const DzVec3 right = f.cross(up).normalized();
    const DzVec3 up2 = right.cross(f);
    const DzQuat q2 = rotationBetween(q1.multVec(Y), up2);
    return q1 * q2;
}

struct BaseOrientation { const char *name; int category; DzQuat q; };

std::vector<BaseOrientation> baseOrientations()
{
    const double h = double(0.707f);
    return {{"upright", 2, DzQuat(0, 0, 0, 1)},
            {"belly up", 3, DzQuat(0, -h, -h, 0)},
            {"belly down", 4, DzQuat(-h, 0, 0, h)},
            {"left side", 5, DzQuat(-0.5, 0.5, 0.5, 0.5)},
            {"right side", 6, DzQuat(-0.5, -0.5, -0.5, 0.5)},
            {"upside down", 7, DzQuat(-0.0, -0.0, -1, 0)}};
}

TEST(PoseGeometryConventions, EachBaseOrientationIsItsOwnCategory)
{
    for (const BaseOrientation &b : baseOrientations()) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(orientationCategory(b.q), b.category);
        // Turning about the vertical keeps the category.
        EXPECT_EQ(orientationCategory(b.q * DzQuat(Y, rad(137))), b.category);
    }
}

TEST(PoseGeometryConventions, AlignHipFacingReachesTheReferenceFacing)
{
    const DzVec3 references[] = {Z, X, DzVec3(-1, 0, -1).normalized(), DzVec3(0.3f, 0, -0.95f).normalized()};
    for (const BaseOrientation &b : baseOrientations()) {
        for (int heading : {0, 45, 170, 260}) {
            for (const DzVec3 &reference : references) {
                SCOPED_TRACE(::testing::Message() << b.name << " heading " << heading);
                const DzQuat q = b.q * DzQuat(Y, rad(heading));
                const int category = orientationCategory(q);
                const DzVec3 f = facingOf(q, category);
                const DzQuat aligned = q * lookRotation(f, Y).inverse() * lookRotation(reference, Y);
                EXPECT_TRUE(vecNear(facingOf(aligned, category), reference, 1e-4));
                EXPECT_EQ(orientationCategory(aligned), category);
            }
        }
    }
}

TEST(PoseGeometryConventions, SittingTemplatesPutThighsForwardAndShinsBack)
{
    const DzVec3 down(0, -1, 0);  // a leg bone points down in the rest pose
    const DzQuat leftThigh(0.698, 0.036, -0.122, 0.704), rightThigh(0.698, -0.036, 0.122, 0.704);
    const DzQuat leftShin(-0.689, -0.104, 0.12, 0.707), rightShin(-0.689, 0.104, -0.12, 0.707);
    for (const DzQuat &thigh : {leftThigh, rightThigh})
        EXPECT_GT(thigh.multVec(down).m_z, 0.95);  // forward: the figure faces +Z
    for (const DzQuat &shin : {leftShin, rightShin})
        EXPECT_LT(shin.multVec(down).m_z, -0.9);  // back, in the thigh's frame
    // In the world the shin (its rotation followed by the thigh's) hangs down again.
    EXPECT_LT((leftShin * leftThigh).multVec(down).m_y, -0.95);
    EXPECT_LT((rightShin * rightThigh).multVec(down).m_y, -0.95);
}

} // namespace

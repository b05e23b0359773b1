// The quaternion conventions the plug-in's constants assume. The pose geometry built on them
// (orientation categories, hip facing, the sitting templates) is tested with the Pose Finder.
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
        EXPECT_TRUE(vecNear(DzQuat(c.axis, M_PI / 2).multVec(c.from), c.to, 1e-6));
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

} // namespace

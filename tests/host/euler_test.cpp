// Euler composition and decomposition for all six rotation orders.
#include "hostfixture.h"

namespace {

const DzRotationOrder kOrders[] = {DzRotationOrder::XYZ, DzRotationOrder::XZY, DzRotationOrder::YXZ,
                                   DzRotationOrder::YZX, DzRotationOrder::ZXY, DzRotationOrder::ZYX};

// Relies on a default DzVec3 being all zeros, so that setting one component gives a unit vector.
DzVec3 unit(int axis)
{
    DzVec3 v;
    v[axis] = 1.0f;
    return v;
}

class EulerOrder : public ::testing::TestWithParam<DzRotationOrder> {};

TEST_P(EulerOrder, ComposesAxesInTheOrderWritten)
{
    const DzRotationOrder order = GetParam();
    // Indexed by axis, not by position in the order: for ZXY the product below is 70 degrees about
    // Z, then 25 about X, then -40 about Y.
    const double angles[3] = {rad(25), rad(-40), rad(70)};
    const DzQuat expected = DzQuat(unit(order.firstAxis()), angles[order.firstAxis()]) *
                            DzQuat(unit(order.secondAxis()), angles[order.secondAxis()]) *
                            DzQuat(unit(order.thirdAxis()), angles[order.thirdAxis()]);
    EXPECT_TRUE(quatNear(DzQuat(order, angles[0], angles[1], angles[2]), expected, 1e-14));
}

// Angles in degrees, by position in the order (first, second, third).
struct EulerCase { const char *name; double first, second, third; bool locked; };

// The unlocked cases keep the middle angle inside 90 degrees and the outer ones inside 180, so
// decomposition must return the very angles put in. In the locked cases the first and third axes
// line up and only their combined turn can be recovered.
const EulerCase kCases[] = {
    {"identity", 0, 0, 0, false},
    {"small", 0.01, -0.02, 0.03, false},
    {"general", 30, -45, 60, false},
    {"large outer angles", 170, 10, -175, false},
    {"middle near +90", 20, 89.999, -35, false},
    {"middle near -90", -120, -89.9999, 45, false},
    {"middle a hair from 90", 10, 89.9999999, 5, false},
    {"exactly +90", 40, 90, 0, true},
    {"exactly -90, third turned", 20, -90, 35, true},
};

TEST_P(EulerOrder, DecompositionRebuildsTheRotation)
{
    const DzRotationOrder order = GetParam();
    for (const EulerCase &c : kCases) {
        SCOPED_TRACE(c.name);
        double in[3];
        in[order.firstAxis()] = rad(c.first);
        in[order.secondAxis()] = rad(c.second);
        in[order.thirdAxis()] = rad(c.third);
        const DzQuat q(order, in[0], in[1], in[2]);

        double out[3];
        q.getEulerAngles(order, out[0], out[1], out[2]);
        EXPECT_TRUE(quatNear(DzQuat(order, out[0], out[1], out[2]), q, 1e-12));
        // Two angle triples describe the same rotation; a middle angle of at most a quarter turn
        // picks one of them.
        EXPECT_LE(std::fabs(out[order.secondAxis()]), M_PI / 2 + 1e-12);
        if (c.locked) {
            // At the lock the third angle is exactly zero by convention, and the first carries the
            // turn of both.
            EXPECT_EQ(out[order.thirdAxis()], 0.0);
        } else {
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(out[i], in[i], 1e-7) << "axis " << i;
        }
    }
}

TEST_P(EulerOrder, DecomposesQuaternionsThatAreNotUnitLength)
{
    const DzRotationOrder order = GetParam();
    const DzQuat q(order, rad(10), rad(20), rad(30));
    // Scaling by 3 keeps the rotation but makes the squared length 9, which the decomposition has
    // to allow for.
    const DzQuat scaled = DzQuat::fromComponents(q.m_x * 3, q.m_y * 3, q.m_z * 3, q.m_w * 3);
    double out[3];
    scaled.getEulerAngles(order, out[0], out[1], out[2]);
    EXPECT_NEAR(out[0], rad(10), 1e-12);
    EXPECT_NEAR(out[1], rad(20), 1e-12);
    EXPECT_NEAR(out[2], rad(30), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(AllOrders, EulerOrder, ::testing::ValuesIn(kOrders),
                         [](const ::testing::TestParamInfo<DzRotationOrder> &info) {
                             return std::string(info.param.toString());
                         });

TEST(RotationOrder, ABareEnumeratorComposesEulerAngles)
{
    const DzRotationOrder zxy(DzRotationOrder::ZXY);
    // Exact equality: the bare enumerator must reach the same constructor as the order object.
    EXPECT_EQ(DzQuat(DzRotationOrder::ZXY, 0.1, 0.2, 0.3), DzQuat(zxy, 0.1, 0.2, 0.3));
}

TEST(RotationOrder, OutOfRangeFallsBackToXYZ)
{
    // Both 7 and -1 become XYZ, whose number is 0.
    EXPECT_EQ(DzRotationOrder(7), DzRotationOrder(DzRotationOrder::XYZ));
    EXPECT_EQ(DzRotationOrder(-1).toInt(), 0);
    EXPECT_STREQ(DzRotationOrder(4).toString(), "ZXY");
    // A position outside the three reads as the first axis, here Z, which is 2.
    EXPECT_EQ(DzRotationOrder(DzRotationOrder::ZXY).axis(9), 2);
}

} // namespace

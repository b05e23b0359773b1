// The likeness order: the rotated axes it compares, a heading about the vertical and the place
// never counting, the parts it compares, and an order that keeps ties and puts poses without a
// signature last.

#include "geometryfixture.h"

#include "finder/geometry/categories.h"
#include "finder/geometry/poselikeness.h"

#include <limits>

namespace {

using namespace tarnwick;

// A rotation with exactly these components (the host's constructor normalises).
DzQuat raw(double x, double y, double z, double w)
{
    DzQuat q;
    q.m_x = x;
    q.m_y = y;
    q.m_z = z;
    q.m_w = w;
    return q;
}

PoseParts allParts()
{
    PoseParts all;
    all.fill(true);
    return all;
}

struct AxesCase {
    const char *name;
    DzQuat q;
};

class AxesTest : public ::testing::TestWithParam<AxesCase> {};

// The closed form gives the axes multVec gives, also for a rotation that is not of unit length.
TEST_P(AxesTest, RotatedAxesAreThoseOfMultVec)
{
    const DzQuat q = GetParam().q;
    DzVec3 y, z;
    ASSERT_TRUE(rotatedAxes(q, y, z));
    const DzVec3 wantY = q.multVec(DzVec3(0, 1, 0)), wantZ = q.multVec(DzVec3(0, 0, 1));
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(y[k], wantY[k], 1e-5) << k;
        EXPECT_NEAR(z[k], wantZ[k], 1e-5) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Likeness, AxesTest,
                         ::testing::Values(AxesCase{"Identity", DzQuat()},
                                           AxesCase{"AboutX", DzQuat(DzVec3(1, 0, 0), 0.7)},
                                           AxesCase{"AboutY", DzQuat(DzVec3(0, 1, 0), -2.1)},
                                           AxesCase{"Oblique", DzQuat(DzVec3(0.3f, -0.5f, 0.8f), 1.3)},
                                           AxesCase{"NotUnitLength", raw(0.6, -1.2, 0.3, 2.7)}),
                         [](const ::testing::TestParamInfo<AxesCase> &info) { return info.param.name; });

TEST(LikenessAxes, ZeroAndNotFiniteRotationsHaveNone)
{
    DzVec3 y, z;
    EXPECT_FALSE(rotatedAxes(raw(0, 0, 0, 0), y, z));
    EXPECT_FALSE(rotatedAxes(raw(std::numeric_limits<double>::quiet_NaN(), 0, 0, 1), y, z));
    EXPECT_FALSE(rotatedAxes(raw(std::numeric_limits<double>::infinity(), 0, 0, 1), y, z));
}

TEST(LikenessParts, TheOpenCategorysPartsOrAllTen)
{
    PoseParts thighs{};
    thighs[kPartLeftThigh] = thighs[kPartRightThigh] = thighs[kPartHip] = true;
    EXPECT_EQ(likenessParts(kCategoryStanding, thighs), thighs);
    EXPECT_EQ(likenessParts(-1, thighs), allParts());                      // no category open
    EXPECT_EQ(likenessParts(kCategoryAllPoses, PoseParts{}), allParts());  // one that compares none
}

class LikenessTest : public GeometryTest {
protected:
    std::array<DzQuat, kSignatureSlots> figureSignature() const { return poseSignature(m_figure, 0); }
    float distanceTo(const std::array<DzQuat, kSignatureSlots> &reference, const PoseParts &parts = allParts()) const
    {
        return likenessDistance(likenessReference(reference, parts), figureSignature());
    }
};

// Turning the figure about the vertical, or moving it, changes nothing; bending it does.
TEST_F(LikenessTest, TheHeadingAndThePlaceNeverCount)
{
    rotate("lShin", 40, 0, 0);
    rotate("rShldrBend", 0, 0, -30);
    rotate("hip", -20, 0, 0);  // leaning back
    const auto reference = figureSignature();
    EXPECT_NEAR(distanceTo(reference), 0.0f, 1e-5);
    // The figure turned about the vertical and moved, as the user does with the figure node.
    for (float heading : {35.0f, 90.0f, -170.0f}) {
        m_figure->getYRotControl()->setValue(0, heading);
        m_figure->getXPosControl()->setValue(0, 55.0f);
        EXPECT_NEAR(distanceTo(reference), 0.0f, 2e-4) << heading;
    }
    rotate("hip", -50, 0, 0);  // leaning farther back: that counts
    EXPECT_GT(distanceTo(reference), 0.3f);
}

// Each part adds the distances of its two axes: a part left out does not count.
TEST_F(LikenessTest, OnlyTheChosenPartsCount)
{
    const auto reference = figureSignature();
    rotate("lShin", 60, 0, 0);
    PoseParts noShin = allParts();
    noShin[kPartLeftShin] = false;
    EXPECT_NEAR(distanceTo(reference, noShin), 0.0f, 1e-5);
    // 60 degrees about X moves both the Y and the Z axis by 2 sin(30 degrees) = 1.
    EXPECT_NEAR(distanceTo(reference), 2.0f, 1e-4);
}

// Most alike first, ties in the order given, poses without a signature (or outside the index)
// last, and the set of poses unchanged.
TEST_F(LikenessTest, TheOrderKeepsTiesAndPutsPosesWithoutASignatureLast)
{
    const int far = (rotate("lShin", 90, 0, 0), indexFigure());
    const int same = (rotate("lShin", 10, 0, 0), indexFigure());
    const int blank = indexFigure();
    finderState().entries[size_t(blank)].signatureValid = false;
    const int near = (rotate("lShin", 20, 0, 0), indexFigure());
    const int twin = (rotate("lShin", 10, 0, 0), indexFigure());
    const LikenessReference reference = likenessReference(figureSignature(), allParts());
    EXPECT_EQ(orderByLikeness({far, same, blank, near, twin, 99}, reference),
              (std::vector<int>{same, twin, near, far, blank, 99}));
    EXPECT_EQ(orderByLikeness({twin, blank, same}, reference), (std::vector<int>{twin, same, blank}));
}

// A damaged rotation in a part that does not count changes nothing; in one that counts, the pose
// is unlike any other.
TEST_F(LikenessTest, ADamagedRotationCountsOnlyWhereItsPartCounts)
{
    const auto reference = figureSignature();
    std::array<DzQuat, kSignatureSlots> damaged = reference;
    damaged[3] = raw(std::numeric_limits<double>::quiet_NaN(), 0, 0, 1);  // the right shin
    PoseParts without = allParts();
    without[kPartRightShin] = false;
    EXPECT_NEAR(likenessDistance(likenessReference(reference, without), damaged), 0.0f, 1e-5);
    EXPECT_EQ(likenessDistance(likenessReference(reference, allParts()), damaged),
              std::numeric_limits<float>::infinity());
    damaged[0] = raw(0, 0, 0, 0);  // the hip
    without[kPartHip] = false;
    EXPECT_NEAR(likenessDistance(likenessReference(reference, without), damaged), 0.0f, 1e-5);
}

TEST_F(LikenessTest, AnUnusableReferenceKeepsTheOrderGiven)
{
    indexFigure();
    indexFigure();
    std::array<DzQuat, kSignatureSlots> broken = figureSignature();
    broken[3] = raw(std::numeric_limits<double>::quiet_NaN(), 0, 0, 1);
    const LikenessReference reference = likenessReference(broken, allParts());
    EXPECT_FALSE(reference.usable);
    EXPECT_EQ(orderByLikeness({1, 0}, reference), (std::vector<int>{1, 0}));
    // Left out, the broken part does not matter.
    PoseParts without = allParts();
    without[kPartRightShin] = false;
    EXPECT_TRUE(likenessReference(broken, without).usable);
}

} // namespace

// The similarity of two rotations, the body orientation of a hip orientation, and the pose
// signature of a posed built-in figure.
#include "finder/geometry/categories.h"
#include "finder/geometry/posesignature.h"

#include "finder/geometry/geometryfixture.h"

#include <random>

namespace {

using tarnwick::kNoSimilarity;

const DzVec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

struct SimilarityCase {
    const char *name;
    DzQuat a, b;
    // The distance the tip of a unit axis may move between the two rotations; it also scales the
    // score, which is 1 - distance / tolerance.
    float tolerance;
    float expected;  // kNoSimilarity, or the score within 1e-5
};

class PoseSimilarityTest : public ::testing::TestWithParam<SimilarityCase> {};

TEST_P(PoseSimilarityTest, Score)
{
    const SimilarityCase &c = GetParam();
    const float score = tarnwick::poseSimilarity(c.a, c.b, c.tolerance);
    // The marker for "too different" is returned as it is and compares exactly; a computed score
    // carries rounding.
    if (c.expected == kNoSimilarity)
        EXPECT_EQ(score, kNoSimilarity);
    else
        EXPECT_NEAR(score, c.expected, 1e-5);
    // The score does not depend on which rotation comes first.
    EXPECT_EQ(tarnwick::poseSimilarity(c.b, c.a, c.tolerance), score);
}

// Turned about an oblique axis, so that no component is zero and "QAndMinusQ" really changes all
// four signs.
const DzQuat kTurned(DzVec3(0.3f, 0.8f, -0.5f), 1.1);
// The tip of a unit axis turned by an angle t across its rotation axis moves by the chord 2 sin(t
// / 2): 0.174 for 10 degrees, so a score of 0.768 at tolerance 0.75.
const double kTenDegreeGap = 2.0 * std::sin(rad(5.0));  // both axes move this far
// 0.518, a score of 0.310. The unmoved Y axis does not raise it: the worse of the two axes
// decides, not their mean.
const double kThirtyDegreeGap = 2.0 * std::sin(rad(15.0));

// A half turn moves an axis by 2, the most possible. At tolerance 2 the limit is 2 x 0.999 =
// 1.998, so it fails; at 2.01 the limit is 2.008 and it passes with a score of about 0.005. The
// last two rows choose the angle from the chord: 2 asin(d / 2) moves the Z axis by d, on either
// side of 0.74925. A tolerance of zero is a case of its own that accepts everything.
INSTANTIATE_TEST_SUITE_P(
    Table, PoseSimilarityTest,
    ::testing::Values(
        SimilarityCase{"SameRotation", kTurned, kTurned, 0.75f, 1.0f},
        SimilarityCase{"SameRotationTinyTolerance", kTurned, kTurned, 1e-6f, 1.0f},
        SimilarityCase{"QAndMinusQ", kTurned, DzQuat::fromComponents(-kTurned.m_x, -kTurned.m_y, -kTurned.m_z, -kTurned.m_w),
                       0.75f, 1.0f},
        SimilarityCase{"ZeroToleranceAcceptsAnything", DzQuat(), DzQuat(kX, M_PI), 0.0f, 1.0f},
        SimilarityCase{"TenDegreesAboutX", DzQuat(), DzQuat(kX, rad(10)), 0.75f, float(1.0 - kTenDegreeGap / 0.75)},
        // About Y the Y axis stays: only the Z axis part counts.
        SimilarityCase{"ThirtyDegreesAboutY", DzQuat(), DzQuat(kY, rad(30)), 0.75f,
                       float(1.0 - kThirtyDegreeGap / 0.75)},
        SimilarityCase{"HalfTurnAboutXTooDifferent", DzQuat(), DzQuat(kX, M_PI), 0.75f, kNoSimilarity},
        SimilarityCase{"HalfTurnAboutYTooDifferent", DzQuat(), DzQuat(kY, M_PI), 0.75f, kNoSimilarity},
        SimilarityCase{"HalfTurnAtToleranceTwoStillTooDifferent", DzQuat(), DzQuat(kX, M_PI), 2.0f, kNoSimilarity},
        SimilarityCase{"HalfTurnAboveToleranceTwo", DzQuat(), DzQuat(kX, M_PI), 2.01f, float(1.0 - 2.0 / 2.01)},
        SimilarityCase{"HalfTurnWideTolerance", DzQuat(), DzQuat(kX, M_PI), 4.0f, 0.5f},
        // A part just within the 0.001 margin passes; 0.75 x (1 - 0.001) away fails.
        SimilarityCase{"JustInside", DzQuat(), DzQuat(kY, 2.0 * std::asin(0.7490 / 2.0)), 0.75f, float(1.0 - 0.7490 / 0.75)},
        SimilarityCase{"JustOutside", DzQuat(), DzQuat(kY, 2.0 * std::asin(0.7493 / 2.0)), 0.75f, kNoSimilarity}),
    [](const ::testing::TestParamInfo<SimilarityCase> &info) { return std::string(info.param.name); });

TEST(OrientationCategory, UprightAndUpsideDown)
{
    EXPECT_EQ(tarnwick::orientationCategory(DzQuat()), tarnwick::kCategoryStanding);
    // Components x, y, z, w: a half turn about Z, which carries the Y axis to -Y.
    EXPECT_EQ(tarnwick::orientationCategory(DzQuat(0, 0, 1, 0)), tarnwick::kCategoryUpsideDown);
    // Heading does not matter for being upright.
    EXPECT_EQ(tarnwick::orientationCategory(DzQuat(kY, rad(137))), tarnwick::kCategoryStanding);
}

TEST(OrientationCategory, EachBaseOrientationIsItsOwnCategory)
{
    // These are plain tests without the fixture, so the base orientations have to be set up here.
    tarnwick::initPoseGeometry();
    const auto &bases = tarnwick::poseGeometry().baseOrientations;
    // Both loops rely on the order of the category numbers: first the lying and upside down ones,
    // then those up to standing, whose base orientations are all upright.
    for (int c = tarnwick::kCategoryBellyUp; c <= tarnwick::kCategoryUpsideDown; ++c)
        EXPECT_EQ(tarnwick::orientationCategory(bases[size_t(c)]), c) << "category " << c;
    for (int c = tarnwick::kCategoryAllPoses; c <= tarnwick::kCategoryStanding; ++c)
        EXPECT_EQ(tarnwick::orientationCategory(bases[size_t(c)]), tarnwick::kCategoryStanding) << "category " << c;
}

TEST(OrientationCategory, NeverSitting)
{
    // A fixed seed, so that a failure can be repeated with the same standard library.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> component(-1.0, 1.0);
    for (int n = 0; n < 2000; ++n) {
        const DzQuat q(component(random), component(random), component(random), component(random));
        const int c = tarnwick::orientationCategory(q);
        // The range starts at standing and so leaves out the categories numbered below it.
        EXPECT_TRUE(c >= tarnwick::kCategoryStanding && c <= tarnwick::kCategoryUpsideDown) << c;
    }
}

class SignatureTest : public GeometryTest {};

TEST_F(SignatureTest, SlotsOfAPosedFigure)
{
    // Hip and pelvis turn about different axes, as do the other combined pairs, so a product taken
    // in the wrong order gives a different rotation.
    rotate("hip", 0, 90, 0);
    rotate("pelvis", 0, 0, 10);
    rotate("chestUpper", 10, 0, 0);
    rotate("abdomenLower", 0, 0, 20);
    rotate("lShin", 60, 0, 0);
    rotate("rThighBend", -45, 0, 0);
    rotate("lShldrBend", 0, 0, -30);
    rotate("lCollar", 0, 15, 0);
    rotate("rForearmBend", 0, 70, 0);
    // The signature is computed from the pose at this moment, so the rotations have to be set
    // before.
    const int i = indexFigure();
    const tarnwick::PoseIndexEntry &e = tarnwick::finderState().entries[size_t(i)];
    ASSERT_TRUE(e.signatureValid);

    auto about = [](const DzVec3 &axis, double deg) { return DzQuat(axis, rad(deg)); };
    // Only slot 0 takes in the world rotation: the hip's 90 degrees do not appear in slot 2, which
    // holds the shin's own 60. Slots whose bones were not turned are the identity.
    const struct {
        int slot;
        DzQuat expected;
    } rows[] = {
        {0, about(kZ, 10) * about(kY, 90)},     // pelvis, then the hip's world rotation
        {1, about(kX, 10) * about(kZ, 20)},     // chestUpper x ... x abdomenLower
        {2, about(kX, 60)},
        {3, DzQuat()},
        {4, DzQuat()},
        {5, about(kX, -45)},
        {6, about(kZ, -30) * about(kY, 15)},    // shoulder, then collar
        {7, DzQuat()},
        {8, DzQuat()},
        {9, about(kY, 70)},
    };
    for (const auto &row : rows)
        EXPECT_TRUE(e.signature[size_t(row.slot)].isClose(row.expected, 1e-6)) << "slot " << row.slot;
}

TEST_F(SignatureTest, FigureWithoutHipLeavesTheEntryAlone)
{
    auto *noHip = new DzSkeleton(QStringLiteral("Genesis8Female"));
    dzScene->addNode(noHip);
    // Not yet indexed, so its signature is still marked invalid; the tables must hold at least
    // four entries from the start.
    tarnwick::PoseIndexEntry &e = tarnwick::finderState().entries[3];
    // A recognisable value: any of the calls below that wrote to the entry would replace it.
    e.signature[2] = DzQuat(kX, 1.0);
    tarnwick::computeSignature(3, noHip, 0);
    tarnwick::computeSignature(3, nullptr, 0);
    tarnwick::computeSignature(-1, m_figure, 0);
    // Valid positions end at kMaxIndexEntries - 1, so this is the first one past the end, as -1 is
    // the first before the start.
    tarnwick::computeSignature(tarnwick::kMaxIndexEntries, m_figure, 0);
    EXPECT_FALSE(e.signatureValid);
    EXPECT_EQ(e.signature[2], DzQuat(kX, 1.0));
}

TEST_F(SignatureTest, MissingBonesCountAsIdentity)
{
    // Both bones are turned before they are deleted, so a rotation still counted would show: slot
    // 2 would be 60 degrees about X.
    rotate("lShin", 60, 0, 0);
    rotate("chestLower", 0, 25, 0);
    delete bone("chestLower");
    delete bone("lShin");
    const int i = indexFigure();
    const tarnwick::PoseIndexEntry &e = tarnwick::finderState().entries[size_t(i)];
    // Unlike a missing hip, other missing bones do not make the signature invalid.
    EXPECT_TRUE(e.signatureValid);
    EXPECT_EQ(e.signature[2], DzQuat());
    // The bones left in this chain are at rest, so without the deleted one their product is the
    // identity.
    EXPECT_EQ(e.signature[1], DzQuat());
}

} // namespace

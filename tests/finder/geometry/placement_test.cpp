// Facing and placement: which way a body faces, the rotation helpers, turning the hip back to
// the reference facing, and noticing that the user moved the figure between browse steps.
#include "finder/geometry/bonerotations.h"
#include "finder/geometry/categories.h"
#include "finder/geometry/facing.h"
#include "finder/geometry/placement.h"

#include "finder/geometry/geometryfixture.h"

namespace {

using namespace tarnwick;

// An unrotated body stands along +Y and faces +Z, so kY is the axis of the headings below and kZ
// is the facing at heading zero.
const DzVec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// Parallel and pointing the same way.
bool sameDirection(const DzVec3 &a, const DzVec3 &b, double tol)
{
    // Normalising first makes lengths irrelevant, while opposite directions still differ: their
    // unit vectors lie 2 apart.
    return a.normalized().isClose(b.normalized(), tol);
}

// The argument order matters: the result carries b onto a. In the "quarter" row it takes +Z to +X,
// where the inverse would take it to -X.
TEST(RotationBetween, CarriesTheSecondDirectionOntoTheFirst)
{
    // The opposite rows are the hard ones: the cross product of opposite vectors is zero and gives
    // no axis. A half turn about any axis across them is right, so the test checks where b lands
    // and expects no particular rotation.
    const struct {
        const char *name;
        DzVec3 a, b;
    } rows[] = {
        {"same", kZ, kZ},
        {"quarter", kX, kZ},
        {"oblique unnormalised", DzVec3(3, -1, 2), DzVec3(-0.5f, 4, 1)},
        {"opposite z", kZ, DzVec3(0, 0, -1)},  // the axis falls back to one across x
        {"opposite x", kX, DzVec3(-1, 0, 0)},
        {"opposite oblique", DzVec3(1, 2, 3), DzVec3(-1, -2, -3)},
    };
    for (const auto &row : rows) {
        const DzQuat r = rotationBetween(row.a, row.b);
        // sameDirection drops lengths and so would not show a rotation that also scales; the
        // length needs its own check.
        EXPECT_NEAR(r.length(), 1.0, 1e-6) << row.name;
        EXPECT_TRUE(sameDirection(r.multVec(row.b), row.a, 1e-5)) << row.name;
    }
    // A zero vector has no direction to turn to, so the identity is expected instead of a division
    // by zero length.
    EXPECT_TRUE(rotationBetween(DzVec3(), kX).isClose(DzQuat(), 1e-7));
}

TEST(LookRotation, DegenerateForwardIsTheIdentity)
{
    // The cut-off for a usable forward lies between these two lengths: 0.0005 gives exactly the
    // identity, 0.002 already gives a computed unit rotation.
    EXPECT_EQ(lookRotation(DzVec3(0.0005f, 0, 0), kY), DzQuat());
    EXPECT_NEAR(lookRotation(DzVec3(0.002f, 0, 0), kY).length(), 1.0, 1e-6);
}

TEST(LookRotation, TurnsOnlyAboutTheVerticalForHorizontalDirections)
{
    for (int deg = 0; deg < 360; deg += 15) {
        // The heading is measured from +Z towards +X: 0 degrees gives (0, 0, 1) and 90 degrees
        // gives (1, 0, 0).
        const DzVec3 forward(float(std::sin(rad(deg))), 0, float(std::cos(rad(deg))));
        const DzQuat q = lookRotation(forward, kY);
        // A rotation that leaves the Y axis where it was can only be a turn about that axis.
        EXPECT_TRUE(q.multVec(kY).isClose(kY, 1e-5)) << deg;
    }
}

// Each test starts with the base orientations that initPoseGeometry sets in the inherited SetUp,
// so values a test writes to poseGeometry() do not reach the next one.
class FacingTest : public GeometryTest {
protected:
    // Looked up at each call, because SetUp builds a new figure for each test.
    DzBone *hip() const { return bone("hip"); }
};

TEST_F(FacingTest, FacingIsHorizontalAndUnit)
{
    EXPECT_TRUE(facingOf(DzQuat()).isClose(kZ, 1e-6));
    // Straight up or down leaves no horizontal part: the facing falls back to +Z.
    poseGeometry().referenceCategory = kCategoryStanding;
    // A quarter turn about X carries +Z onto the vertical, and its horizontal part has no length
    // left to normalise.
    EXPECT_TRUE(facingOf(DzQuat(kX, M_PI / 2)).isClose(kZ, 1e-6));
    // Products apply the left factor first: the body is laid into its base orientation, then
    // turned about the world's vertical.
    for (const DzQuat &q : poseGeometry().baseOrientations) {
        for (int deg = 0; deg < 360; deg += 45) {
            const DzVec3 f = facingOf(q * DzQuat(kY, rad(deg)));
            // Compared exactly: the vertical part has to be dropped, not merely small.
            EXPECT_EQ(f.m_y, 0.0f);
            EXPECT_NEAR(f.length(), 1.0, 1e-6);
        }
    }
}

TEST_F(FacingTest, FacingTurnsWithTheHeading)
{
    const DzVec3 f0 = facingOf(DzQuat());
    const DzVec3 f90 = facingOf(DzQuat(kY, M_PI / 2));
    EXPECT_NEAR(f0.dot(f90), 0.0, 1e-6);
    // The dot product is also zero for a turn the wrong way; only this comparison settles the
    // sign.
    EXPECT_TRUE(f90.isClose(DzQuat(kY, M_PI / 2).multVec(kZ), 1e-6));
}

// alignHipFacing for hip orientations of every kind, turned to several reference facings.
struct AlignCase {
    const char *name;
    // Also the index into baseOrientations from which the start orientation is built.
    int category;    // the orientation category the hip is given, and the reference category
    double heading;  // degrees about the vertical, of the hip before aligning
};

// FacingTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AlignHipFacingTest : public FacingTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignHipFacingTest, HipEndsFacingTheReferenceFacing)
{
    const AlignCase &c = GetParam();
    // Base, then heading, then small tilts about the world's X and Z axes, so the alignment has to
    // cope with a body a few degrees off its category's base.
    const DzQuat start = poseGeometry().baseOrientations[size_t(c.category)] * DzQuat(kY, rad(c.heading))
        * DzQuat(kX, rad(7)) * DzQuat(kZ, rad(-4));  // not exactly on the base
    poseGeometry().referenceCategory = orientationCategory(start);
    for (int refDeg : {0, 33, 90, 180, 271}) {
        const DzVec3 reference(float(std::sin(rad(refDeg))), 0, float(std::cos(rad(refDeg))));
        poseGeometry().referenceFacing = reference;
        // Put back for each reference facing, so that every round has the whole turn to make and
        // does not start from the previous result.
        hip()->setWSRot(0, start);
        alignHipFacing(m_figure);
        const DzQuat after = hip()->getWSRot(0);
        EXPECT_TRUE(facingOf(after).isClose(reference, 1e-4)) << c.name << " to " << refDeg;
        // Only the heading changed: the body still lies (or stands) the same way.
        EXPECT_EQ(orientationCategory(after), orientationCategory(start)) << c.name << " to " << refDeg;
        // A turn about the vertical keeps the height of any direction. For "Upright" the body's Y
        // axis starts at height cos 7 x cos 4 = 0.990 and must stay there; this shows a changed
        // tilt too small to change the category.
        EXPECT_NEAR(after.multVec(kY).m_y, start.multVec(kY).m_y, 1e-4) << c.name << " to " << refDeg;
    }
}

// The names become part of the test names, so they must be unique and made of letters and digits,
// without spaces.
INSTANTIATE_TEST_SUITE_P(Orientations, AlignHipFacingTest,
                         ::testing::Values(AlignCase{"Upright", kCategoryStanding, 0},
                                           AlignCase{"UprightTurned", kCategoryStanding, 120},
                                           AlignCase{"BellyUp", kCategoryBellyUp, 45},
                                           AlignCase{"BellyDown", kCategoryBellyDown, 200},
                                           AlignCase{"LeftSide", kCategoryLeftSide, 10},
                                           AlignCase{"RightSide", kCategoryRightSide, 300},
                                           AlignCase{"UpsideDown", kCategoryUpsideDown, 75}),
                         [](const ::testing::TestParamInfo<AlignCase> &info) { return std::string(info.param.name); });

TEST_F(FacingTest, AlignWithoutHipDoesNothing)
{
    auto *noHip = new DzSkeleton(QStringLiteral("Genesis8Female"));
    dzScene->addNode(noHip);
    // Read after the node is added, so that only changes made by the two calls below would show.
    const quint64 changes = dzScene->changeCount();
    alignHipFacing(noHip);
    alignHipFacing(nullptr);
    EXPECT_EQ(dzScene->changeCount(), changes);
}

class PlacementTest : public FacingTest {};

TEST_F(PlacementTest, TakingThePlacementReadsTheHip)
{
    hip()->setWSRot(0, DzQuat(kY, M_PI / 2));
    hip()->setWSPos(0, DzVec3(40, 95, -12));
    // Deliberately not the category the hip is in: the reference category must come from the hip,
    // the orientation table from the category last requested.
    browseState().lastRequestedCategory = kCategoryBellyDown;
    takeFigurePlacement(m_figure, 0);
    const PoseGeometryState &g = poseGeometry();
    EXPECT_EQ(g.referenceCategory, kCategoryStanding);
    EXPECT_TRUE(g.referenceFacing.isClose(facingOf(hipOrientation(m_figure, 0)), 1e-7));
    // The line above compares with facingOf itself; this one checks the facing against the turn
    // the hip was given.
    EXPECT_TRUE(g.referenceFacing.isClose(DzQuat(kY, M_PI / 2).multVec(kZ), 1e-5));
    EXPECT_TRUE(g.figurePlacement.isClose(DzVec3(40, 95, -12), 1e-4));
    EXPECT_EQ(g.hipPlacement, g.figurePlacement);
    EXPECT_TRUE(g.orientationTable[0].isClose(g.baseOrientations[kCategoryBellyDown], 1e-7));
}

TEST_F(PlacementTest, WithoutHipNothingIsTaken)
{
    auto *noHip = new DzSkeleton(QStringLiteral("Genesis8Female"));
    dzScene->addNode(noHip);
    // Values the initial state would not hold by chance, so that an overwritten field shows.
    poseGeometry().referenceFacing = kX;
    poseGeometry().figurePlacement = DzVec3(1, 2, 3);
    poseGeometry().snapshotPosition = DzVec3(4, 5, 6);
    takeFigurePlacement(noHip, 0);
    // Without a hip even clearing leaves the snapshot as it is, though it resets it for a figure
    // that has one.
    for (int mode : {kSnapshotClear, kSnapshotTake, kSnapshotCompare})
        EXPECT_FALSE(orientationSnapshot(noHip, mode, 0)) << mode;
    EXPECT_EQ(poseGeometry().referenceFacing, kX);
    EXPECT_EQ(poseGeometry().figurePlacement, DzVec3(1, 2, 3));
    EXPECT_EQ(poseGeometry().snapshotPosition, DzVec3(4, 5, 6));
}

TEST_F(PlacementTest, SnapshotNoticesMovesOfATenthOrMore)
{
    EXPECT_FALSE(orientationSnapshot(m_figure, kSnapshotTake, 0));
    EXPECT_FALSE(orientationSnapshot(m_figure, kSnapshotCompare, 0));
    // The position at the snapshot. Each row sets the hip from here, so the rows do not add up.
    const DzVec3 p = hip()->getWSPos(0);
    // The limit holds for each axis, not for the distance: "nudged" is 0.114 long but at most 0.09
    // along one axis, and does not count. For turns it lies between 5 and 30 degrees.
    const struct {
        const char *name;
        DzVec3 offset;
        double turn;  // degrees about the vertical
        bool moved;
    } rows[] = {
        {"still", DzVec3(), 0, false},
        {"nudged", DzVec3(0.05f, -0.05f, 0.09f), 0, false},
        {"slid", DzVec3(0, 0, 0.25f), 0, true},
        {"turned a little", DzVec3(), 5, false},
        {"turned", DzVec3(), 30, true},
    };
    for (const auto &row : rows) {
        hip()->setWSPos(0, p + row.offset);
        hip()->setWSRot(0, DzQuat(kY, rad(row.turn)));
        // Comparing does not take a new snapshot. If it did, "turned a little" would be measured
        // against the slid position, 0.25 away, and count as moved.
        EXPECT_EQ(orientationSnapshot(m_figure, kSnapshotCompare, 0), row.moved) << row.name;
    }
    // An unknown mode reports no move, although the hip is still turned by 30 degrees from the
    // last row.
    EXPECT_FALSE(orientationSnapshot(m_figure, 9, 0));
}

TEST_F(PlacementTest, ClearingForgetsTheSnapshotAndRebuildsTheTable)
{
    // Taken first, so that there is something to forget.
    orientationSnapshot(m_figure, kSnapshotTake, 0);
    browseState().lastRequestedCategory = kCategoryRightSide;
    EXPECT_FALSE(orientationSnapshot(m_figure, kSnapshotClear, 0));
    EXPECT_EQ(poseGeometry().snapshotOrientation, DzQuat());
    EXPECT_EQ(poseGeometry().snapshotPosition, DzVec3());
    EXPECT_TRUE(poseGeometry().orientationTable[0].isClose(poseGeometry().baseOrientations[kCategoryRightSide], 1e-7));
    // The hip stands a metre up: against the cleared snapshot, it has moved.
    EXPECT_TRUE(orientationSnapshot(m_figure, kSnapshotCompare, 0));
}

TEST_F(PlacementTest, AFigureTurnedBetweenStepsIsPlacedWithItsNewFacing)
{
    // Entering the category, then one applied pose.
    takeFigurePlacement(m_figure, 0);
    // The later comparison is made against this snapshot, so it has to be taken before the hip is
    // moved.
    orientationSnapshot(m_figure, kSnapshotTake, 0);
    // The user turns the figure by 60 degrees and moves it.
    hip()->setWSRot(0, DzQuat(kY, rad(60)));
    hip()->setWSPos(0, DzVec3(30, 100, 5));
    ASSERT_TRUE(orientationSnapshot(m_figure, kSnapshotCompare, 0));
    // Noticing the move does not update the reference; the placement has to be taken again before
    // the next alignment.
    takeFigurePlacement(m_figure, 0);
    EXPECT_TRUE(poseGeometry().hipPlacement.isClose(DzVec3(30, 100, 5), 1e-4));
    // The next pose puts the hip back to facing forward; aligning turns it to the new facing.
    hip()->setWSRot(0, DzQuat(kY, rad(-20)));
    // The hip stands at -20 degrees and the reference at 60, so aligning has to turn it by 80
    // degrees.
    alignHipFacing(m_figure);
    EXPECT_TRUE(facingOf(hip()->getWSRot(0)).isClose(DzQuat(kY, rad(60)).multVec(kZ), 1e-4));
}

} // namespace

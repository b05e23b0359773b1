/*
 * Browsing tests that put real presets on a figure and read the outcome from its bone channels. A
 * test bends bones and calls addPose, which writes the figure as it stands into a preset and
 * appends an index entry; enterCategory then applies the first pose, and browse steps on from
 * there. Settings, index and browse state are shared globals which the fixture resets before each
 * test, so tests write to them directly. Poses are added before the category is entered, and a
 * setting only shows on the figure once a pose is applied again.
 */
#include "browsefixture.h"

#include "finder/browse/browsecommands.h"
#include "finder/browse/browsing.h"
#include "finder/browse/poselocks.h"
#include "finder/browse/referencepose.h"
#include "finder/store/poseindex.h"

#include <dzcontentlibrarypane.h>
#include <dzmainwindow.h>
#include <dzpanemgr.h>

#include <QFile>

#include <cmath>

namespace {

using namespace tarnwick;

// The lock number is both the index into the settings' locks and the argument of toggleLock. The
// two bones must differ, since one run expects different bends of them.
struct LockCase {
    const char *name;
    int lock;
    const char *kept;  // a bone of the lock: keeps the reference pose's bend
    const char *free;  // a bone outside it: follows the browsed pose
};

class LockTest : public BrowseTest, public ::testing::WithParamInterface<LockCase> {};

// The reference pose bends both bones by 13 degrees; the browsed poses bend them by 5 and 6.
TEST_P(LockTest, TheLockedPartKeepsTheReferencePose)
{
    const QString kept = QString::fromLatin1(GetParam().kept);
    const QString free = QString::fromLatin1(GetParam().free);
    // Writing a preset captures the figure as it stands, so both bones are bent before each write.
    setRotX(kept, 13);
    setRotX(free, 13);
    QDir().mkpath(m_data);
    writePosePreset(referencePosePath(), 0, true);
    setRotX(kept, 5);
    setRotX(free, 5);
    // addPose bends only the bone it is given; the other one goes into the preset with the bend
    // set just above.
    addPose(QStringLiteral("c"), QStringLiteral("p0.duf"), 5, kFemalePoseKind, kept);
    setRotX(kept, 6);
    setRotX(free, 6);
    addPose(QStringLiteral("c"), QStringLiteral("p1.duf"), 6, kFemalePoseKind, kept);

    // Set straight in the settings, so the very first pose applied on entering already meets the
    // lock. After entering, the kept bone shows 13 instead of the preset's 5, and after the step
    // 13 instead of 6.
    tarnwickSettings().locks[size_t(GetParam().lock)] = true;
    enterCategory(kCategoryAllPoses);
    EXPECT_FLOAT_EQ(rotX(kept), 13);
    EXPECT_FLOAT_EQ(rotX(free), 5);
    browse(kBrowseNext, false, false);
    EXPECT_FLOAT_EQ(rotX(kept), 13);
    EXPECT_FLOAT_EQ(rotX(free), 6);
    // Unlocked again once applied: the user can pose the part.
    EXPECT_FALSE(bone(kept)->getXRotControl()->isLocked());

    // The toggle switches the lock off, and the kept bone goes from 13 to the 6 of p1, the pose at
    // the current position, without another step.
    toggleLock(GetParam().lock);  // applies the current pose again, now whole
    EXPECT_FLOAT_EQ(rotX(kept), 6);
}

// Upper and lower body use the same two bones the other way round, and so do the hands, so a lock
// that held the opposite part would fail in both directions.
INSTANTIATE_TEST_SUITE_P(Browse, LockTest,
                         ::testing::Values(LockCase{"UpperBody", 0, "chestUpper", "lShin"},
                                           LockCase{"LowerBody", 1, "lShin", "chestUpper"},
                                           LockCase{"Feet", 2, "lFoot", "lShin"},
                                           LockCase{"Expression", 3, "lEye", "lShin"},
                                           LockCase{"LeftHand", 4, "lHand", "rHand"},
                                           LockCase{"RightHand", 5, "rHand", "lHand"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Rotation and translation have separate expectations because a lock can hold one and leave the
// other free, as on the hip. Each is sampled on the X and Z channels.
struct LockCoverCase {
    const char *name;
    int lock;
    const char *bone;
    bool rotationLocked;
    bool translationLocked;
};

class LockCoverTest : public BrowseTest, public ::testing::WithParamInterface<LockCoverCase> {};

// Which channels each lock holds while a pose goes on: the hip keeps its translation free under
// the body locks, so a pose that moves the hip still moves it.
TEST_P(LockCoverTest, LocksTheChannelsOfItsBones)
{
    const LockCoverCase &c = GetParam();
    DzBone *b = bone(QString::fromLatin1(c.bone));
    ASSERT_NE(b, nullptr);
    tarnwickSettings().locks[size_t(c.lock)] = true;
    // Called directly, with no pose applied, so the channels can be read while the locks are on.
    // During a browse they are already released by the time the call returns.
    setPoseLocks(m_figure, true);
    EXPECT_EQ(b->getXRotControl()->isLocked(), c.rotationLocked);
    EXPECT_EQ(b->getZRotControl()->isLocked(), c.rotationLocked);
    EXPECT_EQ(b->getXPosControl()->isLocked(), c.translationLocked);
    EXPECT_EQ(b->getZPosControl()->isLocked(), c.translationLocked);
    // The setting stays on here: releasing has to free the channels whatever the settings say.
    setPoseLocks(m_figure, false);
    EXPECT_FALSE(b->getXRotControl()->isLocked());
    EXPECT_FALSE(b->getXPosControl()->isLocked());
}

// The rows named Leave or Leaves take a bone next to the locked part, or its opposite, and expect
// both channels free. They catch a lock that reaches too far.
INSTANTIATE_TEST_SUITE_P(Browse, LockCoverTest,
                         ::testing::Values(LockCoverCase{"UpperBodyHip", 0, "hip", true, false},
                                           LockCoverCase{"LowerBodyHip", 1, "hip", true, false},
                                           LockCoverCase{"UpperBodyNeck", 0, "neckUpper", true, true},
                                           LockCoverCase{"UpperBodyLeavesPelvis", 0, "pelvis", false, false},
                                           LockCoverCase{"LowerBodyPelvis", 1, "pelvis", true, true},
                                           LockCoverCase{"FeetToe", 2, "rSmallToe4_2", true, true},
                                           LockCoverCase{"FeetLeaveShin", 2, "lShin", false, false},
                                           LockCoverCase{"RightHandPinky", 5, "rPinky3", true, true},
                                           LockCoverCase{"RightHandLeavesLeft", 5, "lPinky3", false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The preset bends only the left shin, so mirroring must move the 20 degrees to the right shin and
// leave the left at 0. The second toggle has to clear the right shin again as well as restore the
// left.
TEST_F(BrowseTest, TheMirroredPoseTogglesBackToTheBrowsedOne)
{
    addPose(QStringLiteral("c"), QStringLiteral("p0.duf"), 20);
    enterCategory(kCategoryAllPoses);
    ASSERT_FLOAT_EQ(rotX(QStringLiteral("lShin")), 20);
    toggleMirroredPose();
    EXPECT_TRUE(browseState().mirrored);
    EXPECT_NEAR(rotX(QStringLiteral("rShin")), 20, 1e-3);
    EXPECT_NEAR(rotX(QStringLiteral("lShin")), 0, 1e-3);
    toggleMirroredPose();
    EXPECT_FALSE(browseState().mirrored);
    EXPECT_FLOAT_EQ(rotX(QStringLiteral("lShin")), 20);
    EXPECT_NEAR(rotX(QStringLiteral("rShin")), 0, 1e-3);
}

// The user drags the figure away and turns it between two steps: the next pose stands there.
TEST_F(BrowseTest, AMovedFigureKeepsItsNewPlaceAndFacing)
{
    addPose(QStringLiteral("c"), QStringLiteral("p0.duf"), 1);
    addPose(QStringLiteral("c"), QStringLiteral("p1.duf"), 2);
    enterCategory(kCategoryAllPoses);
    DzBone *hip = bone(QStringLiteral("hip"));
    const DzVec3 start = hip->getWSPos(0);
    hip->setWSPos(0, DzVec3(start.m_x + 50, start.m_y, start.m_z));
    // The quaternion is a quarter turn about Y: the sine and cosine of the half angle, 45 degrees,
    // are both 0.7071068. Forward Z therefore ends up along X, and the absolute value below
    // accepts either direction.
    hip->setWSRot(0, DzQuat(0, 0.7071068, 0, 0.7071068) * hip->getWSRot(0));
    const DzVec3 moved = hip->getWSPos(0);
    const DzVec3 facing = hip->getWSRot(0).multVec(DzVec3(0, 0, 1));
    ASSERT_NEAR(std::abs(facing.m_x), 1, 0.05);  // turned a quarter
    // The result tells whether the figure had been moved since the last pose: true for this step,
    // false for the one after it.
    EXPECT_TRUE(browse(kBrowseNext, false, false));
    EXPECT_EQ(shownPose(), 1);
    EXPECT_NEAR(hip->getWSPos(0).m_x, moved.m_x, 1e-3);
    EXPECT_NEAR(hip->getWSPos(0).m_z, moved.m_z, 1e-3);
    // Still facing the way the user turned it.
    const DzVec3 forward = hip->getWSRot(0).multVec(DzVec3(0, 0, 1));
    EXPECT_NEAR(forward.m_x, facing.m_x, 0.05);
    EXPECT_NEAR(forward.m_z, facing.m_z, 0.05);
    // Not moved again: the next step keeps the place without taking it anew.
    EXPECT_FALSE(browse(kBrowseNext, false, false));
    EXPECT_NEAR(hip->getWSPos(0).m_x, moved.m_x, 1e-3);
}

TEST_F(BrowseTest, APresetThatCannotBeAppliedIsDroppedFromTheIndex)
{
    for (int i = 0; i < 4; ++i)
        addPose(QStringLiteral("c"), QStringLiteral("p%1.duf").arg(i), float(i + 1));
    enterCategory(kCategoryAllPoses);
    ASSERT_TRUE(QFile::remove(finderState().entries[1].path));
    // Copied before the step, because dropping entry 1 shifts the later entries down by one.
    const QString third = finderState().entries[2].path;
    browse(kBrowseNext, false, false);
    // Four entries become three and the position stays at 1, which now names the former entry 2.
    // The shortened index is also written to disk.
    EXPECT_EQ(finderState().indexCount, 3);
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(finderState().entries[1].path, third);
    EXPECT_NEAR(rotX(QStringLiteral("lShin")), 0, 1e-4);  // the reference pose: as entered
    EXPECT_TRUE(QFile::exists(finderPaths().poseIndexFile));
    // This step goes to position 2, formerly entry 3, bent by 4 degrees. shownPose derives its
    // number from the bend, so it gives 3, the position before the drop.
    browse(kBrowseNext, false, false);
    EXPECT_EQ(shownPose(), 3);
}

TEST_F(BrowseTest, ALastPresetThatFailsWrapsThePosition)
{
    addPose(QStringLiteral("c"), QStringLiteral("p0.duf"), 1);
    addPose(QStringLiteral("c"), QStringLiteral("p1.duf"), 2);
    enterCategory(kCategoryAllPoses);
    ASSERT_TRUE(QFile::remove(finderState().entries[1].path));
    // The step lands on position 1, whose file is gone. With one entry left, position 1 would be
    // past the end, so it becomes 0.
    browse(kBrowseNext, false, false);
    EXPECT_EQ(finderState().indexCount, 1);
    EXPECT_EQ(position(), 0);
}

TEST_F(BrowseTest, WithoutBoneTranslationsAPresetCannotMoveTheShin)
{
    DzFloatProperty *ty = bone(QStringLiteral("lShin"))->getYPosControl();
    ty->setValue(0, 2);
    addPose(QStringLiteral("c"), QStringLiteral("p0.duf"), 1);
    // Back to 0 after the preset has captured the 2, so that a 2 read later can only come from the
    // preset.
    ty->setValue(0, 0);
    tarnwickSettings().allowBoneTranslations = false;
    enterCategory(kCategoryAllPoses);
    EXPECT_EQ(shownPose(), 0);
    EXPECT_FLOAT_EQ(ty->getValue(0), 0);
    // Unlike the part locks, this one is still on after the pose has been applied.
    EXPECT_TRUE(ty->isLocked());

    tarnwickSettings().allowBoneTranslations = true;
    // Changing the setting moves nothing by itself; the same pose is applied again, which must
    // also free the channel before the 2 can arrive.
    browse(kBrowseCurrent, false, false);
    EXPECT_FLOAT_EQ(ty->getValue(0), 2);
}

// The walk sets the marker (making the data folder) and clears it, also one left from before.
TEST_F(BrowseTest, TheCrashMarkerIsClearedAfterEveryWalk)
{
    addPose(QStringLiteral("c"), QStringLiteral("p0.duf"), 1);
    enterCategory(kCategoryAllPoses);
    setCrashMarker();
    ASSERT_TRUE(QFile::exists(crashMarker().path));
    browse(kBrowseNext, false, false);
    EXPECT_FALSE(QFile::exists(crashMarker().path));
    setCrashMarker();
    // Counting matches clears a leftover marker too, without a browse step. The marker is set
    // again first, as the step above has removed it.
    countMatches();
    EXPECT_FALSE(QFile::exists(crashMarker().path));
}

TEST_F(BrowseTest, TheProductFolderIsPassedToTheContentLibraryAsData)
{
    // The name holds both kinds of quote, brackets and a semicolon, so it only arrives unchanged
    // if none of it is read as script text.
    const QString folder = QStringLiteral("c/it's \"odd\"); throw 1; (\"");
    addPose(folder, QStringLiteral("p0.duf"), 1);
    enterCategory(kCategoryAllPoses);
    // The window and its library pane have to exist before the call, since the pane's current
    // folder is where the result is read.
    DzMainWindow window;
    auto *library = new DzContentLibraryPane;
    window.getPaneMgr()->addPane(library);
    browseToProductFolder();
    EXPECT_EQ(library->getCurrentFolder(), m_temp.path() + QLatin1Char('/') + folder);
}

} // namespace

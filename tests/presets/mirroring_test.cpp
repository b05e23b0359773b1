// Left/right mirroring: whole-figure mirrors, Swap and Symmetrize selections, the rewritten file
// and the temporary files.
#include "presets/mirroring.h"

#include "scenetest.h"
#include "testfigure.h"

#include "figure/bonetables.h"
#include "figure/nametests.h"
#include "presets/posecontrol.h"
#include "presets/presetstate.h"
#include "presets/presetwriter.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>

#include <QDir>
#include <QSet>

namespace {

using tarnwick::BoneFlags;
using tarnwick::MirrorOptions;

// Axis 0 is X, 1 is Y and any other value is Z.
DzFloatProperty *rot(DzSkeleton *figure, const char *bone, int axis)
{
    DzBone *b = testfigure::bone(figure, bone);
    return axis == 0 ? b->getXRotControl() : axis == 1 ? b->getYRotControl() : b->getZRotControl();
}

DzFloatProperty *ctrl(DzSkeleton *figure, const char *name)
{
    DzFloatProperty *p = tarnwick::findPoseControl(name, figure);
    EXPECT_NE(p, nullptr) << name;
    return p;
}

// With wholeFigure set, the tests that use these options mirror the entire figure without
// selecting a bone first.
MirrorOptions wholeFigure()
{
    MirrorOptions o;
    o.includeChildren = true;
    o.includeFace = true;
    o.wholeFigure = true;
    return o;
}

// Swap leaves symmetrize and wholeFigure at their defaults, so the selection in the scene decides
// which bones take part.
MirrorOptions swapOptions(bool includeChildren)
{
    MirrorOptions o;
    o.includeChildren = includeChildren;
    o.includeFace = true;
    return o;
}

// includeFace is left at its default here, which matters to the test that selects lEye.
MirrorOptions symmetrizeOptions()
{
    MirrorOptions o;
    o.includeChildren = true;
    o.symmetrize = true;
    return o;
}

// The slots of bone and of every table bone below it.
QSet<int> slotsFrom(DzSkeleton *figure, const char *bone)
{
    QSet<int> result{tarnwick::boneSlot(bone)};
    for (DzNode *child : testfigure::bone(figure, bone)->getNodeChildren(true))
        result.insert(tarnwick::boneSlot(child->getName()));
    return result;
}

// Turns the flag array into a set of slots, so a failed comparison prints slot numbers.
QSet<int> flagged(const BoneFlags &flags)
{
    QSet<int> result;
    for (int i = 0; i < tarnwick::kBoneSlots; ++i) {
        if (flags[size_t(i)])
            result.insert(i);
    }
    return result;
}

class MirrorTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        tarnwick::setTempFolder(m_dir.path());
        m_figure = testfigure::addFigure("Genesis8Female");
        m_flags.fill(false);
    }
    void TearDown() override
    {
        // The temporary folder and the lock switch are global to the mirroring code, not part of
        // the fixture. Left set, they would carry over into the next test.
        tarnwick::setTempFolder(QString());
        tarnwick::setPoseLockSwitch(nullptr);
        SceneTest::TearDown();
    }
    // Writes the current pose and mirrors it with options; returns the url lines that changed.
    QList<QByteArray> changedUrls(const MirrorOptions &options)
    {
        // This works on files alone: the pose is written out and the mirrored copy goes to
        // out.duf, with nothing applied back to the figure.
        tarnwick::writePosePreset(path("in.duf"), 0, false);
        EXPECT_TRUE(tarnwick::mirrorPresetFile(path("in.duf"), path("out.duf"), m_figure, options, &m_flags));
        const QList<QByteArray> in = fileBytes(path("in.duf")).split('\n');
        const QList<QByteArray> out = fileBytes(path("out.duf")).split('\n');
        // The mirror rewrites lines in place and neither adds nor drops any, which is what allows
        // the two files to be compared line by line.
        EXPECT_EQ(in.size(), out.size());
        QList<QByteArray> changed;
        for (int i = 0; i < qMin(in.size(), out.size()); ++i) {
            if (in[i] != out[i] && in[i].contains("\"url\""))
                changed << in[i].trimmed().mid(9, in[i].trimmed().indexOf(":?") - 9);
        }
        return changed;
    }

    DzSkeleton *m_figure = nullptr;
    BoneFlags m_flags{};
};

TEST_F(MirrorTest, WholeFigureExchangesSidesAndTurnsSideValues)
{
    rot(m_figure, "lShldrBend", 2)->setValue(0, 30.0f);
    rot(m_figure, "rShldrBend", 2)->setValue(0, -10.0f);
    rot(m_figure, "lShldrBend", 0)->setValue(0, 5.0f);
    rot(m_figure, "rShldrBend", 0)->setValue(0, 7.0f);
    rot(m_figure, "hip", 1)->setValue(0, 20.0f);
    rot(m_figure, "hip", 0)->setValue(0, 4.0f);
    testfigure::bone(m_figure, "hip")->getXPosControl()->setValue(0, 3.0f);
    testfigure::bone(m_figure, "lHand")->getXPosControl()->setValue(0, 1.5f);
    tarnwick::applyMirroredPose(m_figure, wholeFigure(), &m_flags);
    // The right side's -10 arrives on the left as 10, and the left's 30 on the right as -30. X
    // rotation changes sides with its sign kept, so 5 and 7 just trade places.
    EXPECT_EQ(rot(m_figure, "lShldrBend", 2)->getValue(0), 10.0f);
    EXPECT_EQ(rot(m_figure, "rShldrBend", 2)->getValue(0), -30.0f);
    EXPECT_EQ(rot(m_figure, "lShldrBend", 0)->getValue(0), 7.0f);
    EXPECT_EQ(rot(m_figure, "rShldrBend", 0)->getValue(0), 5.0f);
    EXPECT_EQ(rot(m_figure, "hip", 1)->getValue(0), -20.0f);
    EXPECT_EQ(rot(m_figure, "hip", 0)->getValue(0), 4.0f);
    // The hip's own X position stays 3, while the hand's 1.5 crosses over and changes sign.
    EXPECT_EQ(testfigure::bone(m_figure, "hip")->getXPosControl()->getValue(0), 3.0f);
    EXPECT_EQ(testfigure::bone(m_figure, "rHand")->getXPosControl()->getValue(0), -1.5f);
    EXPECT_EQ(testfigure::bone(m_figure, "lHand")->getXPosControl()->getValue(0), 0.0f);
    EXPECT_TRUE(flagged(m_flags).isEmpty());  // the whole figure sets no flag
    // Both temporary files are gone once the mirrored pose has been applied.
    EXPECT_FALSE(QFile::exists(tarnwick::mirrorSourcePath()));
    EXPECT_FALSE(QFile::exists(tarnwick::mirrorResultPath()));
}

TEST_F(MirrorTest, WholeFigureControls)
{
    ctrl(m_figure, "pCTRLlFootTwist")->setValue(0, 0.25f);
    ctrl(m_figure, "pCTRLrFootTwist")->setValue(0, -0.5f);
    ctrl(m_figure, "pCTRLWaistTwist")->setValue(0, 0.5f);
    ctrl(m_figure, "pCTRLArmsUpLeft")->setValue(0, 0.25f);
    ctrl(m_figure, "pCTRLArmsUpRight")->setValue(0, 0.75f);
    ctrl(m_figure, "eCTRLMouthSide-Side")->setValue(0, 0.125f);
    ctrl(m_figure, "pCTRLHipBend")->setValue(0, 0.375f);
    tarnwick::applyMirroredPose(m_figure, wholeFigure());
    // Paired controls trade values with the sign kept: 0.25 and -0.5 simply change places. An
    // unpaired sideways control such as pCTRLWaistTwist changes sign instead, and pCTRLHipBend,
    // which has no side, stays as it is.
    EXPECT_EQ(ctrl(m_figure, "pCTRLlFootTwist")->getValue(0), -0.5f);
    EXPECT_EQ(ctrl(m_figure, "pCTRLrFootTwist")->getValue(0), 0.25f);
    EXPECT_EQ(ctrl(m_figure, "pCTRLWaistTwist")->getValue(0), -0.5f);
    EXPECT_EQ(ctrl(m_figure, "pCTRLArmsUpLeft")->getValue(0), 0.75f);
    EXPECT_EQ(ctrl(m_figure, "pCTRLArmsUpRight")->getValue(0), 0.25f);
    EXPECT_EQ(ctrl(m_figure, "eCTRLMouthSide-Side")->getValue(0), -0.125f);
    EXPECT_EQ(ctrl(m_figure, "pCTRLHipBend")->getValue(0), 0.375f);
}

TEST_F(MirrorTest, Genesis81FacePairsExchange)
{
    // The fixture's Genesis 8 figure is cleared away first, and m_figure is then pointed at the
    // new one, so the old pointer is not used again.
    dzScene->clear();
    m_figure = testfigure::addFigure("Genesis8_1Male");
    ctrl(m_figure, "facs_bs_MouthLeft_div2")->setValue(0, 0.25f);
    ctrl(m_figure, "facs_ctrl_EyeLookSide-Side")->setValue(0, 0.5f);
    tarnwick::applyMirroredPose(m_figure, wholeFigure());
    EXPECT_EQ(ctrl(m_figure, "facs_bs_MouthRight_div2")->getValue(0), 0.25f);
    EXPECT_EQ(ctrl(m_figure, "facs_bs_MouthLeft_div2")->getValue(0), 0.0f);
    EXPECT_EQ(ctrl(m_figure, "facs_ctrl_EyeLookSide-Side")->getValue(0), -0.5f);
}

TEST_F(MirrorTest, LowerBonesAreMirroredInPlace)
{
    // These names begin with a small l but have no right-hand partner. Taking the letter for a
    // side would send the values to a bone that does not exist; they are mirrored on the bone
    // itself.
    rot(m_figure, "lowerJaw", 1)->setValue(0, 6.0f);
    rot(m_figure, "lowerJaw", 0)->setValue(0, 3.0f);
    rot(m_figure, "lowerFaceRig", 2)->setValue(0, -2.0f);
    tarnwick::applyMirroredPose(m_figure, wholeFigure());
    EXPECT_EQ(rot(m_figure, "lowerJaw", 1)->getValue(0), -6.0f);
    EXPECT_EQ(rot(m_figure, "lowerJaw", 0)->getValue(0), 3.0f);
    EXPECT_EQ(rot(m_figure, "lowerFaceRig", 2)->getValue(0), 2.0f);
}

TEST_F(MirrorTest, ZeroValuesStayZeroInTheFile)
{
    rot(m_figure, "lShin", 2)->setValue(0, 12.0f);
    changedUrls(wholeFigure());
    const QByteArray out = fileBytes(path("out.duf"));
    // Turning the sign of a zero must not write "-0" into the file.
    EXPECT_FALSE(out.contains("-0 ]"));
    // The 12 set on lShin is now listed under rShin as -12, and rShin's zero under lShin as a
    // plain 0.
    EXPECT_TRUE(out.contains("\"url\" : \"name://@selection/rShin:?rotation/z/value\",\n            \"keys\" : [ [ 0, -12 ] ]"));
    EXPECT_TRUE(out.contains("\"url\" : \"name://@selection/lShin:?rotation/z/value\",\n            \"keys\" : [ [ 0, 0 ] ]"));
}

TEST_F(MirrorTest, SymmetrizeLeavesCentreAndFaceBonesAlone)
{
    // head lies on the centre line and lEye is a bone of the face; Symmetrize has nothing to do
    // for either, so the output equals the input byte for byte.
    for (const char *bone : {"head", "lEye"}) {
        dzScene->setPrimarySelection(testfigure::bone(m_figure, bone));
        EXPECT_TRUE(changedUrls(symmetrizeOptions()).isEmpty()) << bone;
        EXPECT_EQ(fileBytes(path("out.duf")), fileBytes(path("in.duf")));
        EXPECT_TRUE(flagged(m_flags).isEmpty());
    }
}

TEST_F(MirrorTest, SwapWithChildrenTakesBothSidesAndWhatLiesBelow)
{
    dzScene->setPrimarySelection(testfigure::bone(m_figure, "lShldrBend"));
    const QList<QByteArray> changed = changedUrls(swapOptions(true));
    // Only the left bone is selected, yet both arms are expected, because a swap needs each side
    // as the source of the other.
    const QSet<int> expected = slotsFrom(m_figure, "lShldrBend") + slotsFrom(m_figure, "rShldrBend");
    EXPECT_EQ(flagged(m_flags), expected);
    QSet<QByteArray> changedBones, changedControls;
    for (const QByteArray &url : changed)
        (url.startsWith("name://@selection#") ? changedControls : changedBones).insert(url.mid(18));
    EXPECT_EQ(changedBones.size(), expected.size());
    for (int slot : expected)
        EXPECT_TRUE(changedBones.contains(tarnwick::boneNames().at(slot).toLatin1())) << slot;
    // The controls listed for those bones, and no other.
    for (const char *name : {"pCTRLArmsUpLeft", "pCTRLArmsUpRight", "pCTRLlHandFist", "pCTRLrIndexBend"})
        EXPECT_TRUE(changedControls.contains(name)) << name;
    for (const char *name : {"pCTRLHipBend", "pCTRLlFootTwist", "pCTRLWaistTwist"})
        EXPECT_FALSE(changedControls.contains(name)) << name;
}

TEST_F(MirrorTest, SwapWithoutChildrenTakesTheBoneAndItsOpposite)
{
    dzScene->setPrimarySelection(testfigure::bone(m_figure, "lShldrBend"));
    const QList<QByteArray> changed = changedUrls(swapOptions(false));
    // 39 and 64 are the table slots of lShldrBend and rShldrBend.
    EXPECT_EQ(flagged(m_flags), (QSet<int>{39, 64}));
    for (const QByteArray &url : changed) {
        if (!url.startsWith("name://@selection#")) {
            EXPECT_TRUE(url.endsWith("ShldrBend")) << url.constData();
        }
    }
    // The bone has one url line for each of its channels, six in all, and every one of them was
    // renamed.
    EXPECT_EQ(changed.count("name://@selection/lShldrBend"), 6);
}

TEST_F(MirrorTest, SymmetrizeWithBothSidesSelectedPairsThemAndFlagsNothing)
{
    // Selecting both sides leaves no side to be preferred, so Symmetrize renames the entries of
    // both bones, as a swap would.
    dzScene->setSelected(testfigure::bone(m_figure, "lShldrBend"), true);
    dzScene->setSelected(testfigure::bone(m_figure, "rShldrBend"), true);
    const QList<QByteArray> changed = changedUrls(symmetrizeOptions());
    EXPECT_TRUE(changed.contains("name://@selection/lShldrBend"));
    EXPECT_TRUE(changed.contains("name://@selection/rShldrBend"));
    EXPECT_TRUE(flagged(m_flags).isEmpty());
}

TEST_F(MirrorTest, SymmetrizeGivesTheSelectedSideTheMirrorOfTheOther)
{
    rot(m_figure, "lShldrBend", 2)->setValue(0, 30.0f);
    rot(m_figure, "rShldrBend", 2)->setValue(0, -10.0f);
    rot(m_figure, "rShldrBend", 0)->setValue(0, 8.0f);
    dzScene->setPrimarySelection(testfigure::bone(m_figure, "lShldrBend"));
    // The mirror is applied to both sides, so the right side's values are kept here and put back
    // below, the way the caller does for bones without a flag.
    const float rightZ = -10.0f, rightX = 8.0f;
    tarnwick::applyMirroredPose(m_figure, symmetrizeOptions(), &m_flags);
    // Bones without a flag are put back by the caller; the right side is one of them.
    EXPECT_FALSE(m_flags[64]);
    EXPECT_TRUE(m_flags[39]);
    rot(m_figure, "rShldrBend", 2)->setValue(0, rightZ);
    rot(m_figure, "rShldrBend", 0)->setValue(0, rightX);
    // The left side ends with the mirror of the right: Z -10 becomes 10 and X 8 stays 8. Its own
    // 30 is gone.
    EXPECT_EQ(rot(m_figure, "lShldrBend", 2)->getValue(0), 10.0f);
    EXPECT_EQ(rot(m_figure, "lShldrBend", 0)->getValue(0), 8.0f);
}

TEST_F(MirrorTest, FileWithoutAnimationsIsCopiedWhole)
{
    // The url stands outside any "animations" list, so it must not be touched even though it names
    // a side bone. The line ends do change: CR LF becomes LF, and the last line gets one too.
    writeFile(path("in.duf"), "{\r\n  \"scene\" : {\r\n    \"url\" : \"name://@selection/lShin:?rotation/z/value\",\r\n"
                              "    \"keys\" : [ [ 0, 5 ] ]\r\n  }\r\n}");
    EXPECT_TRUE(tarnwick::mirrorPresetFile(path("in.duf"), path("out.duf"), m_figure, wholeFigure()));
    EXPECT_EQ(fileBytes(path("out.duf")), QByteArray("{\n  \"scene\" : {\n    \"url\" : \"name://@selection/lShin:?rotation/z/value\",\n"
                                                     "    \"keys\" : [ [ 0, 5 ] ]\n  }\n}\n"));
}

TEST_F(MirrorTest, ShortAndUnknownEntriesAreCopied)
{
    // The first entry names a bone that is not in the table, lShinX, which must not be taken for
    // lShin. The second stops after its url line, before any keys.
    writeFile(path("in.duf"), "\"animations\" : [\n{\n\"url\" : \"name://@selection/lShinX:?rotation/z/value\",\n"
                              "\"keys\" : [ [ 0, 5 ] ]\n},\n{\n\"url\" : \"name://@selection/lShin:?rotation/z/value\",\n");
    EXPECT_TRUE(tarnwick::mirrorPresetFile(path("in.duf"), path("out.duf"), m_figure, wholeFigure()));
    EXPECT_EQ(fileBytes(path("out.duf")), fileBytes(path("in.duf")));
}

// Like every writer, the mirror replaces its output whole or not at all.
TEST_F(MirrorTest, MissingInputLeavesTheOutputAsItWas)
{
    writeFile(path("out.duf"), "stale");
    EXPECT_FALSE(tarnwick::mirrorPresetFile(path("missing.duf"), path("out.duf"), m_figure, wholeFigure()));
    EXPECT_EQ(fileBytes(path("out.duf")), QByteArray("stale"));
}

TEST_F(MirrorTest, UnusableTemporaryFolderChangesNothing)
{
    rot(m_figure, "lShldrBend", 2)->setValue(0, 30.0f);
    // With no such folder the pose cannot be written, and the mirror has to stop before it changes
    // the figure.
    tarnwick::setTempFolder(path("no/such/folder"));
    tarnwick::applyMirroredPose(m_figure, wholeFigure());
    EXPECT_EQ(rot(m_figure, "lShldrBend", 2)->getValue(0), 30.0f);

    // A stale mirror result must not be applied when the current pose cannot be written.
    tarnwick::setTempFolder(m_dir.path());
    // A folder standing where the source file should go makes writing that file fail, while the
    // rest of the temporary folder still works.
    ASSERT_TRUE(QDir().mkpath(tarnwick::mirrorSourcePath()));
    // If this leftover were applied, the shoulder would end at -99 instead of 30.
    writeFile(tarnwick::mirrorResultPath(), "\"url\" : \"name://@selection/lShldrBend:?rotation/z/value\", "
                                            "\"keys\" : [ [ 0, -99 ] ]\n      ]\n   }\n}\n");
    tarnwick::applyMirroredPose(m_figure, wholeFigure());
    EXPECT_EQ(rot(m_figure, "lShldrBend", 2)->getValue(0), 30.0f);
}

TEST_F(MirrorTest, OnlyTheFigureOfThePrimarySelectionIsMirrored)
{
    rot(m_figure, "lShldrBend", 2)->setValue(0, 30.0f);
    // Adding a figure makes it the primary selection, so m_figure is no longer the one the mirror
    // works on.
    DzSkeleton *other = testfigure::addFigure("Genesis8Male");  // now primary
    tarnwick::applyMirroredPose(m_figure, wholeFigure());
    EXPECT_EQ(rot(m_figure, "lShldrBend", 2)->getValue(0), 30.0f);
    // A null figure has to be accepted and do nothing.
    tarnwick::applyMirroredPose(nullptr, wholeFigure());
    EXPECT_NE(other, nullptr);
}

TEST_F(MirrorTest, LockPartsSwitchesTheLocksAroundTheApplication)
{
    // Static, so the lambda below can reach the list without a capture. It is cleared because its
    // contents would last into a repeated run of the test.
    static QList<bool> calls;
    calls.clear();
    tarnwick::setPoseLockSwitch([](DzSkeleton *figure, bool on) {
        calls << on;
        // Only the Z rotation of one bone is locked, which lets the test see a locked and a free
        // channel side by side.
        rot(figure, "lShldrBend", 2)->lock(on);
    });
    rot(m_figure, "lShldrBend", 2)->setValue(0, 30.0f);
    rot(m_figure, "lShldrBend", 1)->setValue(0, 30.0f);
    MirrorOptions options = wholeFigure();
    options.lockParts = true;
    tarnwick::applyMirroredPose(m_figure, options);
    // Locked once before the pose is applied and released once after it; the wrong order would
    // leave the figure locked.
    EXPECT_EQ(calls, (QList<bool>{true, false}));
    EXPECT_EQ(rot(m_figure, "lShldrBend", 2)->getValue(0), 30.0f);  // locked while applied
    // The free Y channel was mirrored as usual, 30 on the left to -30 on the right, so the lock
    // held back just the one channel.
    EXPECT_EQ(rot(m_figure, "rShldrBend", 1)->getValue(0), -30.0f);
    options.lockParts = false;
    tarnwick::applyMirroredPose(m_figure, options);
    // Still the two calls from before: without lockParts the switch is not used.
    EXPECT_EQ(calls.size(), 2);
}

TEST_F(MirrorTest, SourceSlotOfControlsAndMissingFigures)
{
    dzScene->setPrimarySelection(testfigure::bone(m_figure, "lThighBend"));
    // Starts as true so that the false below shows the function wrote to it.
    bool paired = true;
    EXPECT_EQ(tarnwick::mirrorSourceSlot("pCTRLKneesUpLeft", m_figure, false, false, tarnwick::MirrorSeek::Controls, &paired), 0);
    EXPECT_FALSE(paired);
    // The hand control does not belong to the selected thigh, so there is no source for it, even
    // with the third argument true. The last argument may be null when the caller does not need
    // it.
    EXPECT_EQ(tarnwick::mirrorSourceSlot("pCTRLlHandFist", m_figure, true, false, tarnwick::MirrorSeek::Controls, nullptr), -1);
    // rShin lies below the opposite of the selected lThighBend, so it takes part when the third
    // argument is true and gives -1 when it is false.
    EXPECT_EQ(tarnwick::mirrorSourceSlot("rShin", m_figure, true, false, tarnwick::MirrorSeek::Bones, nullptr), 20);
    EXPECT_EQ(tarnwick::mirrorSourceSlot("rShin", m_figure, false, false, tarnwick::MirrorSeek::Bones, nullptr), -1);
    EXPECT_EQ(tarnwick::mirrorSourceSlot("rShin", nullptr, true, false, tarnwick::MirrorSeek::Bones, &paired), -1);
    EXPECT_FALSE(paired);
}

} // namespace

// Baking the pose controls into the bones on the built-in figures: the controls of the region read
// zero, the bones keep their world pose, and nothing outside the region changes.
#include "tools/bakepose.h"

#include "toolsfixture.h"

#include "figure/nametests.h"

namespace {

using tarnwick::kBoneSlots;

// Button numbers as bakePose() takes them; the middle one is expected to do nothing.
constexpr int kBody = 1, kFace = 2, kMiddle = 3;

QString boneName(int slot) { return tarnwick::boneNames()[slot]; }

// Whether the control of that name is listed for some bone of the region (face or body).
bool listedForRegion(const QString &control, bool face)
{
    // One listed bone in the region is enough, so a control that works on both face and body bones
    // counts for both regions.
    for (int s = 0; s < kBoneSlots; ++s) {
        if (tarnwick::isFaceBoneName(boneName(s)) == face
            && tarnwick::controlAffectsBone(control, s, tarnwick::currentFigureKind()))
            return true;
    }
    return false;
}

// Compares where the bones end up, whether a rotation comes from a control or from the bone's own
// channels. That is what a bake has to preserve while it moves values from the one to the other.
void expectSameWorldPose(const WorldPose &a, const WorldPose &b, const char *what)
{
    for (int s = 0; s < kBoneSlots; ++s) {
        EXPECT_TRUE(a.rotation[size_t(s)].isClose(b.rotation[size_t(s)], 1e-5)) << what << ": " << qPrintable(boneName(s));
        EXPECT_TRUE(a.position[size_t(s)].isClose(b.position[size_t(s)], 1e-3)) << what << ": " << qPrintable(boneName(s));
    }
}

// The local transforms of the bones inside (face) or outside (body) the face-bone test.
void expectSameLocals(const LocalPose &a, const LocalPose &b, bool face, const char *what)
{
    // With face set, only face bones are compared; without it, only the others. Callers pass the
    // region that the bake must not touch.
    for (int s = 0; s < kBoneSlots; ++s) {
        if (tarnwick::isFaceBoneName(boneName(s)) != face)
            continue;
        const size_t i = size_t(s);
        EXPECT_TRUE(a.rotation[i].isClose(b.rotation[i], 1e-6)) << what << ": " << qPrintable(boneName(s));
        EXPECT_TRUE(a.translation[i].isClose(b.translation[i], 1e-6)) << what << ": " << qPrintable(boneName(s));
        EXPECT_TRUE(a.scale[i].isClose(b.scale[i], 1e-6)) << what << ": " << qPrintable(boneName(s));
    }
}

using BakeTest = ToolsTest;

// One pose control at a time, on the body: it reads zero afterwards, every control listed for a
// body bone does, and every bone stands where it stood.
struct BodyCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char *name;
    const char *figure;
    const char *control;
    // Set at time 0 before the bake. The table has both signs, so that a bake working in one
    // direction only would be noticed.
    float value;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const BodyCase &c, std::ostream *os) { *os << c.name; }
const BodyCase kBodyCases[] = {
    {"hip_bend", "Genesis8Female", "pCTRLHipBend", 0.4f},
    {"hip_bend_g81", "Genesis8_1Male", "pCTRLHipBend", -0.3f},
    {"arm_sided", "Genesis8Female", "pCTRLArmsUpDwnLeft", 0.3f},
    {"arms_both", "Genesis8Male", "pCTRLArmsUpDwn", -0.2f},
    {"fist_hands_are_body", "Genesis8Female", "pCTRLlHandFist", 0.6f},
    {"toes_feet_are_body", "Genesis8Female", "pCTRLlToesSmallCurl", 0.5f},
    {"neck_and_head", "Genesis8_1Female", "pCTRLNeckHeadBend", 0.3f},
};

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BakeBodyTest : public BakeTest, public ::testing::WithParamInterface<BodyCase> {};

// Poses some bones by hand, adds one control on top, bakes, and then checks the controls, the
// world pose and the local scales in turn.
TEST_P(BakeBodyTest, ControlsReadZeroAndThePoseStays)
{
    const BodyCase &c = GetParam();
    addFigure(c.figure);
    // These bones have values of their own before the bake, so a bake that overwrote the channels
    // instead of adding the control's share would change the world pose.
    rotate("lShldrBend", 2, 20.0f);
    rotate("chestUpper", 1, 5.0f);
    bone("hip")->getYPosControl()->setValue(0, 3.0f);
    // A scale other than 1 on a bone inside the region: the bake has to carry it through the world
    // pose and leave the scale itself as it is.
    bone("lShin")->getScaleControl()->setValue(0, 1.1f);
    control(c.control)->setValue(0, c.value);
    // Both snapshots are taken after the last setValue(), so that they include the control's
    // effect.
    const WorldPose before = worldPose(m_figure);
    const LocalPose locals = localPose(m_figure);

    tarnwick::bakePose(m_figure, kBody, 0);

    EXPECT_EQ(control(c.control)->getValue(0), 0.0f);
    for (const QString &name : tarnwick::controlNames(tarnwick::currentFigureKind())) {
        // The control under test was checked above; this covers the rest of the body controls,
        // leaving out names that this figure is known not to have.
        if (listedForRegion(name, false) && !figureLacksControl(QLatin1String(c.figure), name)) {
            EXPECT_EQ(control(qPrintable(name))->getValue(0), 0.0f) << qPrintable(name);
        }
    }
    expectSameWorldPose(worldPose(m_figure), before, c.name);
    // Only the scales are compared locally; rotations and positions are covered by the world pose.
    const LocalPose after = localPose(m_figure);
    for (int s = 0; s < kBoneSlots; ++s)
        EXPECT_TRUE(after.scale[size_t(s)].isClose(locals.scale[size_t(s)], 1e-6)) << qPrintable(boneName(s));
}

INSTANTIATE_TEST_SUITE_P(Controls, BakeBodyTest, ::testing::ValuesIn(kBodyCases),
                         [](const ::testing::TestParamInfo<BodyCase> &info) { return std::string(info.param.name); });

// The counterpart of the world pose check: the bend must now be stored in the bones' own X
// channels. The test demands more than one degree, in either direction, from each listed bone.
TEST_F(BakeTest, HipBendLandsInTheBonesItMoved)
{
    addFigure();
    control("pCTRLHipBend")->setValue(0, 0.4f);
    tarnwick::bakePose(m_figure, kBody, 0);
    for (const char *name : {"hip", "pelvis", "lThighBend", "rThighBend", "lFoot", "rFoot", "abdomenLower",
                             "abdomenUpper", "chestLower", "chestUpper"}) {
        EXPECT_GT(std::abs(bone(name)->getXRotControl()->getValue(0)), 1.0f) << name;
    }
}

// A body bake leaves the face, a face bake leaves the body.
TEST_F(BakeTest, EachRegionLeavesTheOther)
{
    // Each pass builds its own figure and sets the same mix of face and body values, so the two
    // buttons are tested from the same start.
    for (int button : {kBody, kFace}) {
        const bool face = button == kFace;
        addFigure();
        control("pCTRLHipBend")->setValue(0, 0.3f);
        control("pCTRLlHandFist")->setValue(0, 0.4f);
        control("eCTRLMouthSmileSimpleL")->setValue(0, 0.5f);
        control("eCTRLEyesClosedR")->setValue(0, 0.6f);
        rotate("lEye", 1, 8.0f);
        rotate("lShldrBend", 2, 25.0f);
        const LocalPose locals = localPose(m_figure);
        const WorldPose world = worldPose(m_figure);
        const auto controls = controlValues(m_figure);

        tarnwick::bakePose(m_figure, button, 0);

        const char *what = face ? "face bake" : "body bake";
        // The negation picks the other region: after a face bake (face is true) the body bones are
        // compared, after a body bake the face bones.
        expectSameLocals(localPose(m_figure), locals, !face, what);
        expectSameWorldPose(worldPose(m_figure), world, what);
        const auto after = controlValues(m_figure);
        const QStringList &names = tarnwick::controlNames(tarnwick::currentFigureKind());
        for (int i = 0; i < names.size(); ++i) {
            // Controls of the other region must keep their exact values. Those of the baked region
            // must read zero if they are listed for one of its bones; a control listed for none is
            // not checked.
            const bool expression = tarnwick::isExpressionControlName(names[i], tarnwick::currentFigureKind());
            if (expression != face) {
                EXPECT_EQ(after[size_t(i)], controls[size_t(i)]) << what << ' ' << qPrintable(names[i]);
            } else if (listedForRegion(names[i], face)) {
                EXPECT_EQ(after[size_t(i)], 0.0f) << what << ' ' << qPrintable(names[i]);
            }
        }
        // Removes this pass's figure before the next one is built.
        dzScene->clear();
    }
}

// Mixes facs_ controls, one of them negative, with an eCTRL control, since a Genesis 8.1 face can
// be posed by both. The neck control belongs to the body and must stay at 0.2.
TEST_F(BakeTest, Genesis81FaceBakeZeroesTheFacsControls)
{
    addFigure("Genesis8_1Female");
    control("facs_jnt_JawOpen")->setValue(0, 0.5f);
    control("facs_ctrl_Shock")->setValue(0, 0.3f);
    control("facs_ctrl_EyeLookUp-Down")->setValue(0, -0.4f);
    control("eCTRLEyesClosedL")->setValue(0, 0.7f);
    control("pCTRLNeckHeadBend")->setValue(0, 0.2f);
    const WorldPose world = worldPose(m_figure);

    tarnwick::bakePose(m_figure, kFace, 0);

    for (const char *name : {"facs_jnt_JawOpen", "facs_ctrl_Shock", "facs_ctrl_EyeLookUp-Down", "eCTRLEyesClosedL"})
        EXPECT_EQ(control(name)->getValue(0), 0.0f) << name;
    EXPECT_FLOAT_EQ(control("pCTRLNeckHeadBend")->getValue(0), 0.2f);
    expectSameWorldPose(worldPose(m_figure), world, "Genesis 8.1 face");
    // The open jaw must now be held by the jaw bone's own channel. An unchanged world pose alone
    // would not say where the rotation is stored.
    EXPECT_GT(std::abs(bone("lowerJaw")->getXRotControl()->getValue(0)), 0.5f);
}

// The limits are released for the bake and put back as they were, per bone and per control.
TEST_F(BakeTest, ClampingIsTheSameAfterwards)
{
    addFigure();
    // Bones clamped by default and one that is not (the hip), one bone released by the user, and a
    // pose control the user clamped.
    for (DzFloatProperty *channel : {bone("lShldrBend")->getXRotControl(), bone("lShldrBend")->getYRotControl(),
                                     bone("lShldrBend")->getZRotControl()})
        channel->setIsClamped(false);
    // The test needs a bone that starts without limits. If the figure's hip were clamped, that
    // case would no longer be covered, so the test stops here.
    ASSERT_FALSE(bone("hip")->getXRotControl()->isClamped());
    control("pCTRLHipBend")->setIsClamped(true);
    control("pCTRLHipBend")->setValue(0, 0.5f);
    control("pCTRLArmsUpDwnLeft")->setValue(0, 0.3f);
    // The flags are copied before the bake, by slot for the bones and by position in the control
    // list for the controls. The same indexes are used for the comparison afterwards.
    std::array<std::array<bool, 3>, kBoneSlots> bones{};
    for (int s = 0; s < kBoneSlots; ++s) {
        const DzBone *b = tarnwick::boneAt(m_figure, s);
        bones[size_t(s)] = {b->getXRotControl()->isClamped(), b->getYRotControl()->isClamped(),
                            b->getZRotControl()->isClamped()};
    }
    // Sized by the table's upper bound; entries past names.size() stay unused.
    std::array<bool, tarnwick::kMaxControls> controls{};
    const QStringList &names = tarnwick::controlNames(tarnwick::currentFigureKind());
    for (int i = 0; i < names.size(); ++i)
        controls[size_t(i)] = control(qPrintable(names[i]))->isClamped();

    // Both controls set above act on body bones, so the bake has work to do on bones with and
    // without limits.
    tarnwick::bakePose(m_figure, kBody, 0);

    for (int s = 0; s < kBoneSlots; ++s) {
        const DzBone *b = tarnwick::boneAt(m_figure, s);
        const std::array<bool, 3> now{b->getXRotControl()->isClamped(), b->getYRotControl()->isClamped(),
                                      b->getZRotControl()->isClamped()};
        // Compares the three axes at once, so a flag that ended up on the wrong axis fails as
        // well.
        EXPECT_EQ(now, bones[size_t(s)]) << qPrintable(boneName(s));
    }
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(control(qPrintable(names[i]))->isClamped(), controls[size_t(i)]) << qPrintable(names[i]);
}

// The first half tries buttons without a bake and a null figure; the second half uses the real
// buttons on a figure without a head.
TEST_F(BakeTest, NothingHappensWithoutAHeadOrForOtherButtons)
{
    addFigure();
    control("pCTRLHipBend")->setValue(0, 0.4f);
    control("eCTRLMouthSmileSimpleL")->setValue(0, 0.5f);
    const LocalPose locals = localPose(m_figure);
    tarnwick::bakePose(m_figure, kMiddle, 0);
    tarnwick::bakePose(m_figure, 0, 0);
    tarnwick::bakePose(nullptr, kBody, 0);
    EXPECT_FLOAT_EQ(control("pCTRLHipBend")->getValue(0), 0.4f);
    expectSameLocals(localPose(m_figure), locals, false, "other buttons");

    // The body button needs the head too: after this neither button may change a control.
    delete bone("head");  // and the face with it
    tarnwick::bakePose(m_figure, kBody, 0);
    tarnwick::bakePose(m_figure, kFace, 0);
    EXPECT_FLOAT_EQ(control("pCTRLHipBend")->getValue(0), 0.4f);
    EXPECT_FLOAT_EQ(control("eCTRLMouthSmileSimpleL")->getValue(0), 0.5f);
    // Reads the hip's own channel, which stays at 0 while the control bends it. After a real bake
    // it would hold the bend, as HipBendLandsInTheBonesItMoved expects.
    EXPECT_EQ(bone("hip")->getXRotControl()->getValue(0), 0.0f);
}

} // namespace

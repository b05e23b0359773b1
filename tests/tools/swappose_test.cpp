// Swap and Symmetrize on the built-in figures, and the mirror of a prop.
#include "tools/swappose.h"

#include "toolsfixture.h"

#include "figure/nametests.h"
#include "tools/poselimits.h"

#include <dznode.h>

#include <QMap>
#include <QSet>

namespace {

using tarnwick::boneSlot;
using tarnwick::kBoneSlots;

constexpr int kLeft = 1, kMiddle = 3;
constexpr double kTol = 1e-4;

class SwapTest : public ToolsTest {
protected:
    // An uneven pose within the limits: both arms, a leg, the hip, the jaw, fingers through a hand
    // control, the arms through a sided and a two-sided control, the hip and legs through a
    // centre control, the face through a sided expression and an eye.
    void poseUnevenly()
    {
        rotate("hip", 1, 12.0f);
        rotate("lShldrBend", 2, 30.0f);
        rotate("lShldrBend", 1, -20.0f);
        rotate("rShldrBend", 2, -10.0f);
        rotate("lForearmBend", 1, -45.0f);
        rotate("rForearmBend", 1, -5.0f);
        rotate("lThighBend", 0, -30.0f);
        rotate("lThighBend", 2, 10.0f);
        rotate("lEye", 1, 10.0f);
        rotate("lowerJaw", 1, 3.0f);
        control("pCTRLHipBend")->setValue(0, 0.2f);
        control("pCTRLArmsUpDwnLeft")->setValue(0, 0.25f);
        control("pCTRLArmsUpDwn")->setValue(0, 0.1f);
        control("pCTRLlHandFist")->setValue(0, 0.5f);
        const bool g81 = tarnwick::currentFigureKind() == tarnwick::FigureKind::Genesis81;
        control(g81 ? "facs_bs_MouthSmileLeft_div2" : "eCTRLMouthSmileSimpleL")->setValue(0, 0.5f);
    }
    int slot(const char *name) const { return boneSlot(QLatin1String(name)); }
    // The slots of the bone and of every table bone below it.
    QSet<int> slotsFrom(const char *name) const
    {
        QSet<int> result{slot(name)};
        for (DzNode *child : bone(name)->getNodeChildren(true))
            result.insert(boneSlot(child->getName()));
        return result;
    }
};

QString boneName(int slot) { return tarnwick::boneNames()[slot]; }

void expectSamePose(const LocalPose &a, const LocalPose &b, const QSet<int> &skip, double tol, const char *what)
{
    for (int s = 0; s < kBoneSlots; ++s) {
        if (skip.contains(s))
            continue;
        const size_t i = size_t(s);
        EXPECT_TRUE(a.rotation[i].isClose(b.rotation[i], tol)) << what << ": rotation of " << qPrintable(boneName(s));
        EXPECT_TRUE(a.translation[i].isClose(b.translation[i], tol)) << what << ": translation of " << qPrintable(boneName(s));
        EXPECT_TRUE(a.scale[i].isClose(b.scale[i], tol)) << what << ": scale of " << qPrintable(boneName(s));
    }
}

TEST_F(SwapTest, WholeFigureExchangesSidesFaceIncludedAfterHandingTheHipToTheFigure)
{
    addFigure();
    poseUnevenly();
    bone("hip")->getYPosControl()->setValue(0, 5.0f);
    m_figure->getXPosControl()->setValue(0, 10.0f);
    const LocalPose before = localPose(m_figure);
    const DzVec3 hipWorld = bone("hip")->getWSPos(0);

    tarnwick::swapPose(m_figure, kLeft, 0);

    // The hip's translation now lives in the figure node; the hip stands where it stood.
    EXPECT_TRUE(bone("hip")->getLocalPos(0).isClose(DzVec3(0, 0, 0), 1e-5));
    EXPECT_TRUE(m_figure->getWSPos(0).isClose(DzVec3(10, 5, 0), 1e-4));
    EXPECT_TRUE(bone("hip")->getWSPos(0).isClose(hipWorld, 1e-4));
    // Every sided bone has its opposite's mirrored pose, centre bones their own mirrored.
    const LocalPose after = localPose(m_figure);
    for (int s = 0; s < kBoneSlots; ++s) {
        const QString name = boneName(s);
        int from = s;
        if (name.size() > 1 && (name[0] == 'l' || name[0] == 'r')) {
            const int opposite = boneSlot((name[0] == 'l' ? QStringLiteral("r") : QStringLiteral("l")) + name.mid(1));
            if (opposite >= 0)
                from = opposite;
        }
        EXPECT_TRUE(after.rotation[size_t(s)].isClose(mirrored(before.rotation[size_t(from)]), kTol)) << qPrintable(name);
    }
    EXPECT_FLOAT_EQ(control("eCTRLMouthSmileSimpleR")->getValue(0), 0.5f);
    EXPECT_FLOAT_EQ(control("eCTRLMouthSmileSimpleL")->getValue(0), 0.0f);
    EXPECT_FLOAT_EQ(control("pCTRLArmsUpDwnRight")->getValue(0), 0.25f);
    EXPECT_FLOAT_EQ(control("pCTRLrHandFist")->getValue(0), 0.5f);
}

// Swapping twice gives back the pose, whatever the selection and button.
struct TwiceCase {
    const char *name;
    const char *bone;  // nullptr: the figure node
    int button;
    const char *kind;
};
void PrintTo(const TwiceCase &c, std::ostream *os) { *os << c.name; }
const TwiceCase kTwice[] = {
    {"figure", nullptr, kLeft, "Genesis8Female"},
    {"figure_g81", nullptr, kLeft, "Genesis8_1Male"},
    {"shoulder", "lShldrBend", kLeft, "Genesis8Female"},
    {"shoulder_middle", "lShldrBend", kMiddle, "Genesis8Female"},
    {"right_thigh", "rThighBend", kLeft, "Genesis8Female"},
    {"head", "head", kLeft, "Genesis8Female"},
};

class SwapTwiceTest : public SwapTest, public ::testing::WithParamInterface<TwiceCase> {};

TEST_P(SwapTwiceTest, GivesBackThePose)
{
    const TwiceCase &c = GetParam();
    addFigure(c.kind, c.bone);
    poseUnevenly();
    const LocalPose before = localPose(m_figure);
    const auto controls = controlValues(m_figure);

    tarnwick::swapPose(m_figure, c.button, 0);
    tarnwick::swapPose(m_figure, c.button, 0);

    expectSamePose(localPose(m_figure), before, {}, kTol, c.name);
    const auto again = controlValues(m_figure);
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_NEAR(again[i], controls[i], 1e-6) << c.name << " control " << i;
}

INSTANTIATE_TEST_SUITE_P(Selections, SwapTwiceTest, ::testing::ValuesIn(kTwice),
                         [](const ::testing::TestParamInfo<TwiceCase> &info) { return std::string(info.param.name); });

// Swap of lShldrBend: which bones take their opposite's mirrored pose, by button. Every other bone
// keeps its pose exactly, also those that a mirrored arm control moves (collars, pectorals).
struct PartCase {
    const char *name;
    int button;
    bool children;
};
void PrintTo(const PartCase &c, std::ostream *os) { *os << c.name; }
const PartCase kParts[] = {{"left_click_takes_the_arms", kLeft, true}, {"middle_click_takes_the_shoulders", kMiddle, false}};

class SwapPartTest : public SwapTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(SwapPartTest, OnlyTheMirroredBonesChange)
{
    const PartCase &c = GetParam();
    addFigure("Genesis8Female", "lShldrBend");
    poseUnevenly();
    bone("hip")->getYPosControl()->setValue(0, 0.0f);
    const LocalPose before = localPose(m_figure);

    tarnwick::swapPose(m_figure, c.button, 0);

    QSet<int> swapped;
    if (c.children)
        swapped = slotsFrom("lShldrBend") + slotsFrom("rShldrBend");
    else
        swapped = {slot("lShldrBend"), slot("rShldrBend")};
    const LocalPose after = localPose(m_figure);
    expectSamePose(after, before, swapped, 1e-5, c.name);
    for (int s : swapped) {
        const QString name = boneName(s);
        const int from = boneSlot((name[0] == 'l' ? QStringLiteral("r") : QStringLiteral("l")) + name.mid(1));
        ASSERT_GE(from, 0) << qPrintable(name);
        EXPECT_TRUE(after.rotation[size_t(s)].isClose(mirrored(before.rotation[size_t(from)]), kTol)) << qPrintable(name);
    }
    // The hand control lies below the shoulder: it changes sides only with the children.
    EXPECT_FLOAT_EQ(control("pCTRLrHandFist")->getValue(0), c.children ? 0.5f : 0.0f);
    EXPECT_FLOAT_EQ(control("pCTRLArmsUpDwnRight")->getValue(0), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SwapPartTest, ::testing::ValuesIn(kParts),
                         [](const ::testing::TestParamInfo<PartCase> &info) { return std::string(info.param.name); });

TEST_F(SwapTest, WithoutAHipNothingChanges)
{
    addFigure();
    poseUnevenly();
    delete bone("hip");  // takes every bone with it
    m_figure->getXPosControl()->setValue(0, 3.0f);
    select(nullptr);
    tarnwick::swapPose(m_figure, kLeft, 0);
    tarnwick::symmetrizePose(m_figure, kLeft, 0);
    EXPECT_FLOAT_EQ(m_figure->getXPosControl()->getValue(0), 3.0f);
    EXPECT_FLOAT_EQ(control("pCTRLArmsUpDwnLeft")->getValue(0), 0.25f);
    tarnwick::swapPose(nullptr, kLeft, 0);
    tarnwick::symmetrizePose(nullptr, kLeft, 0);
}

// A temporary folder that cannot be written: the mirror applies nothing, and every bone keeps
// its pose (the restore still runs).
TEST_F(SwapTest, UnwritableTemporaryFolderKeepsThePose)
{
    addFigure("Genesis8Female", "lShldrBend");
    poseUnevenly();
    tarnwick::setTempFolder(m_dir.filePath(QStringLiteral("no/such/folder")));
    const LocalPose before = localPose(m_figure);
    const auto controls = controlValues(m_figure);
    tarnwick::swapPose(m_figure, kLeft, 0);
    tarnwick::symmetrizePose(m_figure, kLeft, 0);
    expectSamePose(localPose(m_figure), before, {}, 1e-6, "unwritable folder");
    EXPECT_EQ(controlValues(m_figure), controls);
}

TEST_F(SwapTest, SymmetrizeWithTheFigureNodeSelectedChangesNothing)
{
    addFigure();
    poseUnevenly();
    bone("hip")->getYPosControl()->setValue(0, 5.0f);
    const LocalPose before = localPose(m_figure);
    const auto controls = controlValues(m_figure);
    tarnwick::symmetrizePose(m_figure, kLeft, 0);
    expectSamePose(localPose(m_figure), before, {}, 0.0, "figure node");
    EXPECT_EQ(controlValues(m_figure), controls);
    EXPECT_EQ(m_figure->getWSPos(0), DzVec3(0, 0, 0));
}

// Symmetrize leaves the face alone: the head is not a sided bone, and lEye is a face bone.
TEST_F(SwapTest, SymmetrizeWithAFaceSelectionLeavesTheFace)
{
    addFigure();
    for (const char *selected : {"head", "lEye"}) {
        select(selected);
        poseUnevenly();
        rotate("rEye", 1, -4.0f);
        const LocalPose before = localPose(m_figure);
        const auto controls = controlValues(m_figure);
        tarnwick::symmetrizePose(m_figure, kLeft, 0);
        QSet<int> body;
        for (int s = 0; s < kBoneSlots; ++s) {
            if (!tarnwick::isFaceBoneName(boneName(s)))
                body.insert(s);
        }
        expectSamePose(localPose(m_figure), before, body, 1e-6, selected);
        const auto after = controlValues(m_figure);
        const QStringList &names = tarnwick::controlNames(tarnwick::currentFigureKind());
        for (int i = 0; i < names.size(); ++i) {
            if (tarnwick::isExpressionControlName(names[i], tarnwick::currentFigureKind())) {
                EXPECT_EQ(after[size_t(i)], controls[size_t(i)]) << selected << ' ' << qPrintable(names[i]);
            }
        }
    }
}

// Symmetrize of the left arm: it takes the mirror image of the right arm, which keeps its pose, as
// does every other bone; with both shoulders selected neither changes.
TEST_F(SwapTest, SymmetrizeGivesTheSelectedSideTheOppositePose)
{
    addFigure("Genesis8Female", "lShldrBend");
    rotate("lShldrBend", 2, 30.0f);
    rotate("rShldrBend", 2, -10.0f);
    rotate("rShldrBend", 1, 15.0f);
    rotate("rForearmBend", 1, -40.0f);
    rotate("rIndex2", 2, -30.0f);
    rotate("lThighBend", 0, -30.0f);
    control("pCTRLArmsUpDwnRight")->setValue(0, 0.2f);
    control("pCTRLArmsUpDwn")->setValue(0, 0.1f);
    const LocalPose before = localPose(m_figure);

    tarnwick::symmetrizePose(m_figure, kLeft, 0);

    const QSet<int> left = slotsFrom("lShldrBend");
    const LocalPose after = localPose(m_figure);
    expectSamePose(after, before, left, 1e-5, "outside the left arm");
    for (int s : left) {
        const int from = boneSlot(QStringLiteral("r") + boneName(s).mid(1));
        EXPECT_TRUE(after.rotation[size_t(s)].isClose(mirrored(before.rotation[size_t(from)]), kTol))
            << qPrintable(boneName(s));
    }

    const LocalPose once = localPose(m_figure);
    bone("rShldrBend")->select(true);
    tarnwick::symmetrizePose(m_figure, kLeft, 0);
    expectSamePose(localPose(m_figure), once, {}, 1e-5, "both sides selected");
}

// Swap with no recognised figure: a root node is reflected through the world plane x = 0.
TEST_F(SwapTest, RootPropIsReflectedThroughTheWorld)
{
    DzNode *prop = DzFigureFactory::create(QStringLiteral("Box"));
    ASSERT_NE(prop, nullptr);
    dzScene->addNode(prop);
    prop->setWSPos(0, DzVec3(10, 0, 5));
    prop->setWSRot(0, DzQuat(DzVec3(0.3f, 1.0f, 0.2f), 0.8));
    prop->getScaleControl()->setValue(0, 2.0f);
    const DzQuat rotation = prop->getWSRot(0);

    tarnwick::mirrorRootNode(prop, 0);

    EXPECT_TRUE(prop->getWSPos(0).isClose(DzVec3(-10, 0, 5), 1e-5));
    EXPECT_TRUE(prop->getWSRot(0).isClose(mirrored(rotation), 1e-5));
    EXPECT_TRUE(prop->getWSScale(0).isClose(DzMatrix3::diagonal(2, 2, 2), 1e-6));
    tarnwick::mirrorRootNode(prop, 0);
    EXPECT_TRUE(prop->getWSPos(0).isClose(DzVec3(10, 0, 5), 1e-5));
    EXPECT_TRUE(prop->getWSRot(0).isClose(rotation, 1e-5));
}

TEST_F(SwapTest, PropWithAParentIsLeftAlone)
{
    DzNode *root = DzFigureFactory::create(QStringLiteral("Box"));
    DzNode *child = DzFigureFactory::create(QStringLiteral("Box"));
    ASSERT_TRUE(root && child);
    root->addNodeChild(child);
    dzScene->addNode(root);
    child->setWSPos(0, DzVec3(4, 1, 2));
    child->setWSRot(0, DzQuat(DzVec3(0, 1, 0), 0.5));
    const DzQuat rotation = child->getWSRot(0);
    tarnwick::mirrorRootNode(child, 0);
    EXPECT_EQ(child->getWSPos(0), DzVec3(4, 1, 2));
    EXPECT_EQ(child->getWSRot(0), rotation);
    tarnwick::mirrorRootNode(nullptr, 0);
}

} // namespace

namespace {

struct SymmetrizeCase {
    const char *name;
    bool clamped;      // body limits on, as the Pose Limits button sets them
    bool controls;     // the right arm also posed through its sided and two-sided controls
};
void PrintTo(const SymmetrizeCase &c, std::ostream *os) { *os << c.name; }

class SymmetrizeKeepsTest : public SwapTest, public ::testing::WithParamInterface<SymmetrizeCase> {
protected:
    // Own values of every float property of the figure and its bones, by owner and name.
    QMap<QString, float> ownValues() const
    {
        QMap<QString, float> values;
        QList<DzNode *> nodes = m_figure->getNodeChildren(true);
        nodes.prepend(m_figure);
        for (const DzNode *node : nodes)
            for (int i = 0; i < node->getNumProperties(); ++i)
                if (const auto *p = qobject_cast<const DzFloatProperty *>(node->getProperty(i)))
                    values[node->getName() + QLatin1Char('.') + p->getName()] = p->getValue(0);
        return values;
    }
};

// Symmetrize of the left arm: the left chain gets the exact mirror image of the right chain as it
// was; the right chain and everything else keep every own value, also with the limits clamped and
// with controls driving the arms (a renamed control must not overwrite the side that is kept).
TEST_P(SymmetrizeKeepsTest, TheSideCopiedFromKeepsItsPose)
{
    addFigure("Genesis8Female", "lShldrBend");
    if (GetParam().clamped)
        tarnwick::clampBodyLimits(m_figure, true, false);
    rotate("lShldrBend", 2, 30.0f);
    rotate("rShldrBend", 2, -20.0f);
    rotate("rShldrBend", 1, 15.0f);
    rotate("rForearmBend", 1, -40.0f);
    rotate("lForearmBend", 1, -10.0f);
    rotate("rHand", 0, 20.0f);
    rotate("lThighBend", 0, -30.0f);
    if (GetParam().controls) {
        control("pCTRLArmsUpDwnRight")->setValue(0, 0.4f);
        control("pCTRLArmsUpDwnLeft")->setValue(0, -0.3f);
        control("pCTRLrHandFist")->setValue(0, 0.5f);
        control("pCTRLArmsUpDwn")->setValue(0, 0.1f);
    }
    const LocalPose before = localPose(m_figure);
    const QMap<QString, float> ownBefore = ownValues();

    tarnwick::symmetrizePose(m_figure, kLeft, 0);

    const QSet<int> left = slotsFrom("lShldrBend");
    const LocalPose after = localPose(m_figure);
    const QMap<QString, float> ownAfter = ownValues();
    // The right side, the centre and their controls keep every own value exactly.
    for (auto it = ownBefore.constBegin(); it != ownBefore.constEnd(); ++it) {
        const QString owner = it.key().section(QLatin1Char('.'), 0, 0);
        const QString name = it.key().section(QLatin1Char('.'), 1);
        const bool leftControl = name.contains(QLatin1String("Left")) || name.startsWith(QLatin1String("pCTRLl"));
        if (owner.startsWith(QLatin1Char('l')) || (owner == m_figure->getName() && leftControl))
            continue;
        EXPECT_EQ(ownAfter.value(it.key()), it.value()) << qPrintable(it.key()) << " moved";
    }
    // Left bones outside the arm keep their pose, though a left control that also drives them
    // now holds the right one's value.
    expectSamePose(after, before, left, 1e-5, "outside the left arm");
    for (int s : left) {
        const int from = boneSlot(QStringLiteral("r") + boneName(s).mid(1));
        EXPECT_TRUE(after.rotation[size_t(s)].isClose(mirrored(before.rotation[size_t(from)]), kTol))
            << qPrintable(boneName(s));
    }
    if (GetParam().controls) {
        EXPECT_EQ(control("pCTRLArmsUpDwnLeft")->getValue(0), 0.4f);
        EXPECT_EQ(control("pCTRLlHandFist")->getValue(0), 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Symmetrize, SymmetrizeKeepsTest,
                         ::testing::Values(SymmetrizeCase{"Free", false, false},
                                           SymmetrizeCase{"Clamped", true, false},
                                           SymmetrizeCase{"FreeWithControls", false, true},
                                           SymmetrizeCase{"ClampedWithControls", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

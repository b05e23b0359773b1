// Pose limits on the built-in figures: the button's three clicks, the save and restore of the
// Pose Finder and the bake, and which channels and controls each one reaches.
#include "tools/poselimits.h"

#include "toolsfixture.h"

#include "figure/nametests.h"
#include "figure/nodetests.h"
#include "tools/toolstate.h"

namespace {

using tarnwick::kBoneSlots;

class PoseLimitsTest : public ToolsTest {
protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        tarnwick::toolState() = tarnwick::ToolState{};
    }
    static QList<DzFloatProperty *> rotations(const DzBone *b)
    {
        return {b->getXRotControl(), b->getYRotControl(), b->getZRotControl()};
    }
    // The clamped flag that every rotation channel of the bones passing the test has, or -1 when
    // they differ.
    int boneClamping(bool face) const
    {
        int flag = -2;
        for (int s = 0; s < kBoneSlots; ++s) {
            const DzBone *b = tarnwick::boneAt(m_figure, s);
            if (!b || tarnwick::isFaceBone(b) != face)
                continue;
            for (const DzFloatProperty *p : rotations(b)) {
                if (flag == -2)
                    flag = p->isClamped();
                else if (flag != int(p->isClamped()))
                    return -1;
            }
        }
        return flag;
    }
    // The same over the figure's own properties of the control table passing (expression true)
    // or failing the expression-control test.
    int propertyClamping(bool expression) const
    {
        int flag = -2;
        for (const QString &name : tarnwick::controlNames(tarnwick::currentFigureKind())) {
            auto *p = qobject_cast<DzFloatProperty *>(m_figure->findProperty(name));
            if (!p || tarnwick::isExpressionControl(p, tarnwick::currentFigureKind()) != expression)
                continue;
            if (flag == -2)
                flag = p->isClamped();
            else if (flag != int(p->isClamped()))
                return -1;
        }
        return flag;
    }
    // Every rotation channel and figure property clamped or not.
    void clampEverything(bool on)
    {
        for (int s = 0; s < kBoneSlots; ++s) {
            if (const DzBone *b = tarnwick::boneAt(m_figure, s))
                for (DzFloatProperty *p : rotations(b))
                    p->setIsClamped(on);
        }
        for (int i = 0; i < m_figure->getNumProperties(); ++i)
            if (auto *p = qobject_cast<DzFloatProperty *>(m_figure->getProperty(i)))
                p->setIsClamped(on);
    }
};

// -- The button ------------------------------------------------------------------------------------

// What each click leaves clamped, from everything unclamped (clamp clicks) or clamped (middle).
struct ClickCase {
    const char *name;
    bool startClamped;
    void (*click)(DzSkeleton *);
    int body, face, expressions, otherControls;  // resulting flags
};

const ClickCase kClicks[] = {
    {"LeftClampsTheBody", false, [](DzSkeleton *f) { tarnwick::clampBodyLimits(f, true, false); }, 1, 0, 0, 0},
    {"RightClampsTheFace", false, [](DzSkeleton *f) { tarnwick::clampFaceLimits(f, true, false); }, 0, 1, 1, 0},
    {"MiddleUnclampsAllButThePoseControls", true,
     [](DzSkeleton *f) {
         tarnwick::clampBodyLimits(f, false, false);
         tarnwick::clampFaceLimits(f, false, false);
     },
     0, 0, 0, 1},
};

class PoseLimitsClickTest : public PoseLimitsTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(PoseLimitsClickTest, ReachesItsChannelsOnly)
{
    const ClickCase &c = GetParam();
    for (const char *figure : {"Genesis8Female", "Genesis8_1Male"}) {
        SCOPED_TRACE(figure);
        dzScene->clear();
        addFigure(figure);
        clampEverything(c.startClamped);
        c.click(m_figure);
        EXPECT_EQ(boneClamping(false), c.body);
        EXPECT_EQ(boneClamping(true), c.face);
        EXPECT_EQ(propertyClamping(true), c.expressions);
        EXPECT_EQ(propertyClamping(false), c.otherControls);
    }
}

INSTANTIATE_TEST_SUITE_P(Clicks, PoseLimitsClickTest, ::testing::ValuesIn(kClicks),
                         [](const auto &info) { return std::string(info.param.name); });

// A bone turned past its limit while free is brought back to the limit by the clamp.
TEST_F(PoseLimitsTest, ClampBringsABodyBoneBackWithinItsLimit)
{
    addFigure();
    DzFloatProperty *bend = bone("lShldrBend")->getZRotControl();
    bend->setIsClamped(false);
    bend->setValue(0, bend->getMax() + 40.0f);
    tarnwick::clampBodyLimits(m_figure, true, false);
    EXPECT_TRUE(bend->isClamped());
    EXPECT_NEAR(bend->getValue(0), bend->getMax(), 1e-3);
}

// The expression controls get their value written back within their limits too.
TEST_F(PoseLimitsTest, ClampBringsAnExpressionBackWithinItsLimit)
{
    addFigure();
    DzFloatProperty *mouth = control("eCTRLMouthOpen");
    mouth->setIsClamped(false);
    mouth->setValue(0, mouth->getMax() + 2.0f);
    tarnwick::clampFaceLimits(m_figure, true, false);
    EXPECT_TRUE(mouth->isClamped());
    EXPECT_EQ(mouth->getValue(0), mouth->getMax());
}

// On Genesis 8.1 the face part reaches the two eye-closing controls and the facs_ entries only.
TEST_F(PoseLimitsTest, Genesis81FaceControlsAreTheEyesClosedAndFacs)
{
    addFigure("Genesis8_1Female");
    clampEverything(true);
    tarnwick::clampFaceLimits(m_figure, false, false);
    QStringList released;
    for (int i = 0; i < m_figure->getNumProperties(); ++i) {
        auto *p = qobject_cast<DzFloatProperty *>(m_figure->getProperty(i));
        if (p && !p->isClamped())
            released << p->getName();
    }
    for (const QString &name : released)
        EXPECT_TRUE(name == QLatin1String("eCTRLEyesClosedR") || name == QLatin1String("eCTRLEyesClosedL") ||
                    name.startsWith(QLatin1String("facs_")))
            << qPrintable(name);
    EXPECT_TRUE(released.contains(QStringLiteral("eCTRLEyesClosedR")));
    EXPECT_TRUE(released.contains(QStringLiteral("eCTRLEyesClosedL")));
}

// -- Save and restore --------------------------------------------------------------------------------

// A release that saves, then its restore: each bone's three rotation channels get the X
// channel's former flag, whatever Y and Z had.
TEST_F(PoseLimitsTest, RestoreGivesEveryAxisTheFormerXFlag)
{
    addFigure();
    struct Flags {
        const char *bone;
        bool x, y, z;
    };
    const Flags before[] = {{"lShin", true, false, true}, {"lShldrBend", false, true, true}, {"head", true, true, true},
                            {"lEyelidUpper", false, true, false}, {"lowerJaw", true, false, false}};
    for (const Flags &f : before) {
        bone(f.bone)->getXRotControl()->setIsClamped(f.x);
        bone(f.bone)->getYRotControl()->setIsClamped(f.y);
        bone(f.bone)->getZRotControl()->setIsClamped(f.z);
    }
    tarnwick::clampBodyLimits(m_figure, false, true);
    tarnwick::clampFaceLimits(m_figure, false, true);
    EXPECT_EQ(boneClamping(false), 0);
    EXPECT_EQ(boneClamping(true), 0);

    tarnwick::clampBodyLimits(m_figure, true, true);
    tarnwick::clampFaceLimits(m_figure, true, true);
    for (const Flags &f : before)
        for (const DzFloatProperty *p : rotations(bone(f.bone)))
            EXPECT_EQ(p->isClamped(), f.x) << f.bone << " " << qPrintable(p->getName());
}

// The pose controls' save and restore, between which the face's own save and restore run.
TEST_F(PoseLimitsTest, PoseControlsAndExpressionsKeepTheirOwnSavedFlags)
{
    addFigure();
    control("pCTRLHipBend")->setIsClamped(true);
    control("pCTRLWaistSide")->setIsClamped(false);
    control("eCTRLMouthOpen")->setIsClamped(false);
    control("eCTRLMouthSmile")->setIsClamped(true);

    tarnwick::clampPoseControlLimits(m_figure, false);
    EXPECT_FALSE(control("pCTRLHipBend")->isClamped());
    EXPECT_TRUE(control("eCTRLMouthSmile")->isClamped()) << "expressions are the face's";
    tarnwick::clampFaceLimits(m_figure, false, true);
    EXPECT_FALSE(control("eCTRLMouthSmile")->isClamped());

    tarnwick::clampFaceLimits(m_figure, true, true);
    tarnwick::clampPoseControlLimits(m_figure, true);
    EXPECT_TRUE(control("pCTRLHipBend")->isClamped());
    EXPECT_FALSE(control("pCTRLWaistSide")->isClamped());
    EXPECT_FALSE(control("eCTRLMouthOpen")->isClamped());
    EXPECT_TRUE(control("eCTRLMouthSmile")->isClamped());
}

// A restore with nothing saved applies the saved states as they are: all false at start-up.
TEST_F(PoseLimitsTest, RestoreWithoutSaveReleases)
{
    addFigure();
    clampEverything(true);
    tarnwick::clampBodyLimits(m_figure, true, true);
    tarnwick::clampFaceLimits(m_figure, true, true);
    tarnwick::clampPoseControlLimits(m_figure, true);
    EXPECT_EQ(boneClamping(false), 0);
    EXPECT_EQ(boneClamping(true), 0);
    EXPECT_EQ(propertyClamping(true), 0);
    EXPECT_EQ(propertyClamping(false), 0);
}

TEST_F(PoseLimitsTest, NoFigureDoesNothing)
{
    tarnwick::clampBodyLimits(nullptr, true, false);
    tarnwick::clampFaceLimits(nullptr, false, true);
    tarnwick::clampPoseControlLimits(nullptr, false);
    for (bool saved : tarnwick::toolState().savedBoneClamps)
        EXPECT_FALSE(saved);
}

} // namespace

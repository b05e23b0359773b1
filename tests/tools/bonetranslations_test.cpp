// Bone translations on the built-in figures: the button's limit and zero, the channel flags it
// puts back, the bones it leaves alone, and the channel locks the Pose Finder uses.
#include "tools/bonetranslations.h"

#include "toolsfixture.h"

#include "figure/nametests.h"
#include "tools/toolstate.h"

namespace {

using tarnwick::kRotationChannels;
using tarnwick::kTranslationChannels;

constexpr int kLeft = 1, kRight = 2, kMiddle = 3;

QList<DzFloatProperty *> translations(const DzNode *n)
{
    return {n->getXPosControl(), n->getYPosControl(), n->getZPosControl()};
}

QList<DzFloatProperty *> rotations(const DzNode *n)
{
    return {n->getXRotControl(), n->getYRotControl(), n->getZRotControl()};
}

class BoneTranslationsTest : public ToolsTest {
protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        tarnwick::toolState() = tarnwick::ToolState{};
        addFigure();
    }
    // Every bone of the figure (those of the bone table) moved by (x, y, z).
    void moveEveryBone(float x, float y, float z)
    {
        for (int s = 0; s < tarnwick::kBoneSlots; ++s) {
            const DzBone *b = tarnwick::boneAt(m_figure, s);
            const QList<DzFloatProperty *> t = translations(b);
            t[0]->setValue(0, x);
            t[1]->setValue(0, y);
            t[2]->setValue(0, z);
        }
    }
    static DzVec3 position(const DzNode *n)
    {
        const QList<DzFloatProperty *> t = translations(n);
        return DzVec3(t[0]->getValue(0), t[1]->getValue(0), t[2]->getValue(0));
    }
};

// -- The button ------------------------------------------------------------------------------------

struct ButtonCase {
    const char *name;
    int button;
    DzVec3 moved, expected;  // every bone's translation before, a translatable bone's after
};

const ButtonCase kButtons[] = {
    {"LeftLimits", kLeft, DzVec3(0.4f, -0.02f, -1.0f), DzVec3(0.15f, -0.02f, -0.15f)},
    {"LeftKeepsValuesInside", kLeft, DzVec3(0.1f, -0.15f, 0.15f), DzVec3(0.1f, -0.15f, 0.15f)},
    {"RightZeroes", kRight, DzVec3(0.4f, -0.02f, -1.0f), DzVec3()},
    {"MiddleZeroes", kMiddle, DzVec3(-3.0f, 0.05f, 12.0f), DzVec3()},
};

class BoneTranslationsButtonTest : public BoneTranslationsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(BoneTranslationsButtonTest, TouchesTheTranslatableBonesOnly)
{
    const ButtonCase &c = GetParam();
    moveEveryBone(c.moved.m_x, c.moved.m_y, c.moved.m_z);
    tarnwick::limitBoneTranslations(m_figure, c.button);
    int translatable = 0;
    for (int s = 0; s < tarnwick::kBoneSlots; ++s) {
        const DzBone *b = tarnwick::boneAt(m_figure, s);
        const bool managed = tarnwick::isTranslatableBoneName(b->getName());
        translatable += managed;
        EXPECT_EQ(position(b), managed ? c.expected : c.moved) << qPrintable(b->getName());
    }
    EXPECT_EQ(translatable, 26);
    EXPECT_EQ(position(bone("hip")), c.moved) << "the hip carries the placement";
}

INSTANTIATE_TEST_SUITE_P(Buttons, BoneTranslationsButtonTest, ::testing::ValuesIn(kButtons),
                         [](const auto &info) { return std::string(info.param.name); });

// Locked and clamped channels are written too, and end with their flags as they were.
TEST_F(BoneTranslationsTest, LocksAndClampsComeBackAsTheyWere)
{
    const QList<DzFloatProperty *> shin = translations(bone("lShin"));
    for (DzFloatProperty *p : shin)
        p->setValue(0, 0.4f);
    shin[0]->lock(true);
    shin[0]->setIsClamped(true);
    shin[1]->setIsClamped(true);
    shin[2]->lock(false);
    shin[2]->setIsClamped(false);

    tarnwick::limitBoneTranslations(m_figure, kLeft);

    for (DzFloatProperty *p : shin)
        EXPECT_EQ(p->getValue(0), 0.15f) << qPrintable(p->getName());
    EXPECT_TRUE(shin[0]->isLocked());
    EXPECT_TRUE(shin[0]->isClamped());
    EXPECT_FALSE(shin[1]->isLocked());
    EXPECT_TRUE(shin[1]->isClamped());
    EXPECT_FALSE(shin[2]->isLocked());
    EXPECT_FALSE(shin[2]->isClamped());
}

// A fitted figure below the figure has bones named like the figure's, but they are its own.
TEST_F(BoneTranslationsTest, FittedFigureBonesAreLeftAlone)
{
    DzSkeleton *suit = DzFigureFactory::createFigure(QStringLiteral("FittedBodysuit"));
    ASSERT_NE(suit, nullptr);
    m_figure->addNodeChild(suit);
    DzBone *suitShin = suit->findBone(QStringLiteral("lShin"));
    ASSERT_NE(suitShin, nullptr);
    suitShin->getXPosControl()->setValue(0, 0.4f);
    bone("lShin")->getXPosControl()->setValue(0, 0.4f);
    tarnwick::limitBoneTranslations(m_figure, kRight);
    EXPECT_EQ(bone("lShin")->getXPosControl()->getValue(0), 0.0f);
    EXPECT_EQ(suitShin->getXPosControl()->getValue(0), 0.4f);
}

TEST_F(BoneTranslationsTest, NoFigureDoesNothing)
{
    tarnwick::limitBoneTranslations(nullptr, kRight);
    tarnwick::setBoneChannelLocks(nullptr, false, kRotationChannels | kTranslationChannels, true);
    EXPECT_EQ(tarnwick::toolState().savedChannelState, 0);
}

// -- Channel locks ---------------------------------------------------------------------------------

// Without saving: the chosen kinds take the flag, translations their clamping too; rotations
// keep their clamping and the other kind is not touched.
struct LockCase {
    const char *name;
    bool on;
    int channels;
    bool rotationLocked, translationLocked, translationClamped;  // from unlocked, rotation clamped,
                                                                  // translation unclamped
};

const LockCase kLocks[] = {
    {"RotationOn", true, kRotationChannels, true, false, false},
    {"TranslationOn", true, kTranslationChannels, false, true, true},
    {"BothOn", true, kRotationChannels | kTranslationChannels, true, true, true},
    {"NoKind", true, 0, false, false, false},
    {"BothOff", false, kRotationChannels | kTranslationChannels, false, false, false},
};

class ChannelLockTest : public BoneTranslationsTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ChannelLockTest, SetsTheChosenKinds)
{
    const LockCase &c = GetParam();
    DzBone *b = bone("lForearmBend");
    for (DzFloatProperty *p : rotations(b) + translations(b)) {
        p->lock(false);
        p->setIsClamped(false);
    }
    for (DzFloatProperty *p : rotations(b))
        p->setIsClamped(true);
    tarnwick::setBoneChannelLocks(b, c.on, c.channels, false);
    for (const DzFloatProperty *p : rotations(b)) {
        EXPECT_EQ(p->isLocked(), c.rotationLocked) << qPrintable(p->getName());
        EXPECT_TRUE(p->isClamped()) << qPrintable(p->getName());
    }
    for (const DzFloatProperty *p : translations(b)) {
        EXPECT_EQ(p->isLocked(), c.translationLocked) << qPrintable(p->getName());
        EXPECT_EQ(p->isClamped(), c.translationClamped) << qPrintable(p->getName());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChannelLockTest, ::testing::ValuesIn(kLocks),
                         [](const auto &info) { return std::string(info.param.name); });

// Save and release, then restore: each channel gets its own flags back; a released channel that
// was free is left as the caller made it in between.
TEST_F(BoneTranslationsTest, SaveReleaseAndRestoreEveryChannel)
{
    DzBone *b = bone("head");
    const QList<DzFloatProperty *> rot = rotations(b), pos = translations(b);
    const bool locked[6] = {true, false, true, false, true, true};
    const bool clamped[3] = {true, true, false};
    for (int i = 0; i < 6; ++i)
        (i < 3 ? rot[i] : pos[i - 3])->lock(locked[i]);
    for (int i = 0; i < 3; ++i)
        pos[i]->setIsClamped(clamped[i]);

    tarnwick::setBoneChannelLocks(b, false, kRotationChannels | kTranslationChannels, true);
    for (const DzFloatProperty *p : rot + pos)
        EXPECT_FALSE(p->isLocked()) << qPrintable(p->getName());
    for (const DzFloatProperty *p : pos)
        EXPECT_FALSE(p->isClamped()) << qPrintable(p->getName());
    EXPECT_EQ(tarnwick::toolState().savedChannelState, quint16(0b0000'0110'0011'0101));

    tarnwick::setBoneChannelLocks(b, true, kRotationChannels | kTranslationChannels, true);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ((i < 3 ? rot[i] : pos[i - 3])->isLocked(), locked[i]) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pos[i]->isClamped(), clamped[i]) << i;
}

// Each save replaces the whole saved state: a later save of a free node forgets the locks.
TEST_F(BoneTranslationsTest, EachSaveReplacesTheSavedState)
{
    DzBone *first = bone("lShin"), *second = bone("rShin");
    for (DzFloatProperty *p : translations(first))
        p->lock(true);
    tarnwick::setBoneChannelLocks(first, false, kTranslationChannels, true);
    tarnwick::setBoneChannelLocks(second, false, kTranslationChannels, true);
    tarnwick::setBoneChannelLocks(first, true, kTranslationChannels, true);
    for (const DzFloatProperty *p : translations(first))
        EXPECT_FALSE(p->isLocked()) << qPrintable(p->getName());
}

} // namespace

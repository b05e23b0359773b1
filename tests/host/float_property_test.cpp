// Float channels: own and effective values, limits, locks, keys and ERC links.
#include "hostfixture.h"

#include <dzcontroller.h>
#include <dzelement.h>
#include <dzmodifier.h>

#include <limits>
#include <memory>

namespace {

// One unclamped channel p with limits of -10 to 10, held by a bare element.
class FloatPropertyTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        owner = std::make_unique<DzElement>();
        p = new DzFloatProperty("p", 0.0f);
        // The element takes p over, so the test keeps only a borrowed pointer.
        owner->addProperty(p);
        p->setMinMax(-10.0f, 10.0f);
    }
    std::unique_ptr<DzElement> owner;
    DzFloatProperty *p = nullptr;
};

TEST_F(FloatPropertyTest, ClampedSetsAreLimitedAndFreeOnesAreNot)
{
    struct Case { const char *name; bool clamped; float set, expected; };
    const Case cases[] = {
        {"free above", false, 25.0f, 25.0f},
        {"free below", false, -25.0f, -25.0f},
        {"clamped above", true, 25.0f, 10.0f},
        {"clamped below", true, -25.0f, -10.0f},
        {"clamped inside", true, 3.5f, 3.5f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the value, because clamping acts at the moment a value is stored.
        p->setIsClamped(c.clamped);
        p->setValue(0, c.set);
        EXPECT_EQ(p->getValue(0), c.expected);
    }
}

TEST_F(FloatPropertyTest, ClampingLaterLimitsTheEffectiveValueButNotTheOwnOne)
{
    p->setValue(0, 30.0f);
    p->setIsClamped(true);
    // Switching the clamp on does not rewrite what is stored; the limit is applied when the
    // effective value is worked out.
    EXPECT_EQ(p->getValue(0), 30.0f);
    EXPECT_EQ(p->getEffectiveValue(0), 10.0f);
}

TEST_F(FloatPropertyTest, LockedIgnoresSetsButNotKeysOrFlags)
{
    p->setValue(0, 2.0f);
    p->lock(true);
    p->setValue(0, 5.0f);
    // The overload without a time writes at the scene's current time and must respect the lock as
    // well.
    p->setValue(7.0f);
    EXPECT_EQ(p->getValue(0), 2.0f);
    p->setIsClamped(true);
    EXPECT_TRUE(p->isClamped());
    p->setKey(160, 4.0f);  // loading animation is not a user edit
    EXPECT_EQ(p->getNumKeys(), 1);
    p->lock(false);
    // A key already stands at 160, so this set changes that key and the count would stay at one.
    p->setValue(160, 6.0f);
    EXPECT_EQ(p->getValue(160), 6.0f);
}

TEST_F(FloatPropertyTest, NotFiniteInputChangesNothing)
{
    p->setValue(0, 1.5f);
    // Taken after the valid set, so refused input must not even count as a change to the scene.
    const quint64 before = dzScene->changeCount();
    p->setValue(0, std::numeric_limits<float>::quiet_NaN());
    p->setValue(0, std::numeric_limits<float>::infinity());
    p->setKey(0, std::numeric_limits<float>::quiet_NaN());
    // One bad limit refuses the pair.
    p->setMinMax(0.0f, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(p->getValue(0), 1.5f);
    EXPECT_EQ(p->getNumKeys(), 0);
    EXPECT_EQ(p->getMax(), 10.0f);
    EXPECT_EQ(dzScene->changeCount(), before);
}

TEST_F(FloatPropertyTest, ReversedLimitsAreSwapped)
{
    p->setMinMax(5.0f, -5.0f);
    EXPECT_EQ(p->getMin(), -5.0f);
    EXPECT_EQ(p->getMax(), 5.0f);
}

TEST_F(FloatPropertyTest, KeysInterpolateLinearlyAndHoldAtTheEnds)
{
    p->setKey(160, 10.0f);
    p->setKey(480, 30.0f);
    // Added last although it is the earliest; the checks below expect the keys sorted by time.
    p->setKey(0, 0.0f);
    ASSERT_EQ(p->getNumKeys(), 3);
    EXPECT_EQ(p->getKeyTime(0), 0);
    EXPECT_EQ(p->getKeyTime(2), 480);
    // An index outside the keys gives zero for both time and value.
    EXPECT_EQ(p->getKeyTime(3), 0);
    EXPECT_EQ(p->getKeyValue(-1), 0.0f);
    struct Case { DzTime t; float expected; };
    // Time 80 is halfway from 0 to 10 and gives 5; 320 is halfway from 10 to 30 and gives 20.
    // Before the first key and after the last, that key's value holds.
    for (const Case &c : {Case{-100, 0.0f}, Case{80, 5.0f}, Case{160, 10.0f}, Case{320, 20.0f}, Case{9000, 30.0f}})
        EXPECT_FLOAT_EQ(p->getValue(c.t), c.expected) << "t " << c.t;
}

TEST_F(FloatPropertyTest, SetWithKeysWritesAKeyAndLeavesTheStaticValue)
{
    p->setValue(0, 1.0f);
    p->setKey(0, 2.0f);
    // Once a key exists, a set at a time without one adds a key there.
    p->setValue(320, 8.0f);
    EXPECT_EQ(p->getNumKeys(), 2);
    EXPECT_EQ(p->getValue(320), 8.0f);
    EXPECT_EQ(p->getValue(0), 2.0f);
    p->deleteAllKeys();
    // The static value 1 was kept beneath the keys and shows again when they are gone.
    EXPECT_EQ(p->getValue(320), 1.0f);
}

TEST_F(FloatPropertyTest, CurrentTimeAccessorsFollowTheScene)
{
    p->setKey(0, 0.0f);
    p->setKey(320, 10.0f);
    dzScene->setTime(160);
    // The scene stands halfway between the keys, hence 5.
    EXPECT_DOUBLE_EQ(p->getValue(), 5.0);
    // Writes a key at 160, the scene's time, since the channel is already animated.
    p->setValue(7.0f);
    EXPECT_EQ(p->getValue(160), 7.0f);
}

TEST_F(FloatPropertyTest, AnswersThePropertyQueries)
{
    EXPECT_TRUE(p->isNumeric());
    EXPECT_TRUE(p->canAnimate());
    EXPECT_FALSE(p->hasKeys());
    p->setKey(0, 1.0f);
    EXPECT_TRUE(p->hasKeys());
    const DzProperty plain("plain");
    // The base class answers no to all three, so the answers above come from the float channel.
    EXPECT_FALSE(plain.isNumeric() || plain.canAnimate() || plain.hasKeys());
}

TEST_F(FloatPropertyTest, NudgeStepAndDefaultAreStored)
{
    p->setNudgeStep(0.5f);
    p->setDefaultValue(2.0f);
    EXPECT_EQ(p->getNudgeStep(), 0.5f);
    EXPECT_EQ(p->getDefaultValue(), 2.0f);
    // A new default does not move the current value.
    EXPECT_EQ(p->getValue(0), 0.0f);
}

// Adds a small network: control drives middle by 2 and p by -3, and middle drives p by 0.5. One
// unit of control thus moves p by 0.5 x 2 - 3 = -2.
class ErcTest : public FloatPropertyTest {
protected:
    void SetUp() override
    {
        FloatPropertyTest::SetUp();
        control = new DzFloatProperty("control", 0.0f);
        middle = new DzFloatProperty("middle", 0.0f);
        owner->addProperty(control);
        owner->addProperty(middle);
        // A link is inserted into the property it drives and given the property it reads; the
        // driven one owns it.
        middle->insertController(new DzERCLink(control, 2.0));
        p->insertController(new DzERCLink(middle, 0.5));
        p->insertController(new DzERCLink(control, -3.0));
    }
    DzFloatProperty *control = nullptr;
    DzFloatProperty *middle = nullptr;
};

TEST_F(ErcTest, EffectiveValueAddsEachLinkTimesItsDriversEffectiveValue)
{
    control->setValue(0, 4.0f);
    middle->setValue(0, 1.0f);
    p->setValue(0, 0.25f);
    // middle = 1 + 2 x 4 = 9; p = 0.25 + 0.5 x 9 - 3 x 4 = -7.25
    EXPECT_FLOAT_EQ(middle->getEffectiveValue(0), 9.0f);
    EXPECT_FLOAT_EQ(p->getEffectiveValue(0), -7.25f);
    // The links alone, without p's own 0.25: 4.5 - 12.
    EXPECT_FLOAT_EQ(p->getControllerSum(0), -7.5f);
    EXPECT_EQ(p->getValue(0), 0.25f);
    p->setIsClamped(true);
    // Within the limits, so clamping changes nothing yet.
    EXPECT_EQ(p->getEffectiveValue(0), -7.25f);
    control->setValue(0, 10.0f);
    // Now middle is 21 and the sum 0.25 + 10.5 - 30 = -19.25, which the lower limit stops at -10.
    EXPECT_EQ(p->getEffectiveValue(0), -10.0f);
}

TEST_F(ErcTest, LinksAreListedAtBothEnds)
{
    ASSERT_EQ(p->getNumControllers(), 2);
    auto *link = qobject_cast<DzERCLink *>(p->getController(0));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->inherits("DzERCLink"));
    EXPECT_EQ(link->getProperty(), middle);
    EXPECT_EQ(link->getOwner(), p);
    EXPECT_EQ(link->getScalar(), 0.5);
    // One link goes to middle and one to p.
    EXPECT_EQ(control->getNumSlaveControllers(), 2);
    EXPECT_EQ(middle->getSlaveController(0), link);
    EXPECT_EQ(p->getController(5), nullptr);
}

TEST_F(ErcTest, DeletingAPropertyDeletesItsLinks)
{
    // Takes two links with it: the one it owned, from control, and the one on p that read it. Each
    // must also vanish from the list at its other end.
    delete middle;
    EXPECT_EQ(p->getNumControllers(), 1);
    EXPECT_EQ(control->getNumSlaveControllers(), 1);
    delete p;
    // The fixture's pointer would otherwise point at a deleted property.
    p = nullptr;
    EXPECT_EQ(control->getNumSlaveControllers(), 0);
    control->setValue(0, 1.0f);  // nothing dangles
}

TEST_F(ErcTest, LoopsInTheDataEndInsteadOfRecursingForever)
{
    // Closes a ring from control to p and back, both directly and through middle.
    control->insertController(new DzERCLink(p, 1.0));
    control->setValue(0, 1.0f);
    // Only an end to the evaluation and a finite result are asked for; the value itself is left
    // open.
    EXPECT_TRUE(std::isfinite(p->getEffectiveValue(0)));
    // A property cannot drive itself, and a link has one owner.
    auto *self = new DzERCLink(p, 1.0);
    p->insertController(self);
    EXPECT_EQ(p->getNumControllers(), 2);
    // The refused link was not taken over, so it still belongs to the test.
    delete self;
}

TEST_F(ErcTest, DefaultEffectiveValueUsesEveryDefault)
{
    control->setDefaultValue(1.0f);
    // A current value that must not leak in: with 5 in place of the default 1, p would come to
    // -10.
    control->setValue(0, 5.0f);
    // middle = 0 + 2 x 1; p = 0 + 0.5 x 2 - 3 x 1
    EXPECT_FLOAT_EQ(p->getEffectiveDefaultValue(), -2.0f);
}

TEST(Morph, ValueChannelIsNamedLikeTheMorphAndOwnedByIt)
{
    DzMorph morph("facs_jawOpen");
    ASSERT_NE(morph.getValueChannel(), nullptr);
    EXPECT_EQ(morph.getValueChannel()->getName(), "facs_jawOpen");
    // The channel is an ordinary property of the morph as well, so a search by name finds it.
    EXPECT_EQ(morph.findProperty("facs_jawOpen"), morph.getValueChannel());
    EXPECT_EQ(morph.getValueChannel()->getOwner(), &morph);
    // Renaming must carry over to the channel, or the two names would disagree.
    morph.setName("pJCMFlexQuad_L");
    EXPECT_EQ(morph.getValueChannel()->getName(), "pJCMFlexQuad_L");
    EXPECT_TRUE(morph.inherits("DzModifier"));
}

} // namespace

// Undo holds and the undo stack.
#include "hostfixture.h"

#include <dzbone.h>
#include <dznode.h>
#include <dzskeleton.h>

#include <QPointer>

#include <memory>

namespace {

// Everything a change can touch on a node: channel states, origin and rotation order.
struct NodeSnapshot {
    QList<DzFloatProperty::State> channels;
    DzVec3 origin;
    DzRotationOrder order;
    bool operator==(const NodeSnapshot &o) const
    {
        return channels == o.channels && origin == o.origin && order == o.order;
    }
};

NodeSnapshot snapshot(const DzNode *n)
{
    NodeSnapshot s;
    for (int i = 0; i < n->getNumProperties(); ++i)
        s.channels.append(static_cast<DzFloatProperty *>(n->getProperty(i))->state());
    s.origin = n->getOrigin();
    s.order = n->getRotationOrder();
    return s;
}

class UndoTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        figure = new DzSkeleton("figure");
        for (int i = 0; i < 20; ++i) {
            auto *b = new DzBone(QString("bone%1").arg(i));
            (i == 0 ? static_cast<DzNode *>(figure) : bones.last())->addNodeChild(b);
            figure->registerBone(b);
            bones.append(b);
        }
        dzScene->addNode(figure);
        // Some state before the hold, so that undo has something other than defaults to return to.
        bones[3]->getXRotControl()->setKey(0, 5.0f);
        bones[4]->getYPosControl()->lock(true);
        bones[5]->getZRotControl()->setValue(0, -12.5f);
    }

    QList<NodeSnapshot> all() const
    {
        QList<NodeSnapshot> out;
        for (const DzBone *b : bones)
            out.append(snapshot(b));
        return out;
    }

    // Changes a value, a flag, a key, the nudge step, the limits, the origin and the rotation
    // order on every bone.
    void changeEverything()
    {
        for (int i = 0; i < bones.size(); ++i) {
            DzBone *b = bones[i];
            b->getXRotControl()->setValue(0, float(i) + 0.5f);
            b->getYPosControl()->lock(!b->getYPosControl()->isLocked());
            b->getZRotControl()->setIsClamped(true);
            b->getXPosControl()->setKey(320, float(i));
            b->getYRotControl()->setNudgeStep(0.25f);
            b->getZPosControl()->setMinMax(-1, 1);
            b->setOrigin(DzVec3(float(i), 1, 2), true);
            b->setRotationOrder(DzRotationOrder::ZXY);
            b->setWSRot(0, DzQuat(DzVec3(0, 1, 0), 0.3));
        }
    }

    DzSkeleton *figure = nullptr;
    QList<DzBone *> bones;
};

TEST_F(UndoTest, UndoRestoresEveryValueAndFlagAndRedoMakesThemAgain)
{
    const QList<NodeSnapshot> before = all();
    {
        DzUndoStackHold hold;
        changeEverything();
        hold.accept("tarnwick_stack");
    }
    const QList<NodeSnapshot> after = all();
    ASSERT_NE(after, before);
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getStepName(0), "tarnwick_stack");

    EXPECT_TRUE(dzUndoStack->undo());
    EXPECT_EQ(all(), before);
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
    EXPECT_FALSE(dzUndoStack->undo());

    EXPECT_TRUE(dzUndoStack->redo());
    EXPECT_EQ(all(), after);
    EXPECT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getNumRedoSteps(), 0);
}

TEST_F(UndoTest, AHoldDestroyedWithoutAcceptReverts)
{
    const QList<NodeSnapshot> before = all();
    {
        DzUndoStackHold hold;
        changeEverything();
    }
    EXPECT_EQ(all(), before);
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);

    DzUndoStackHold hold;
    changeEverything();
    hold.cancel();
    EXPECT_EQ(all(), before);
    hold.accept("too late");
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
}

TEST_F(UndoTest, NestedHoldsMakeOneStepAndCancelOnlyTheirOwnChanges)
{
    DzFloatProperty *a = bones[0]->getXRotControl(), *b = bones[1]->getXRotControl(), *c = bones[2]->getXRotControl();
    {
        DzUndoStackHold outer;
        a->setValue(0, 1.0f);
        {
            DzUndoStackHold inner;
            b->setValue(0, 2.0f);
            inner.accept("inner");
        }
        {
            DzUndoStackHold cancelled;
            c->setValue(0, 3.0f);
        }
        EXPECT_EQ(c->getValue(0), 0.0f);
        EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
        outer.accept("outer");
    }
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getStepName(0), "outer");
    dzUndoStack->undo();
    EXPECT_EQ(a->getValue(0), 0.0f);
    EXPECT_EQ(b->getValue(0), 0.0f);
    // Reverting the cancelled hold recorded nothing into the outer one: undo does not bring 3 back.
    EXPECT_EQ(c->getValue(0), 0.0f);

    // An outer hold that reverts takes the accepted inner changes with it.
    {
        DzUndoStackHold outer;
        DzUndoStackHold inner;
        b->setValue(0, 2.0f);
        inner.accept("inner");
    }
    EXPECT_EQ(b->getValue(0), 0.0f);
}

// A hold left open when its outer hold closes ends with it; once gone it must not touch the
// holds opened after it, even at the same depth.
TEST_F(UndoTest, AHoldEndedWithItsOuterHoldStaysEnded)
{
    DzFloatProperty *a = bones[0]->getXRotControl(), *b = bones[1]->getXRotControl();
    auto outer = std::make_unique<DzUndoStackHold>();
    auto strayInner = std::make_unique<DzUndoStackHold>();
    a->setValue(0, 1.0f);
    outer->accept("outer");
    outer.reset();
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    {
        DzUndoStackHold next;
        DzUndoStackHold nextInner;
        b->setValue(0, 2.0f);
        strayInner.reset();  // ended long ago: reverts nothing, closes nothing
        EXPECT_EQ(b->getValue(0), 2.0f);
        EXPECT_TRUE(dzUndoStack->isRecording());
        nextInner.accept("inner");
        next.accept("next");
    }
    EXPECT_EQ(a->getValue(0), 1.0f);
    ASSERT_EQ(dzUndoStack->getNumSteps(), 2);
    dzUndoStack->undo();
    EXPECT_EQ(b->getValue(0), 0.0f);
    EXPECT_EQ(a->getValue(0), 1.0f);
}

TEST_F(UndoTest, NothingIsRecordedWhileLockedOrOutsideHolds)
{
    DzFloatProperty *p = bones[0]->getXRotControl();
    p->setValue(0, 1.0f);  // outside any hold
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);

    dzUndoStack->lock();
    dzUndoStack->lock();
    dzUndoStack->unlock();
    EXPECT_TRUE(dzUndoStack->isLocked());
    {
        DzUndoStackHold hold;
        EXPECT_FALSE(dzUndoStack->isRecording());
        p->setValue(0, 2.0f);
    }
    EXPECT_EQ(p->getValue(0), 2.0f);  // nothing recorded, so nothing to revert
    {
        DzUndoStackHold hold;
        p->setValue(0, 3.0f);
        hold.accept("locked");
    }
    dzUndoStack->unlock();
    EXPECT_FALSE(dzUndoStack->isLocked());
    dzUndoStack->unlock();  // one too many does no harm
    EXPECT_FALSE(dzUndoStack->isLocked());
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    dzUndoStack->undo();
    EXPECT_EQ(p->getValue(0), 3.0f);
}

TEST_F(UndoTest, AnAcceptedHoldWithoutChangesStillMakesAStep)
{
    {
        DzUndoStackHold hold;
        hold.accept("tarnwick_stack");
    }
    EXPECT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_TRUE(dzUndoStack->undo());
}

TEST_F(UndoTest, UndoSkipsObjectsDeletedSinceAndRecordsNothingItself)
{
    DzFloatProperty *kept = bones[0]->getXRotControl();
    {
        DzUndoStackHold hold;
        kept->setValue(0, 4.0f);
        bones[10]->getXRotControl()->setValue(0, 9.0f);
        bones[10]->setOrigin(DzVec3(1, 1, 1));
        hold.accept("tarnwick_stack");
    }
    delete bones[10];  // and its descendants
    bones.erase(bones.begin() + 10, bones.end());
    EXPECT_TRUE(dzUndoStack->undo());
    EXPECT_EQ(kept->getValue(0), 0.0f);
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
    EXPECT_EQ(dzUndoStack->getNumRedoSteps(), 1);
}

TEST_F(UndoTest, UndoIsRefusedWhileAHoldIsOpenAndANewStepClearsRedo)
{
    {
        DzUndoStackHold hold;
        bones[0]->getXRotControl()->setValue(0, 1.0f);
        hold.accept("first");
    }
    {
        DzUndoStackHold hold;
        EXPECT_FALSE(dzUndoStack->undo());
        hold.accept("second");
    }
    dzUndoStack->undo();
    EXPECT_EQ(dzUndoStack->getNumRedoSteps(), 1);
    {
        DzUndoStackHold hold;
        hold.accept("third");
    }
    EXPECT_EQ(dzUndoStack->getNumRedoSteps(), 0);
    EXPECT_EQ(dzUndoStack->getStepName(1), "third");
    EXPECT_EQ(dzUndoStack->getStepName(2), "");
}

TEST_F(UndoTest, OnlyTheNewestStepsAreKept)
{
    dzUndoStack->setMaxSteps(3);
    for (int i = 0; i < 5; ++i) {
        DzUndoStackHold hold;
        bones[0]->getXRotControl()->setValue(0, float(i + 1));
        hold.accept(QString("step %1").arg(i));
    }
    ASSERT_EQ(dzUndoStack->getNumSteps(), 3);
    EXPECT_EQ(dzUndoStack->getStepName(0), "step 2");
    while (dzUndoStack->undo()) {
    }
    EXPECT_EQ(bones[0]->getXRotControl()->getValue(0), 2.0f);  // as the oldest kept step found it
    dzUndoStack->setMaxSteps(0);
    EXPECT_EQ(dzUndoStack->getMaxSteps(), 1);
}

// A command that gives up half-way (an early return, a cancelled dialog) ends its hold with it:
// what it changed is reverted, no hold stays open, and the next command makes its own step.
TEST_F(UndoTest, ACommandThatGivesUpLeavesNoHoldOpen)
{
    DzFloatProperty *p = bones[0]->getXRotControl();
    auto command = [&](bool giveUp) {
        DzUndoStackHold hold;
        p->setValue(0, 7.0f);
        if (giveUp)
            return;
        hold.accept("tarnwick_stack");
    };
    command(true);
    EXPECT_EQ(p->getValue(0), 0.0f);
    EXPECT_EQ(dzUndoStack->getOpenHoldCount(), 0);
    EXPECT_FALSE(dzUndoStack->isRecording());
    EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
    command(false);
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_TRUE(dzUndoStack->undo());
    EXPECT_EQ(p->getValue(0), 0.0f);
}

// A tool whose work opens steps of its own (an applied pose accepted, another undone at once):
// the accepted one joins the tool's step, the cancelled one leaves nothing, and undo and redo of
// the tool's one step give back every state exactly.
TEST_F(UndoTest, ANestedStepInsideAToolJoinsItsParent)
{
    const QList<NodeSnapshot> before = all();
    {
        DzUndoStackHold tool;
        bones[1]->getXRotControl()->setValue(0, 1.0f);
        {
            DzUndoStackHold undoneAtOnce;
            changeEverything();
            undoneAtOnce.cancel();
        }
        EXPECT_EQ(all()[2], before[2]);
        {
            DzUndoStackHold applied;
            bones[2]->getYRotControl()->setValue(0, 2.0f);
            bones[2]->setOrigin(DzVec3(1, 2, 3), true);
            applied.accept("tarnwick_stack");
        }
        EXPECT_EQ(dzUndoStack->getNumSteps(), 0);
        EXPECT_EQ(dzUndoStack->getOpenHoldCount(), 1);
        tool.accept("tarnwick_stack");
    }
    const QList<NodeSnapshot> after = all();
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    ASSERT_TRUE(dzUndoStack->undo());
    EXPECT_EQ(all(), before);
    ASSERT_TRUE(dzUndoStack->redo());
    EXPECT_EQ(all(), after);
}

// Ending the holds left open beyond a depth: innermost first, each reverting its own changes,
// the outer ones still recording.
TEST_F(UndoTest, HoldsLeftOpenBeyondADepthAreCancelled)
{
    DzFloatProperty *a = bones[0]->getXRotControl(), *b = bones[1]->getXRotControl();
    DzUndoStackHold outer;
    a->setValue(0, 1.0f);
    auto stray = std::make_unique<DzUndoStackHold>();
    b->setValue(0, 2.0f);
    auto strayInner = std::make_unique<DzUndoStackHold>();
    b->setValue(0, 3.0f);
    dzUndoStack->cancelHoldsBeyond(5);  // fewer open: nothing happens
    EXPECT_EQ(dzUndoStack->getOpenHoldCount(), 3);
    dzUndoStack->cancelHoldsBeyond(1);
    EXPECT_EQ(dzUndoStack->getOpenHoldCount(), 1);
    EXPECT_EQ(b->getValue(0), 0.0f);
    EXPECT_EQ(a->getValue(0), 1.0f);
    EXPECT_TRUE(dzUndoStack->isRecording());
    strayInner.reset();
    stray.reset();
    outer.accept("outer");
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    dzUndoStack->undo();
    EXPECT_EQ(a->getValue(0), 0.0f);
    DzUndoStackHold again;
    dzUndoStack->cancelHoldsBeyond(-1);
    EXPECT_EQ(dzUndoStack->getOpenHoldCount(), 0);
}

} // namespace

// The studio's scene outline and viewport against a real scene.
#include "common/testapp.h"

#include <sceneoutlinepane.h>
#include <viewport.h>

#include <dzapp.h>
#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzfigurefactory.h>
#include <dznode.h>
#include <dzscene.h>
#include <dzskeleton.h>
#include <dzundostack.h>

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Gives each test a cleared scene holding two figures. A failed assertion in SetUp skips the test
// body, yet TearDown still runs and empties the scene before the app goes.
class StudioPartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        dzInitCore();
        dzScene->clear();
        app = std::make_unique<DzApp>();
        female = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
        male = DzFigureFactory::createFigure(QStringLiteral("Genesis8Male"));
        ASSERT_NE(female, nullptr);
        ASSERT_NE(male, nullptr);
        // Sets the figures 80 apart along X, so that a joint of one is not drawn over the same
        // joint of the other when the viewport test picks by position.
        male->getXPosControl()->setValue(0, 80.0f);
        dzScene->addNode(female);
        dzScene->addNode(male);
    }
    void TearDown() override
    {
        dzScene->clear();
        app.reset();
    }
    std::unique_ptr<DzApp> app;
    DzSkeleton *female = nullptr, *male = nullptr;
};

// visualItemRect is in the coordinates of the tree's viewport, so the clicks go to that widget and
// not to the tree. A plain click must leave one node selected; a Ctrl click must add its node and
// make it the primary selection.
TEST_F(StudioPartsTest, OutlineClickSelectsAndCtrlClickAdds)
{
    SceneOutlinePane outline;
    outline.resize(300, 600);
    outline.show();
    QTreeWidget *tree = outline.tree();
    QTreeWidgetItem *f = outline.itemFor(female), *m = outline.itemFor(male);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(outline.itemFor(female->findBone(QStringLiteral("hip"))), nullptr);

    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(f).center());
    EXPECT_EQ(dzScene->getPrimarySelection(), female);
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, tree->visualItemRect(m).center());
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 2);
    EXPECT_EQ(dzScene->getPrimarySelection(), male);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(f).center());
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 1);
    EXPECT_FALSE(male->isSelected());
}

// Drives the scene and reads the outline, the reverse of the click test. The outline exists before
// the selection changes, so it has to follow the change rather than read it when built.
TEST_F(StudioPartsTest, OutlineFollowsTheScenesSelectionAndNodes)
{
    SceneOutlinePane outline;
    DzNode *hip = male->findBone(QStringLiteral("hip"));
    dzScene->setPrimarySelection(hip);
    ASSERT_NE(outline.itemFor(hip), nullptr);
    EXPECT_TRUE(outline.itemFor(hip)->isSelected());
    EXPECT_FALSE(outline.itemFor(female)->isSelected());
    // A node added later shows after the deferred rebuild.
    DzNode *box = DzFigureFactory::create(QStringLiteral("Box"));
    dzScene->addNode(box);
    QCoreApplication::processEvents();
    EXPECT_NE(outline.itemFor(box), nullptr);
    // No events are processed between removal and check, so the item must be gone at once, unlike
    // an added node's.
    dzScene->removeNode(box);
    EXPECT_EQ(outline.itemFor(box), nullptr);
}

TEST_F(StudioPartsTest, ViewportPicksTheJointUnderThePointer)
{
    Viewport view;
    view.resize(800, 600);
    view.frameScene();
    DzNode *hand = female->findBone(QStringLiteral("lHand"));
    ASSERT_NE(hand, nullptr);
    // Projecting the hand's world position gives the pixel to pick at, so the test is not tied to
    // one camera placement. toPoint rounds, so the pick has to bear up to half a pixel of error on
    // each axis.
    const QPointF at = view.camera().project(hand->getWSPos(), view.size());
    EXPECT_EQ(view.nodeAt(at.toPoint()), hand);
    EXPECT_EQ(view.nodeAt(QPoint(2, 2)), nullptr);

    view.show();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    EXPECT_EQ(dzScene->getPrimarySelection(), hand);
    const DzNode *maleHip = male->findBone(QStringLiteral("hip"));
    QTest::mouseClick(&view, Qt::LeftButton, Qt::ControlModifier,
                      view.camera().project(maleHip->getWSPos(), view.size()).toPoint());
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 2);
}

TEST_F(StudioPartsTest, ViewportFramesEveryNode)
{
    Viewport view;
    view.resize(800, 600);
    // The size is set first, since the fit must be for the same 800 x 600 that project is given
    // below.
    view.frameScene();
    for (DzSkeleton *figure : {female, male})
        for (int i = 0; i < figure->getNumBones(); ++i) {
            const QPointF p = view.camera().project(figure->getBone(i)->getWSPos(), view.size());
            EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(p)) << qPrintable(figure->getBone(i)->getName());
        }
}

// After every undoable change the viewport frames the selected figure again, between its text
// lines, from the direction the user looks: a headstand's feet, up where the head was, stay in the
// picture, and so does a figure walked off to the side.
TEST_F(StudioPartsTest, ViewportFramesTheSelectedFigureAfterEachChangeKeepingItsDirection)
{
    Viewport view;
    view.resize(600, 340);  // the viewport of a 1280 x 720 studio
    view.frameScene();
    // Turns the camera off the direction frameScene chose, so that a reframe which falls back to
    // that direction fails the yaw and pitch checks.
    view.camera().orbit(30.0, 20.0);
    const double yaw = view.camera().yawDeg, pitch = view.camera().pitchDeg;
    dzScene->setPrimarySelection(female->findBone(QStringLiteral("lHand")));
    // The changes add up: the walk starts from the headstand, and the arm is raised with the hip
    // still at 180 and the figure at X = 300.
    const struct { const char *name; std::function<DzFloatProperty *()> control; float value; } changes[] = {
        {"a headstand", [this] { return female->findBone(QStringLiteral("hip"))->getXRotControl(); }, 180.0f},
        {"the figure walked 3 m to the side", [this] { return female->getXPosControl(); }, 300.0f},
        {"an arm raised", [this] { return female->findBone(QStringLiteral("lShldrBend"))->getZRotControl(); }, -80.0f},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.name);
        {
            // The inner block ends the hold before events are processed, so the viewport reacts to
            // a finished change.
            DzUndoStackHold hold;
            c.control()->setValue(0, c.value);
            hold.accept(QStringLiteral("change"));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(view.camera().kind, ViewCamera::Orbit);
        EXPECT_DOUBLE_EQ(view.camera().yawDeg, yaw);
        EXPECT_DOUBLE_EQ(view.camera().pitchDeg, pitch);
        // Every joint inside, clear of the camera's name at the top and the selection's at the
        // bottom; the other figure may leave the picture.
        const QRectF clear(0, 24, 600, 340 - 48);
        // The clear band runs from y = 24 to 316, which leaves 24 pixels at the top and bottom of
        // the 340.
        for (int i = 0; i < female->getNumBones(); ++i) {
            const QPointF p = view.camera().project(female->getBone(i)->getWSPos(), view.size());
            EXPECT_TRUE(clear.contains(p)) << qPrintable(female->getBone(i)->getName()) << " at " << p.x() << ", " << p.y();
        }
    }
    // Undone, the figure is framed where it stood.
    dzUndoStack->undo();
    // One undo takes back the raised arm only; headstand and walk remain, so this still checks a
    // figure well off to the side.
    QCoreApplication::processEvents();
    const QPointF hip = view.camera().project(female->findBone(QStringLiteral("hip"))->getWSPos(), view.size());
    EXPECT_TRUE(QRectF(0, 24, 600, 340 - 48).contains(hip));
}

} // namespace

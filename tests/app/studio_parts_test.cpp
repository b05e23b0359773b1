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

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the outline and the viewport with simulated mouse clicks and checks the selection in the
// scene, then changes the scene and checks the outline. SetUp fills the global dzScene with two
// figures standing side by side. The widgets are locals of each test, so they are gone before
// TearDown clears the scene they show.
class StudioPartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        dzInitCore();
        // The scene is global, so nodes left over from other tests are removed before the figures
        // go in.
        dzScene->clear();
        app = std::make_unique<DzApp>();
        female = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
        male = DzFigureFactory::createFigure(QStringLiteral("Genesis8Male"));
        ASSERT_NE(female, nullptr);
        ASSERT_NE(male, nullptr);
        // Moves the male 80 units along X. Standing in the same place, the two figures would have
        // joints on top of each other and a click could hit either.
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

TEST_F(StudioPartsTest, OutlineClickSelectsAndCtrlClickAdds)
{
    SceneOutlinePane outline;
    outline.resize(300, 600);
    // Sized and shown so that the tree lays out its rows; visualItemRect gives no usable rectangle
    // for an item that is not visible.
    outline.show();
    QTreeWidget *tree = outline.tree();
    QTreeWidgetItem *f = outline.itemFor(female), *m = outline.itemFor(male);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(outline.itemFor(female->findBone(QStringLiteral("hip"))), nullptr);

    // The click goes to the tree's inner viewport, which receives the mouse events and whose
    // coordinates visualItemRect uses.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(f).center());
    EXPECT_EQ(dzScene->getPrimarySelection(), female);
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, tree->visualItemRect(m).center());
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 2);
    // The node added last becomes the primary selection, while the first one stays selected.
    EXPECT_EQ(dzScene->getPrimarySelection(), male);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(f).center());
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 1);
    EXPECT_FALSE(male->isSelected());
}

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
    // The rebuild waits in the event queue, so one pass is needed before the new node has an item.
    QCoreApplication::processEvents();
    EXPECT_NE(outline.itemFor(box), nullptr);
    dzScene->removeNode(box);
    // No events are processed between the removal and this check: the item has to be gone at once,
    // or it would stand for a node that is no longer in the scene.
    EXPECT_EQ(outline.itemFor(box), nullptr);
}

TEST_F(StudioPartsTest, ViewportPicksTheJointUnderThePointer)
{
    Viewport view;
    view.resize(800, 600);
    // Comes after the resize, because fitting the scene depends on the size of the view.
    view.frameScene();
    DzNode *hand = female->findBone(QStringLiteral("lHand"));
    ASSERT_NE(hand, nullptr);
    // Takes the expected position from the view's own camera, so the test does not depend on where
    // framing happens to put the hand.
    const QPointF at = view.camera().project(hand->getWSPos(), view.size());
    EXPECT_EQ(view.nodeAt(at.toPoint()), hand);
    // Far from any joint, picking must give null and not the nearest one.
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
    view.frameScene();
    // Both figures are checked, since a frame around the female alone could leave out the male at
    // X 80.
    for (DzSkeleton *figure : {female, male})
        for (int i = 0; i < figure->getNumBones(); ++i) {
            const QPointF p = view.camera().project(figure->getBone(i)->getWSPos(), view.size());
            EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(p)) << qPrintable(figure->getBone(i)->getName());
        }
}

} // namespace

// The scene: its nodes, the selection with a primary node, time and range.
#include "hostfixture.h"

#include <dzbone.h>
#include <dznode.h>
#include <dzskeleton.h>

#include <QPointer>

namespace {

class SceneTest : public HostTest {
protected:
    // Only figure and prop are added to the scene; bone and clothing belong to it through their
    // parents.
    void SetUp() override
    {
        HostTest::SetUp();
        figure = new DzSkeleton("Genesis8Female");
        bone = new DzBone("hip");
        figure->addNodeChild(bone);
        figure->registerBone(bone);
        clothing = new DzSkeleton("FittedBodysuit");
        bone->addNodeChild(clothing);
        prop = new DzNode("Box");
        dzScene->addNode(figure);
        dzScene->addNode(prop);
    }
    DzSkeleton *figure = nullptr, *clothing = nullptr;
    DzBone *bone = nullptr;
    DzNode *prop = nullptr;
};

TEST_F(SceneTest, NodesAreRootsAndNonBoneDescendantsInOrder)
{
    // The bone is not listed, yet findNode below still reaches it. Clothing comes before prop
    // because the figure's subtree is finished before the next root.
    ASSERT_EQ(dzScene->getNumNodes(), 3);
    EXPECT_EQ(dzScene->getNode(0), figure);
    EXPECT_EQ(dzScene->getNode(1), clothing);
    EXPECT_EQ(dzScene->getNode(2), prop);
    EXPECT_EQ(dzScene->getNode(3), nullptr);
    EXPECT_EQ(dzScene->findNode("hip"), bone);
    EXPECT_EQ(dzScene->findNode("nothing"), nullptr);
    auto *later = new DzNode("later");
    // Parenting to a node of the scene is enough to join it, without a call to addNode.
    prop->addNodeChild(later);
    EXPECT_EQ(dzScene->getNumNodes(), 4);
}

TEST_F(SceneTest, TheLastSelectedNodeIsPrimaryAndMayBeABone)
{
    dzScene->setSelected(figure, true);
    dzScene->setSelected(bone, true);
    EXPECT_EQ(dzScene->getPrimarySelection(), bone);
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 2);
    EXPECT_TRUE(figure->isSelected());
    // Selecting a selected node again makes it primary without counting it twice. Deselecting it
    // then hands the primary role back to the bone.
    dzScene->setSelected(figure, true);
    EXPECT_EQ(dzScene->getPrimarySelection(), figure);
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 2);
    dzScene->setSelected(figure, false);
    EXPECT_FALSE(figure->isSelected());
    EXPECT_EQ(dzScene->getPrimarySelection(), bone);
    // Replaces the whole selection, unlike setSelected, which adds to it.
    dzScene->setPrimarySelection(prop);
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 1);
    EXPECT_FALSE(bone->isSelected());
    // Covers the nodes that getNode lists, so the bone stays unselected.
    dzScene->selectAllNodes(true);
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 3);
    EXPECT_FALSE(bone->isSelected());
    dzScene->selectAllNodes(false);
    EXPECT_EQ(dzScene->getPrimarySelection(), nullptr);
}

TEST_F(SceneTest, RemovingANodeDeletesItsTreeAndItsSelection)
{
    // A QPointer becomes null when its object is destroyed, so the deletion can be checked without
    // touching freed memory.
    QPointer<DzNode> watchBone(bone), watchClothing(clothing);
    bone->select(true);
    dzScene->removeNode(figure);
    EXPECT_TRUE(watchBone.isNull());
    EXPECT_TRUE(watchClothing.isNull());
    EXPECT_EQ(dzScene->getNumNodes(), 1);
    EXPECT_EQ(dzScene->getPrimarySelection(), nullptr);

    DzNode outside("outside");
    dzScene->removeNode(&outside);  // not the scene's to delete
    EXPECT_EQ(outside.getName(), "outside");
}

TEST_F(SceneTest, TimeFramesAndRange)
{
    EXPECT_EQ(dzScene->getTimeStep(), 160);
    // Time is frame x step: 12 x 160 = 1920.
    dzScene->setFrame(12);
    EXPECT_EQ(dzScene->getTime(), 1920);
    EXPECT_EQ(dzScene->getFrame(), 12);
    // A step of zero is refused and the old one kept, since frames are found by dividing by it.
    dzScene->setTimeStep(0);
    EXPECT_EQ(dzScene->getTimeStep(), 160);
    // Reversed ends are put in order, and the range includes its end: 4800 is inside, 4801 is not.
    dzScene->setAnimRange(DzTimeRange(4800, 0));
    EXPECT_EQ(dzScene->getAnimRange(), DzTimeRange(0, 4800));
    EXPECT_TRUE(dzScene->getAnimRange().isIncluded(4800));
    EXPECT_FALSE(dzScene->getAnimRange().isIncluded(4801));
}

TEST_F(SceneTest, ChangeCountMovesOnEveryChange)
{
    quint64 last = dzScene->changeCount();
    // Each call also takes the current count as the new base, so every check covers only what
    // happened since the one before.
    const auto moved = [&] {
        const bool m = dzScene->changeCount() != last;
        last = dzScene->changeCount();
        return m;
    };
    bone->getXRotControl()->setValue(0, 5.0f);
    EXPECT_TRUE(moved());
    // Writing the value a channel already has is not a change.
    bone->getXRotControl()->setValue(0, 5.0f);
    EXPECT_FALSE(moved());
    bone->getXRotControl()->lock(true);
    EXPECT_TRUE(moved());
    bone->setOrigin(DzVec3(1, 2, 3));
    EXPECT_TRUE(moved());
    bone->setRotationOrder(DzRotationOrder::ZYX);
    EXPECT_TRUE(moved());
    bone->select(true);
    EXPECT_TRUE(moved());
}

} // namespace

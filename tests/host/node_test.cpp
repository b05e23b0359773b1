// Node hierarchy, figures and bones, objects and modifiers, origin and bounding box.
#include "hostfixture.h"

#include <dzbone.h>
#include <dzmodifier.h>
#include <dznode.h>
#include <dzobject.h>
#include <dzskeleton.h>

namespace {

// Reduces nodes to their names in list order, so that one comparison checks both content and
// order.
QStringList names(const QList<DzNode *> &nodes)
{
    QStringList out;
    for (const DzNode *n : nodes)
        out << n->getName();
    return out;
}

// figure
//  ├─ hip
//  │   ├─ pelvis
//  │   │   └─ lThigh
//  │   └─ abdomen
//  │       └─ suit (a fitted figure) ── suitHip
//  └─ prop
class NodeTest : public HostTest {
protected:
    // The tree is finished before the scene gets its root. The suit's bone is also named "hip", so
    // a lookup by name that strayed into the wrong figure would return the wrong pointer.
    void SetUp() override
    {
        HostTest::SetUp();
        figure = new DzSkeleton("figure");
        hip = bone("hip", figure);
        auto *pelvis = bone("pelvis", hip);
        bone("lThigh", pelvis);
        abdomen = bone("abdomen", hip);
        suit = new DzSkeleton("suit");
        abdomen->addNodeChild(suit);
        suitHip = new DzBone("hip");
        suit->addNodeChild(suitHip);
        // Registered by hand because bone() registers with the outer figure, not with the suit.
        suit->registerBone(suitHip);
        suit->setFollowTarget(figure);
        prop = new DzNode("prop");
        figure->addNodeChild(prop);
        dzScene->addNode(figure);
    }
    // Needs figure to be set already: whatever the parent, the new bone is registered with that
    // figure.
    DzBone *bone(const char *name, DzNode *parent)
    {
        auto *b = new DzBone(name);
        parent->addNodeChild(b);
        figure->registerBone(b);
        return b;
    }
    DzSkeleton *figure = nullptr, *suit = nullptr;
    DzBone *hip = nullptr, *abdomen = nullptr, *suitHip = nullptr;
    DzNode *prop = nullptr;
};

TEST_F(NodeTest, DescendantsComeParentsFirst)
{
    EXPECT_EQ(names(figure->getNodeChildren(false)), QStringList({"hip", "prop"}));
    // Each subtree is finished before the next sibling starts. The walk also enters the fitted
    // suit, so the second "hip" is suitHip.
    EXPECT_EQ(names(figure->getNodeChildren(true)),
              QStringList({"hip", "pelvis", "lThigh", "abdomen", "suit", "hip", "prop"}));
    EXPECT_TRUE(figure->isRootNode());
    EXPECT_FALSE(hip->isRootNode());
    EXPECT_EQ(figure->getNodeChild(1), prop);
    EXPECT_EQ(figure->getNodeChild(2), nullptr);
}

TEST_F(NodeTest, BonesKnowTheirFigureAndFiguresFindOnlyTheirOwnBones)
{
    EXPECT_EQ(hip->getSkeleton(), figure);
    EXPECT_EQ(figure->getSkeleton(), figure);
    EXPECT_EQ(suitHip->getSkeleton(), suit);
    // Hanging directly below a figure is not enough: a plain node reports no skeleton.
    EXPECT_EQ(prop->getSkeleton(), nullptr);
    EXPECT_EQ(figure->findBone("hip"), hip);
    EXPECT_EQ(suit->findBone("hip"), suitHip);
    EXPECT_EQ(figure->findBone("Hip"), nullptr);
    // hip, pelvis, lThigh and abdomen; the suit's own hip is not counted, although it lies below
    // this figure.
    EXPECT_EQ(figure->getNumBones(), 4);
    EXPECT_TRUE(hip->inherits("DzBone"));
    EXPECT_TRUE(figure->inherits("DzSkeleton"));
    EXPECT_FALSE(prop->inherits("DzBone"));
}

TEST_F(NodeTest, AnUnregisteredBoneBelongsToTheNearestFigureAbove)
{
    // Never registered, so its figure has to come from the parents: suitHip, then suit, where the
    // search ends before it reaches the outer figure.
    auto *loose = new DzBone("loose");
    suitHip->addNodeChild(loose);
    EXPECT_EQ(loose->getSkeleton(), suit);
}

TEST_F(NodeTest, DeletingABoneTakesItOutOfItsFigure)
{
    // Deleting a bone must also drop its registration, or findBone would return a dangling
    // pointer. Of the four bones, hip, pelvis and lThigh remain.
    delete abdomen;
    EXPECT_EQ(figure->findBone("abdomen"), nullptr);
    EXPECT_EQ(figure->getNumBones(), 3);
    EXPECT_EQ(names(hip->getNodeChildren(false)), QStringList({"pelvis"}));
}

TEST_F(NodeTest, ReparentingRefusesLoopsAndKeepsUnparentedNodesInTheScene)
{
    // lThigh lies below hip through pelvis, so this would close a loop; the call changes nothing
    // and hip stays under figure.
    hip->setNodeParent(figure->findBone("lThigh"));
    EXPECT_EQ(hip->getNodeParent(), figure);
    const int before = dzScene->getNumNodes();
    // A null parent makes the node a root but does not remove it from the scene, so the node count
    // stays the same.
    prop->setNodeParent(nullptr);
    EXPECT_TRUE(prop->isRootNode());
    EXPECT_TRUE(dzScene->contains(prop));
    EXPECT_EQ(dzScene->getNumNodes(), before);
    prop->setNodeParent(abdomen);
    EXPECT_EQ(prop->getNodeParent(), abdomen);
}

TEST_F(NodeTest, PropertiesByNameAndIndex)
{
    // Three rotations, three translations, three axis scales and the general scale. Valid indices
    // are 0 to 9, so -1 and 10 both give null.
    EXPECT_EQ(hip->getNumProperties(), 10);
    EXPECT_EQ(hip->findProperty("XRotate"), hip->getXRotControl());
    EXPECT_EQ(hip->findProperty("ZTranslate"), hip->getZPosControl());
    EXPECT_EQ(hip->findProperty("Scale"), hip->getScaleControl());
    EXPECT_EQ(hip->findProperty("xrotate"), nullptr);
    EXPECT_EQ(hip->getProperty(-1), nullptr);
    EXPECT_EQ(hip->getProperty(10), nullptr);
    auto *control = new DzFloatProperty("pCTRLHipBend");
    figure->addProperty(control);
    // An added property goes to the end, which leaves the indices of the transform channels as
    // they were.
    EXPECT_EQ(figure->getProperty(figure->getNumProperties() - 1), control);
    EXPECT_EQ(control->getOwner(), figure);
    // Deleting the property directly also takes it off its owner's list, bringing the count back
    // to ten.
    delete control;
    EXPECT_EQ(figure->findProperty("pCTRLHipBend"), nullptr);
    EXPECT_EQ(figure->getNumProperties(), 10);
}

TEST_F(NodeTest, ObjectModifiersByIndexAndName)
{
    auto *object = new DzObject;
    auto *morph = new DzMorph("facs_jawOpen");
    object->addModifier(new DzModifier("smooth"));
    object->addModifier(morph);
    figure->setObject(object);
    ASSERT_EQ(figure->getObject(), object);
    EXPECT_EQ(object->getNumModifiers(), 2);
    EXPECT_EQ(object->getModifier(1), morph);
    EXPECT_EQ(object->getModifier(2), nullptr);
    EXPECT_EQ(object->findModifier("facs_jawOpen"), morph);
    EXPECT_TRUE(object->getModifier(1)->inherits("DzMorph"));
    EXPECT_FALSE(object->getModifier(0)->inherits("DzMorph"));
    // As with properties, deleting a modifier removes it from the object that holds it.
    delete morph;
    EXPECT_EQ(object->getNumModifiers(), 1);
    EXPECT_EQ(object->findModifier("facs_jawOpen"), nullptr);
}

TEST_F(NodeTest, OriginMovesWithOrWithoutTheChildren)
{
    const DzVec3 pelvisOrigin = figure->findBone("pelvis")->getOrigin();
    // With true only hip's origin moves. With false, below, the children shift by the same
    // difference: from 5 to 7 adds 2 to pelvis's y.
    hip->setOrigin(DzVec3(0, 5, 0), true);
    EXPECT_EQ(hip->getOrigin(), DzVec3(0, 5, 0));
    EXPECT_EQ(figure->findBone("pelvis")->getOrigin(), pelvisOrigin);
    hip->setOrigin(DzVec3(0, 7, 0), false);
    EXPECT_EQ(figure->findBone("pelvis")->getOrigin(), pelvisOrigin + DzVec3(0, 2, 0));
    // Passing true reads the default origin. setOrigin has brought it to 7 as well, while
    // setDefaultOrigin changes it alone and leaves the current origin at 7.
    EXPECT_EQ(hip->getOrigin(true), DzVec3(0, 7, 0));
    hip->setDefaultOrigin(DzVec3(0, 1, 0));
    EXPECT_EQ(hip->getOrigin(true), DzVec3(0, 1, 0));
    EXPECT_EQ(hip->getOrigin(), DzVec3(0, 7, 0));
}

TEST_F(NodeTest, LocalBoundingBoxIsRelativeToTheCentrePoint)
{
    EXPECT_TRUE(prop->getLocalBoundingBox().isEmpty());
    auto *object = new DzObject;
    object->setGeometryBox(DzBox3(DzVec3(0, 0, 0), DzVec3(2, 4, 2)));
    prop->setObject(object);
    EXPECT_EQ(prop->getLocalBoundingBox().getCenter(), DzVec3(1, 2, 1));
    // The box is measured from the origin: with x at 1, the x range 0 to 2 becomes -1 to 1.
    prop->setOrigin(DzVec3(1, 0, 0), true);
    EXPECT_EQ(prop->getLocalBoundingBox().getMin(), DzVec3(-1, 0, 0));
    // The node's own scale and rotation must not enter the local box: its maximum stays (1, 4, 2)
    // instead of being tripled or turned.
    prop->getScaleControl()->setValue(0, 3.0f);
    prop->getYRotControl()->setValue(0, 45.0f);
    EXPECT_EQ(prop->getLocalBoundingBox().getMax(), DzVec3(1, 4, 2));
}

TEST_F(NodeTest, SelectionFlagFollowsTheScene)
{
    hip->select(true);
    EXPECT_TRUE(hip->isSelected());
    EXPECT_EQ(dzScene->getPrimarySelection(), hip);
    // The scene must let go of a deleted node, or the primary selection would point to freed
    // memory.
    delete hip;
    EXPECT_EQ(dzScene->getPrimarySelection(), nullptr);
    EXPECT_EQ(dzScene->getNumSelectedNodes(), 0);
}

} // namespace

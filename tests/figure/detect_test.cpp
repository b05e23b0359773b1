// Resolving the selection to a recognised figure, the current figure kind and bone access.

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "figure/figurestate.h"

#include <gtest/gtest.h>

#include <dzbone.h>
#include <dzfigurefactory.h>
#include <dzscene.h>
#include <dzskeleton.h>

using namespace tarnwick;

namespace {

// The current figure kind and the scene are shared by the whole process, so each test starts with
// an empty scene and the kind set to Genesis8. A test that expects Genesis81 therefore shows that
// detection wrote it.
class DetectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dzInitCore();
        buildFigureTables();
        dzScene->clear();
        // Detection leaves the kind alone when it refuses a figure, so a value from an earlier
        // test would stay without this reset.
        figureState().currentFigureKind = FigureKind::Genesis8;
    }
    void TearDown() override { dzScene->clear(); }

    // A figure node with the given bones directly under it, not yet in the scene.
    static DzSkeleton *makeFigure(const QString &name, const QStringList &bones = {"hip", "lHand"})
    {
        auto *figure = new DzSkeleton(name);
        for (const QString &boneName : bones) {
            auto *bone = new DzBone(boneName);
            // The link to the skeleton is separate from being its child. It is set here so that
            // figureOf can lead from a bone to its figure.
            bone->setSkeleton(figure);
            figure->addNodeChild(bone);
            figure->registerBone(bone);
        }
        return figure;
    }
    // Adds the figure at the top level of the scene, which is what selectedFigure() accepts; tests
    // that need a parented figure call makeFigure and place it themselves.
    static DzSkeleton *addFigure(const QString &name)
    {
        DzSkeleton *figure = makeFigure(name);
        dzScene->addNode(figure);
        return figure;
    }
};

} // namespace

// Selecting a bone must lead to the whole figure, and asking for the selected figure also updates
// the current kind, here from Genesis8 to Genesis81.
TEST_F(DetectTest, SelectedBoneYieldsItsFigureAndSetsTheKind)
{
    DzSkeleton *figure = addFigure("Genesis8_1Male");
    dzScene->setPrimarySelection(figure->findBone("lHand"));
    EXPECT_EQ(selectedFigure(), figure);
    EXPECT_EQ(currentFigureKind(), FigureKind::Genesis81);
}

TEST_F(DetectTest, SelectedFigureNodeYieldsItself)
{
    DzSkeleton *figure = addFigure("Genesis8Female");
    dzScene->setPrimarySelection(figure);
    EXPECT_EQ(selectedFigure(), figure);
    EXPECT_EQ(currentFigureKind(), FigureKind::Genesis8);
}

// figureOf only resolves a node to its figure, while selectedFigure also refuses one that hangs
// under another node. The name here is a recognised one, so the parent alone causes the refusal.
TEST_F(DetectTest, FigureParentedUnderAPropIsRefused)
{
    auto *prop = new DzNode("Box");
    DzSkeleton *figure = makeFigure("Genesis8Female");
    prop->addNodeChild(figure);
    dzScene->addNode(prop);
    dzScene->setPrimarySelection(figure);
    EXPECT_EQ(figureOf(figure), figure);
    EXPECT_EQ(selectedFigure(), nullptr);
}

// Both figures stand at the top level, so only the name tells them apart. The first selection
// moves the kind to Genesis81, and the refused second one must not put it back to Genesis8.
TEST_F(DetectTest, UnrecognisedFigureLeavesTheKindAlone)
{
    DzSkeleton *g81 = addFigure("Genesis8_1Female");
    DzSkeleton *other = addFigure("Genesis3Female");
    dzScene->setPrimarySelection(g81);
    // An assertion rather than an expectation, because the last check means nothing unless this
    // selection has set the kind.
    ASSERT_EQ(selectedFigure(), g81);
    dzScene->setPrimarySelection(other);
    EXPECT_EQ(selectedFigure(), nullptr);
    EXPECT_EQ(currentFigureKind(), FigureKind::Genesis81);
}

// Names must match in full: a suffix such as "_2" or " 1", another case, or a missing sex each
// make the figure unrecognised.
TEST_F(DetectTest, KindNamesCompareExactly)
{
    const struct { const char *name; bool recognised; FigureKind kind; } cases[] = {
        {"Genesis8Female", true, FigureKind::Genesis8},
        {"Genesis8Male", true, FigureKind::Genesis8},
        {"Genesis8_1Female", true, FigureKind::Genesis81},
        {"Genesis8_1Male", true, FigureKind::Genesis81},
        {"Genesis8Female_2", false, FigureKind::Genesis8},
        {"Genesis8_1Male 1", false, FigureKind::Genesis8},
        {"genesis8female", false, FigureKind::Genesis8},
        {"Genesis8", false, FigureKind::Genesis8},
        {"", false, FigureKind::Genesis8},
    };
    for (const auto &c : cases) {
        // Each row starts from Genesis8, so a refused name that changed the kind would show, and a
        // Genesis81 row cannot pass on what the row before it left.
        figureState().currentFigureKind = FigureKind::Genesis8;
        DzSkeleton figure(QLatin1String(c.name));
        EXPECT_EQ(detectFigureKind(&figure), c.recognised) << c.name;
        EXPECT_EQ(currentFigureKind(), c.kind) << c.name;
    }
    EXPECT_FALSE(detectFigureKind(nullptr));
}

// Null, a plain node and a bone without a skeleton all give no figure, and selecting a prop or
// nothing at all gives none either.
TEST_F(DetectTest, FigureOfNodesThatAreNotFigures)
{
    auto *prop = new DzNode("Box");
    dzScene->addNode(prop);
    DzBone loose("lHand");  // a bone that belongs to no figure
    EXPECT_EQ(figureOf(nullptr), nullptr);
    EXPECT_EQ(figureOf(prop), nullptr);
    EXPECT_EQ(figureOf(&loose), nullptr);
    dzScene->setPrimarySelection(prop);
    EXPECT_EQ(selectedFigure(), nullptr);
    dzScene->setPrimarySelection(nullptr);
    EXPECT_EQ(selectedFigure(), nullptr);
}

// A fitted clothing figure shares the figure's bone names; its bones resolve to the clothing,
// which is parented and therefore refused.
TEST_F(DetectTest, FittedClothingBonesResolveToTheClothing)
{
    // Both skeletons carry the same recognised name and the same bones, so the refusal can only
    // come from the clothing's place under the figure.
    DzSkeleton *figure = addFigure("Genesis8Female");
    DzSkeleton *clothing = makeFigure("Genesis8Female");
    figure->addNodeChild(clothing);
    // The bone is taken from the clothing itself, since the outer figure has a "hip" of its own.
    DzBone *clothingHip = clothing->findBone("hip");
    EXPECT_EQ(figureOf(clothingHip), clothing);
    dzScene->setPrimarySelection(clothingHip);
    EXPECT_EQ(selectedFigure(), nullptr);
}

// The test figure has just two bones, hip at slot 0 and lHand at slot 43. The other slots must
// give null, as must -1 and 170, the first values outside the table, and a null figure.
TEST_F(DetectTest, BoneAtFindsBonesBySlotAndSkipsMissingOnes)
{
    DzSkeleton *figure = addFigure("Genesis8Female");
    EXPECT_EQ(boneAt(figure, 0), figure->findBone("hip"));
    EXPECT_EQ(boneAt(figure, 43), figure->findBone("lHand"));
    int found = 0;
    for (int slot = 0; slot < kBoneSlots; ++slot)
        found += boneAt(figure, slot) ? 1 : 0;
    EXPECT_EQ(found, 2);
    EXPECT_EQ(boneAt(figure, -1), nullptr);
    EXPECT_EQ(boneAt(figure, 170), nullptr);
    EXPECT_EQ(boneAt(nullptr, 0), nullptr);
}

// The factory's figure must have a bone for each of the table's slots, unlike the two-bone figures
// made by the fixture.
TEST_F(DetectTest, BuiltInFigureHasEveryBoneAtItsSlot)
{
    DzSkeleton *figure = DzFigureFactory::createFigure("Genesis8_1Male");
    ASSERT_NE(figure, nullptr);
    dzScene->addNode(figure);
    for (int slot = 0; slot < kBoneSlots; ++slot) {
        DzBone *bone = boneAt(figure, slot);
        // Asserted because the next line reads the bone's name.
        ASSERT_NE(bone, nullptr) << slot;
        EXPECT_EQ(bone->getName(), boneNames().at(slot));
    }
    dzScene->setPrimarySelection(figure->findBone("lHand"));
    EXPECT_EQ(selectedFigure(), figure);
    EXPECT_EQ(currentFigureKind(), FigureKind::Genesis81);
}

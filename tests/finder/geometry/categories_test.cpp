// The browse categories: their orientation tables, templates and parts, and how indexed poses
// score against them.
#include "finder/geometry/bonerotations.h"
#include "finder/geometry/categories.h"
#include "finder/geometry/posesignature.h"
#include "finder/scan/poseidentify.h"

#include "finder/geometry/geometryfixture.h"

#include <random>

namespace {

using namespace tarnwick;

const DzVec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

class CategoriesTest : public GeometryTest {
protected:
    // Every index entry matching the current category, by position.
    std::vector<int> matches() const
    {
        std::vector<int> out;
        for (int i = 0; i < finderState().indexCount; ++i) {
            // A match is a score above zero. Zero, negative scores and kNoSimilarity all count as
            // no match.
            if (poseMatchScore(i) > 0.0f)
                out.push_back(i);
        }
        return out;
    }
    // Selects a category as the tests need it: setCategory fills the templates and the active
    // parts, then the table of headings is built for the hip. Since setCategory overwrites
    // activeParts, a test that wants other parts must change them after this call.
    void enter(int category)
    {
        browseState().lastRequestedCategory = category;
        setCategory(category, m_figure, 0);
        buildOrientationTable(category, m_figure, 0);
    }
    // The world direction from one bone of a side ("l" or "r") to another.
    DzVec3 direction(const char *side, const char *from, const char *to) const
    {
        // The result has length 1, so a single component is the cosine of the angle to that axis:
        // m_z above 0.8 means within about 37 degrees of +Z.
        const QString s = QString::fromLatin1(side);
        return (m_figure->findBone(s + QLatin1String(to))->getWSPos(0)
                - m_figure->findBone(s + QLatin1String(from))->getWSPos(0))
            .normalized();
    }
};

TEST_F(CategoriesTest, OrientationTableTurnsTheBaseAboutTheVertical)
{
    for (int category = kCategoryAllPoses; category <= kCategoryUpsideDown; ++category) {
        buildOrientationTable(category, m_figure, 0);
        const PoseGeometryState &g = poseGeometry();
        const DzQuat base = g.baseOrientations[size_t(category)];
        // The table holds one heading per degree: entry 0 is the base itself and entry 90 the base
        // followed by a quarter turn about the vertical. In a product the left rotation is applied
        // first, so the heading is added in the world and not in the tipped figure's own frame.
        EXPECT_TRUE(g.orientationTable[0].isClose(base, 1e-7)) << category;
        EXPECT_TRUE(g.orientationTable[90].isClose(base * DzQuat(kY, M_PI / 2), 1e-6)) << category;
        for (int k = 0; k < kOrientationTableSize; k += 7) {
            const DzQuat &q = g.orientationTable[size_t(k)];
            // Turning about the vertical must not change how the figure lies, so the sampled
            // headings all stay in the category of their base.
            EXPECT_EQ(orientationCategory(q), orientationCategory(base)) << category << " at " << k;
            // Compared without a tolerance: the stored axes have to be exactly what multVec gives
            // for the same table entry.
            EXPECT_EQ(g.tableAxisY[size_t(k)], q.multVec(kY));
            EXPECT_EQ(g.tableAxisZ[size_t(k)], q.multVec(kZ));
        }
    }
}

TEST_F(CategoriesTest, EachBaseOrientationIsItsOwnCategoryAtAnyHeading)
{
    for (int category = kCategoryStanding; category <= kCategoryUpsideDown; ++category) {
        const DzQuat base = poseGeometry().baseOrientations[size_t(category)];
        EXPECT_EQ(orientationCategory(base), category);
        EXPECT_EQ(orientationCategory(base * DzQuat(kY, rad(137))), category);
    }
}

TEST_F(CategoriesTest, SittingTemplatesPutThighsForwardAndShinsBack)
{
    setCategory(kCategorySitting, m_figure, 0);
    const auto &t = poseGeometry().templates;
    const DzVec3 down(0, -1, 0);  // a leg bone points down in the rest pose
    // As down has length 1, m_z is the cosine of the angle to straight forward; 0.95 allows about
    // 18 degrees.
    for (int thigh : {kPartLeftThigh, kPartRightThigh})
        EXPECT_GT(t[size_t(thigh)].multVec(down).m_z, 0.95) << thigh;  // forward: the figure faces +Z
    for (int shin : {kPartLeftShin, kPartRightShin})
        EXPECT_LT(t[size_t(shin)].multVec(down).m_z, -0.9) << shin;  // back, in the thigh's frame
    // In the world the shin (its rotation followed by the thigh's) hangs down again.
    EXPECT_LT((t[kPartLeftShin] * t[kPartLeftThigh]).multVec(down).m_y, -0.95);
    EXPECT_LT((t[kPartRightShin] * t[kPartRightThigh]).multVec(down).m_y, -0.95);
}

TEST_F(CategoriesTest, OrientationTableOfTheReferenceCategoryFollowsTheFigure)
{
    // Lying on the belly: the figure tipped forward by a quarter turn.
    bone("hip")->setWSRot(0, DzQuat(kX, M_PI / 2));
    ASSERT_EQ(orientationCategory(hipOrientation(m_figure, 0)), kCategoryBellyDown);
    // The reference category has no fixed orientation. Its table starts from the base of whichever
    // category the figure's hip falls in, here belly down.
    buildOrientationTable(kCategorySimilar, m_figure, 0);
    EXPECT_TRUE(poseGeometry().orientationTable[0].isClose(poseGeometry().baseOrientations[kCategoryBellyDown], 1e-7));
}

TEST_F(CategoriesTest, ActivePartsOfEachCategory)
{
    using Parts = std::array<bool, kSimilarityParts>;
    // The slots are part numbers: 0 is the torso, 3 and 4 the thighs, 9 the hip. In a signature
    // the hip comes first and the other parts move up by one, so the left thigh is part 3 but
    // signature slot 4.
    const Parts none{}, thighsAndHip{false, false, false, true, true, false, false, false, false, true},
        torsoAndHip{true, false, false, false, false, false, false, false, false, true},
        hipOnly{false, false, false, false, false, false, false, false, false, true};
    // Indexed by category number. The first one activates no part, so no part of a pose can rule
    // it out there.
    const Parts expected[] = {none, thighsAndHip, thighsAndHip, torsoAndHip, torsoAndHip, hipOnly, hipOnly, hipOnly};
    for (int category = 0; category < kOrientationCategories; ++category) {
        setCategory(category, m_figure, 0);
        EXPECT_EQ(tarnwickSettings().activeParts, expected[category]) << "category " << category;
    }
    // A mix that none of the fixed categories uses, so the equality below cannot come from parts
    // left active by the loop.
    tarnwickSettings().referenceParts = {false, true, false, false, false, false, true, false, false, false};
    setCategory(kCategorySimilar, m_figure, 0);
    EXPECT_EQ(tarnwickSettings().activeParts, tarnwickSettings().referenceParts);
}

TEST_F(CategoriesTest, SittingTemplatesPutTheThighsForwardAndTheShinsBack)
{
    setCategory(kCategorySitting, m_figure, 0);
    const auto &t = poseGeometry().templates;
    const struct {
        const char *bone;
        int templateIndex;
    } posed[] = {{"lShin", 1}, {"rShin", 2}, {"lThighBend", 3}, {"rThighBend", 4}};
    for (const auto &p : posed) {
        // The templates are set as local rotations on the real bones, which checks that their axes
        // and signs suit this figure and not just the arithmetic. The shin is relative to its
        // thigh, so it hangs down only once both are set.
        bone(p.bone)->setLocalRot(0, t[size_t(p.templateIndex)]);
        // Within the bone limits: the figure really takes the template.
        ASSERT_TRUE(bone(p.bone)->getLocalRot(0).isClose(t[size_t(p.templateIndex)], 1e-4)) << p.bone;
    }
    for (const char *side : {"l", "r"}) {
        const DzVec3 thigh = direction(side, "ThighBend", "Shin");
        const DzVec3 shin = direction(side, "Shin", "Foot");
        EXPECT_GT(thigh.m_z, 0.8f) << side << " thigh points forward";
        EXPECT_LT(shin.m_y, -0.8f) << side << " shin hangs down from the knee";
        // A dot product below 0.3 means the two directions are more than about 72 degrees apart.
        EXPECT_LT(shin.dot(thigh), 0.3) << side << " knee bent back by about a right angle";
    }
}

TEST_F(CategoriesTest, ReferenceCategoryTakesTheFiguresPoseAsTemplates)
{
    rotate("lShin", 40, 0, 0);
    rotate("rShldrBend", 0, 0, 35);
    rotate("chestLower", 12, 0, 0);
    setCategory(kCategorySimilar, m_figure, 0);
    const auto signature = poseSignature(m_figure, 0);
    // Template k is signature slot k + 1, because slot 0 is the hip, which is compared with the
    // orientation table instead of a template.
    for (int k = 0; k < kCategoryTemplates; ++k)
        EXPECT_EQ(poseGeometry().templates[size_t(k)], signature[size_t(k + 1)]) << "template " << k;
}

TEST_F(CategoriesTest, AllPosesMatchesEveryEntryWithASignature)
{
    indexFigure();
    rotate("lThighBend", -90, 0, 0);
    rotate("hip", 180, 0, 0);
    indexFigure();
    // Takes the next free entry by hand and raises the count, so that entry 2 is within range and
    // is turned down for its invalid signature alone.
    finderState().entries[size_t(finderState().indexCount++)].signatureValid = false;
    enter(kCategoryAllPoses);
    EXPECT_EQ(matches(), (std::vector<int>{0, 1}));
    // With no active part the score is the full 1, not 0, which would count as no match.
    EXPECT_FLOAT_EQ(poseMatchScore(0), 1.0f);
    EXPECT_EQ(poseMatchScore(2), kNoSimilarity);
    // Positions outside the index, on either side, give kNoSimilarity; the count itself, 3 here,
    // is already one past the last entry.
    EXPECT_EQ(poseMatchScore(-1), kNoSimilarity);
    EXPECT_EQ(poseMatchScore(finderState().indexCount), kNoSimilarity);
}

TEST_F(CategoriesTest, StandingIgnoresHeadingButNotBentThighs)
{
    rotate("hip", 0, 90, 0);
    const int turned = indexFigure();
    rotate("hip", 0, -143, 0);
    const int turnedOtherWay = indexFigure();
    rotate("lThighBend", -90, 0, 0);
    rotate("rThighBend", -90, 0, 0);
    const int thighsBent = indexFigure();
    // The thighs are straightened before the figure is tipped, so the lying entry differs from the
    // standing ones by its hip alone.
    rotate("lThighBend", 0, 0, 0);
    rotate("rThighBend", 0, 0, 0);
    rotate("hip", -90, 0, 0);  // tipped onto its back
    const int lying = indexFigure();
    rotate("hip", 0, 0, 0);
    enter(kCategoryStanding);
    EXPECT_EQ(matches(), (std::vector<int>{turned, turnedOtherWay}));
    EXPECT_LE(poseMatchScore(thighsBent), 0.0f) << "bent thighs are outside the standing tolerance";
    enter(kCategoryBellyUp);
    EXPECT_EQ(matches(), (std::vector<int>{lying}));
}

TEST_F(CategoriesTest, ScoreIsTheMeanOfThePartTerms)
{
    rotate("hip", 0, 30, 0);
    rotate("chestUpper", 20, 0, 0);  // 20 degrees off the belly-up torso template
    const int i = indexFigure();
    // The torso term is worked out separately: signature slot 1 against the identity rotation,
    // which is the belly-up template for the torso.
    const float torso = poseSimilarity(finderState().entries[size_t(i)].signature[1], DzQuat(), kBrowseTolerance);
    ASSERT_GT(torso, 0.0f);
    // Upright only in the table: the hip is too different, whatever else matches.
    enter(kCategoryBellyUp);
    // The misfit of the hip is not averaged away. The torso term is positive and the other parts
    // count in full, yet the score is negative, so one active part outside the tolerance is enough
    // to rule a pose out.
    EXPECT_LT(poseMatchScore(i), 0.0f);
    // With the same parts and an upright table the hip fits exactly at heading 30.
    buildOrientationTable(kCategoryStanding, m_figure, 0);
    EXPECT_NEAR(poseMatchScore(i), (1.0f + torso + 8.0f) / 10.0f, 1e-4);
    // Without the hip the divisor is 9.
    tarnwickSettings().activeParts[kPartHip] = false;
    // An inactive hip drops out of both the sum and the divisor, while the other inactive parts
    // still count as 1. The same torso term of 0.6 would now give 8.6 / 9, about 0.956.
    EXPECT_NEAR(poseMatchScore(i), (torso + 8.0f) / 9.0f, 1e-6);
}

TEST_F(CategoriesTest, SimilarToReferenceUsesTheChosenParts)
{
    rotate("lShin", 80, 0, 0);
    rotate("rForearmBend", 0, 60, 0);
    const int reference = indexFigure();
    rotate("rForearmBend", 0, 0, 0);
    const int otherForearm = indexFigure();
    rotate("lShin", 0, 0, 0);
    const int bothDifferent = indexFigure();
    rotate("lShin", 80, 0, 0);
    rotate("rForearmBend", 0, 60, 0);  // the figure stands in the reference pose
    // Only slot 1, the left shin, is compared at first, so the entry with another forearm still
    // matches.
    tarnwickSettings().referenceParts = {false, true, false, false, false, false, false, false, false, false};
    enter(kCategorySimilar);
    EXPECT_EQ(matches(), (std::vector<int>{reference, otherForearm}));
    EXPECT_LE(poseMatchScore(bothDifferent), 0.0f) << "its left shin differs from the reference's";
    tarnwickSettings().referenceParts[kPartRightForearm] = true;
    // Entering again is needed, because referenceParts takes effect only when setCategory copies
    // it to activeParts.
    enter(kCategorySimilar);
    EXPECT_EQ(matches(), (std::vector<int>{reference}));
    EXPECT_LE(poseMatchScore(otherForearm), 0.0f) << "its right forearm now counts and differs";
}

// The prepared test answers exactly as the score does, also for poses near the tolerance: every
// part bent from its template, and the hip turned from a heading of the table, by up to 90
// degrees about a random axis.
TEST_F(CategoriesTest, ThePreparedTestAnswersAsTheScore)
{
    // The fixed seed repeats the same poses on each run with the same standard library, so a
    // failing pose number can be found again.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(-1.0, 1.0), angle(0.0, rad(90));
    std::uniform_int_distribution<int> heading(0, kOrientationTableSize - 1);
    auto turned = [&](const DzQuat &q) {
        const DzVec3 axis(float(unit(random)), float(unit(random)), float(unit(random)));
        // An axis close to zero length has no usable direction to normalize, so the x axis stands
        // in for it.
        return q * DzQuat(axis.length() > 0.01f ? axis.normalized() : kX, angle(random));
    };
    rotate("lShin", 70, 0, 0);
    rotate("hip", 0, 0, 60);  // the reference category compares with a figure lying on its side
    const struct { const char *name; int category; bool allParts; } cases[] = {
        {"all poses", kCategoryAllPoses, false}, {"sitting", kCategorySitting, false},
        {"standing", kCategoryStanding, false},  {"belly up", kCategoryBellyUp, false},
        {"belly down", kCategoryBellyDown, false}, {"left side", kCategoryLeftSide, false},
        {"right side", kCategoryRightSide, false}, {"upside down", kCategoryUpsideDown, false},
        {"similar, every part", kCategorySimilar, true}, {"standing, every part", kCategoryStanding, true},
    };
    for (const auto &c : cases) {
        tarnwickSettings().referenceParts.fill(true);
        enter(c.category);
        // Must follow enter, which has just set the category's own parts.
        if (c.allParts)
            tarnwickSettings().activeParts.fill(true);
        const PoseGeometryState &g = poseGeometry();
        // Prepared once for the 3000 poses, so it has to come after the category, the table and
        // the active parts are final.
        const CategoryTest test = prepareCategoryTest();
        // Entry 0 is reused for all the poses; a count of 1 and a valid signature are what let
        // poseMatchScore look at it.
        PoseIndexEntry &e = finderState().entries[0];
        finderState().indexCount = 1;
        e.signatureValid = true;
        int passed = 0;
        for (int n = 0; n < 3000; ++n) {
            e.signature[0] = turned(g.orientationTable[size_t(heading(random))]);
            // Even poses keep the exact templates and can fail only by the hip; odd ones have all
            // their parts turned. If all poses were turned, so many parts would rarely fit
            // together and few poses would pass.
            for (int part = 0; part < kCategoryTemplates; ++part)
                e.signature[size_t(part + 1)] = n % 2 ? turned(g.templates[size_t(part)]) : g.templates[size_t(part)];
            const bool expected = poseMatchScore(0) > 0.0f;
            ASSERT_EQ(matchesCategory(test, e.signature), expected) << c.name << ", pose " << n;
            // Adds 1 for a match and 0 otherwise.
            passed += expected;
        }
        // Both answers are common, so the near cases are tested too.
        if (c.category != kCategoryAllPoses) {
            EXPECT_GT(passed, 100) << c.name;
            EXPECT_LT(passed, 2900) << c.name;
        }
    }
}

} // namespace

namespace {

// An index entry whose stored signature holds a value that is not finite in one slot (a damaged
// or hostile index file) matches no category template, is similar to nothing and mirrors nothing.
struct DamagedCase {
    const char *name;
    // A signature slot, not a part number: 0 is the hip, 1 the torso, 4 the left thigh and 9 the
    // right forearm.
    int slot;
    double value;
};

class DamagedSignatureTest : public CategoriesTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSignatureTest, MatchesNoTemplateAndIsNeverSimilar)
{
    const DamagedCase &c = GetParam();
    indexFigure();  // 0: the figure standing
    const int damaged = indexFigure();
    DzQuat &q = finderState().entries[size_t(damaged)].signature[size_t(c.slot)];
    // Only x and z are overwritten, y and w stay real. Comparisons with NaN are false, so a test
    // that rejects what is below a limit would let such a value through, and infinities can turn
    // into NaN in products and differences.
    q.setValue(c.value, q.m_y, c.value, q.m_w);
    // Every category that compares a template, with every part compared.
    tarnwickSettings().referenceParts.fill(true);
    // All poses is left out because it compares no part and so would never look at the damaged
    // slot.
    for (int category = kCategorySitting; category <= kCategorySimilar; ++category) {
        enter(category);
        // Without this a damaged right forearm would go unnoticed in standing, for one, which
        // compares only the thighs and the hip.
        tarnwickSettings().activeParts.fill(true);
        const CategoryTest test = prepareCategoryTest();
        EXPECT_LE(poseMatchScore(damaged), 0.0f) << "category " << category;
        EXPECT_FALSE(matchesCategory(test, finderState().entries[size_t(damaged)].signature)) << "category " << category;
    }
    const DzQuat &good = finderState().entries[0].signature[size_t(c.slot)];
    for (float tolerance : {0.5f, 0.75f, 3.0f}) {
        EXPECT_LT(poseSimilarity(q, good, tolerance), 0.0f) << tolerance;
        EXPECT_LT(poseSimilarity(good, q, tolerance), 0.0f) << tolerance;
        // Even the same damaged rotation on both sides must not count as similar, however wide the
        // tolerance.
        EXPECT_LT(poseSimilarity(q, q, tolerance), 0.0f) << tolerance;
    }
    EXPECT_FALSE(isMirrorPair(damaged, 0));
    EXPECT_FALSE(isMirrorPair(0, damaged));
    EXPECT_FALSE(isMirrorPair(damaged, damaged));
}

// Covers NaN and both infinities, in the hip, which is compared with the table, and in parts
// compared with templates. The names become test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Slots, DamagedSignatureTest,
    ::testing::Values(DamagedCase{"NanHip", 0, std::nan("")}, DamagedCase{"NanTorso", 1, std::nan("")},
                      DamagedCase{"InfiniteLeftThigh", 4, HUGE_VAL}, DamagedCase{"NanRightForearm", 9, std::nan("")},
                      DamagedCase{"MinusInfiniteLeftShin", 2, -HUGE_VAL}),
    [](const ::testing::TestParamInfo<DamagedCase> &info) { return std::string(info.param.name); });

} // namespace

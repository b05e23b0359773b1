// Region rectangles, the hover enlargement and the order in which regions are hit.

#include "pane/layout.h"
#include "pane/regions.h"

#include "panefixture.h"

using namespace tarnwick;

namespace {

struct RectCase {
    const char *name;
    int category;  // -1 main (or the picker with picker), else the browse page
    bool picker;
    int region;
    int W, H;
    QRect expected;
};

// Hand-computed: left trunc(x / 512 x W), top trunc(y / 1024 x H), sizes likewise.
const RectCase kRects[] = {
    {"main_identity", -1, false, Region::SymmetrizePose, 512, 1024, QRect(150, 372, 94, 94)},
    {"main_small", -1, false, Region::SymmetrizePose, 400, 800, QRect(117, 290, 73, 73)},
    {"main_large", -1, false, Region::PluginSettings, 1000, 2000, QRect(761, 1125, 183, 183)},
    {"main_wide_stretches", -1, false, Region::SymmetrizePose, 1024, 512, QRect(300, 186, 188, 47)},
    {"main_odd_size", -1, false, Region::ReferencePose, 333, 777, QRect(19, 204, 61, 71)},
    {"picker_last_cell", -1, true, Region::CategorySimilar, 512, 1024, QRect(356, 544, 112, 112)},
    {"picker_back", -1, true, Region::Back, 400, 1000, QRect(164, 935, 93, 58)},
    {"browse_next_tall", 0, false, Region::ApplyNextPose, 400, 800, QRect(289, 273, 93, 187)},
    {"browse_feet_strip", 0, false, Region::LockFeet, 400, 800, QRect(95, 519, 62, 15)},
    {"browse_rank_filter", 0, false, Region::IncludeCustom, 1000, 2000, QRect(628, 687, 78, 78)},
    {"strip_main", -1, false, Region::InfoStrip, 512, 1024, QRect(25, 730, 462, 180)},
    {"strip_browse", 3, false, Region::InfoStrip, 1000, 2000, QRect(48, 1582, 902, 195)},
    {"header", 3, false, Region::Header, 400, 800, QRect(0, 0, 400, 157)},
    {"hot_spot_hit_size", 8, false, Region::HotSpotTorso + 9, 512, 1024, QRect(246, 474, 24, 24)},
};

class RegionRectTest : public PaneStateTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RegionRectTest, PixelRectangle)
{
    const RectCase &c = GetParam();
    browseState().currentCategory = c.category;
    paneState().pickerShown = c.picker;
    EXPECT_EQ(regionRect(c.region, c.W, c.H), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RegionRectTest, ::testing::ValuesIn(kRects),
                         [](const ::testing::TestParamInfo<RectCase> &info) { return std::string(info.param.name); });

class LayoutTest : public PaneStateTest {};

TEST_F(LayoutTest, RegionsOfOtherPagesAndBlanksHaveNoRectangle)
{
    EXPECT_TRUE(regionRect(Region::CategoryAllPoses, 512, 1024).isNull());  // picker cell on the main page
    EXPECT_TRUE(regionRect(Region::Back, 512, 1024).isNull());
    browseState().currentCategory = 0;
    for (int blank : {203, 204, 209, 221, 222, 5, 105})
        EXPECT_TRUE(regionRect(blank, 512, 1024).isNull()) << blank;
    EXPECT_FALSE(regionRect(Region::HotSpotTorso, 512, 1024).isNull());
}

TEST_F(LayoutTest, HoveredButtonGrowsFivePercentAboutItsCentre)
{
    const QRect plain(150, 372, 94, 94);
    paneState().pointer = QPointF(10, 10);
    EXPECT_EQ(regionRect(Region::SymmetrizePose, 512, 1024), plain);
    paneState().pointer = QPointF(200, 400);
    EXPECT_EQ(regionRect(Region::SymmetrizePose, 512, 1024), QRect(147, 369, 98, 98));
    // The pointer on the far edge pixel still counts as inside.
    paneState().pointer = QPointF(243, 465);
    EXPECT_EQ(regionRect(Region::SymmetrizePose, 512, 1024), QRect(147, 369, 98, 98));
    paneState().pointer = QPointF(244, 465);
    EXPECT_EQ(regionRect(Region::SymmetrizePose, 512, 1024), plain);
}

TEST_F(LayoutTest, CustomPoseRankButtonNeverGrows)
{
    browseState().currentCategory = 0;
    paneState().pointer = QPointF(450, 295);
    tarnwickSettings().currentPoseRank = 1;
    EXPECT_EQ(regionRect(Region::CurrentPoseRank, 512, 1024), enlarged(QRect(410, 255, 80, 80)));
    tarnwickSettings().currentPoseRank = 3;
    EXPECT_EQ(regionRect(Region::CurrentPoseRank, 512, 1024), QRect(410, 255, 80, 80));
}

TEST_F(LayoutTest, PressIsTestedAgainstTheEnlargedRectangle)
{
    // 148 lies in the gap left of Symmetrize Pose (150 to 243) but inside its grown rectangle.
    EXPECT_EQ(regionAt(QPointF(148, 400), 512, 1024), Region::None);
    paneState().pointer = QPointF(200, 400);
    EXPECT_EQ(regionAt(QPointF(148, 400), 512, 1024), 5);
}

TEST_F(LayoutTest, FirstRegionInPressOrderWins)
{
    // Grown while hovered, the feet lock (216, rows 665 to 684) reaches row 664, the lower-body
    // lock's bottom row; a press there goes to the lower-body lock, tested first.
    browseState().currentCategory = 0;
    paneState().pointer = QPointF(160, 675);
    EXPECT_TRUE(rectContains(regionRect(Region::LockFeet, 512, 1024), QPointF(160, 664)));
    EXPECT_EQ(regionAt(QPointF(160, 664), 512, 1024), 215);
}

TEST_F(LayoutTest, HotSpotsAreHitOnlyInTheSimilarCategory)
{
    const QPointF torso(258, 450);
    browseState().currentCategory = 8;
    EXPECT_EQ(regionAt(torso, 512, 1024), Region::HotSpotTorso + 0);
    // The hit square (half-side 12) is larger than the painted one (half-side 10).
    EXPECT_EQ(regionAt(QPointF(258 + 11, 450), 512, 1024), Region::HotSpotTorso + 0);
    EXPECT_EQ(hotSpotRect(0, 512, 1024, false), QRect(248, 440, 20, 20));
    browseState().currentCategory = 7;
    EXPECT_EQ(regionAt(torso, 512, 1024), Region::None);
}

TEST_F(LayoutTest, PageFollowsCategoryAndPickerFlag)
{
    EXPECT_EQ(pageFor(-1, false), PanePage::Main);
    EXPECT_EQ(pageFor(-1, true), PanePage::Picker);
    EXPECT_EQ(pageFor(0, true), PanePage::Browse);
    EXPECT_EQ(pageFor(8, false), PanePage::Browse);
}

TEST_F(LayoutTest, HoverOrderEndsWithTheInformationStrip)
{
    for (PanePage page : {PanePage::Main, PanePage::Picker, PanePage::Browse}) {
        const std::vector<int> order = hoverOrder(page, 8);
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(order.back(), Region::InfoStrip);
    }
    // Browse: hot-spots first, then previous/next, the switches, and the back button last.
    const std::vector<int> browse = hoverOrder(PanePage::Browse, 8);
    EXPECT_EQ(browse.front(), Region::HotSpotTorso);
    EXPECT_EQ(browse[browse.size() - 2], 202);
    const std::vector<int> press = pressOrder(PanePage::Browse, 8);
    EXPECT_EQ(std::vector<int>(press.begin(), press.begin() + 4), (std::vector<int>{200, 201, 202, 203}));
    EXPECT_EQ(press[4], Region::HotSpotTorso);
}

} // namespace

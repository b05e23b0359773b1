// Help texts that depend on the page or the browse state.

#include "pane/helptexts.h"
#include "pane/layout.h"
#include "pane/regions.h"

#include "panefixture.h"

using namespace tarnwick;

namespace {

// Puts values into the shared pane, browse and settings state, then compares the string helpText
// returns for a region. No pane widget is made: helpText reads that state at the time of the call,
// so changing one field between two calls is enough to change the text. Tests cover the page, the
// rank and the current pose.
class HelpTextTest : public PaneStateTest {};

TEST_F(HelpTextTest, BackButtonAndStripFollowThePage)
{
    paneState().pickerShown = true;
    EXPECT_EQ(helpText(Region::Back), QStringLiteral("\r\n\r\nBack To Main Page\r\n\r\n"));
    EXPECT_EQ(helpText(Region::InfoStrip), QStringLiteral("\r\nClick here to visit the plugin\r\nwebpage with "
                                                         "more information,\r\nlatest updates and more!\r\n"));
    // A category of 0 or more means the browse page, even with the picker flag still set.
    browseState().currentCategory = 4;
    EXPECT_EQ(helpText(Region::Back), QStringLiteral("\r\nBack To Pose Finder Picker\r\n"));
    EXPECT_EQ(helpText(Region::InfoStrip), QStringLiteral("Click here to visit the plugin\r\nwebpage with more "
                                                         "information,\r\nlatest updates and more!"));
}

TEST_F(HelpTextTest, RankButtonByCurrentRank)
{
    // Rank 9 is outside the known values and reads like 2, Hidden; rank 3 has no click-to-change
    // line.
    const struct { int rank; const char *text; } cases[] = {
        {0, "Current Pose Rank\r\nUnranked\r\n(click to change)"},
        {1, "Current Pose Rank\r\nFavorite\r\n(click to change)"},
        {2, "Current Pose Rank\r\nHidden\r\n(click to change)"},
        {3, "\r\nThis is a Custom Library Pose\r\n"},
        {9, "Current Pose Rank\r\nHidden\r\n(click to change)"},
    };
    for (const auto &c : cases) {
        tarnwickSettings().currentPoseRank = c.rank;
        EXPECT_EQ(helpText(Region::CurrentPoseRank), QString::fromUtf8(c.text)) << c.rank;
    }
}

TEST_F(HelpTextTest, ProductFolderButtonNeedsACurrentPose)
{
    addPose(QStringLiteral("/c/data/KWEN/poses/003/027F1a.duf"), kFemalePoseKind);
    browseAt(0, -1);
    EXPECT_EQ(helpText(Region::ProductFolder), QString());
    // The index holds one pose, so 0 is its only valid position; -1 above and 1 below both give an
    // empty text.
    tarnwickSettings().browsePosition = 0;
    EXPECT_EQ(helpText(Region::ProductFolder),
              QStringLiteral("Browse to the product's folder\r\n\r\nThis is a pose PAIR product (F+F)"));
    // A custom pose turns the same button from browsing to deleting.
    tarnwickSettings().currentPoseRank = 3;
    EXPECT_EQ(helpText(Region::ProductFolder), QStringLiteral("\r\nDelete current custom pose\r\n"));
    // A stored position past the index is no current pose.
    tarnwickSettings().browsePosition = 1;
    EXPECT_EQ(helpText(Region::ProductFolder), QString());
}

TEST_F(HelpTextTest, LocksHotSpotsAndBlanks)
{
    EXPECT_EQ(helpText(Region::LockFeet),
              QStringLiteral("Preserve (lock) REFERENCE\r\nPOSE's feet\r\nwhile browsing for poses"));
    EXPECT_EQ(helpText(Region::HotSpotTorso + 8), QStringLiteral("Only show a pose if it has a\r\nright forearm pose "
                                                         "similar to the re-\r\nference pose's RIGHT FOREARM"));
    // Eleven characters of heading plus the two of the line break make 13, so only the heading is
    // compared.
    EXPECT_EQ(helpText(Region::PoseFinder).left(13), QStringLiteral("Pose Finder\r\n"));
    for (int blank : {9, 10, 11, 203, 209, 221, 222, 400, 16, -1})
        EXPECT_EQ(helpText(blank), QString()) << blank;
}

} // namespace

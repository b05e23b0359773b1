// Hover help, result messages protected by the tool-tip text timer, and the info banner cycle.

#include "pane/helptexts.h"
#include "pane/hover.h"
#include "pane/layout.h"
#include "pane/regions.h"

#include "widgetfixture.h"

#include <QTimer>

using namespace tarnwick;

namespace {

class HoverTest : public PaneWidgetTest {
protected:
    // The centre of a region's rectangle on the current page at 512 x 1024.
    static QPointF centre(int region) { return QRectF(regionRect(region, 512, 1024)).center(); }
};

TEST_F(HoverTest, HelpOfTheRegionUnderThePointer)
{
    makePane();
    const QPointF reset = centre(Region::ResetFigurePose);
    EXPECT_TRUE(hoverUpdate(reset, 512, 1024));
    EXPECT_EQ(paneState().toolTipText, helpText(Region::ResetFigurePose));
    EXPECT_EQ(paneState().pointer, reset);
    EXPECT_FALSE(hoverUpdate(reset + QPointF(1, 1), 512, 1024));
    EXPECT_EQ(paneState().pointer, reset);  // no change: the remembered position stays
    EXPECT_TRUE(hoverUpdate(QPointF(5, 600), 512, 1024));  // nothing there
    EXPECT_EQ(paneState().toolTipText, QString());
}

TEST_F(HoverTest, BlankToBlankChangesNothing)
{
    makePane();
    EXPECT_FALSE(hoverUpdate(centre(Region::BlankMain9), 512, 1024));
    EXPECT_FALSE(hoverUpdate(centre(Region::BlankMain10), 512, 1024));
    EXPECT_EQ(paneState().pointer, QPointF(-1, -1));
}

TEST_F(HoverTest, StripHelpOnEveryPage)
{
    makePane();
    for (int category : {-1, 0, 8}) {
        browseState().currentCategory = category;
        hoverUpdate(centre(Region::InfoStrip), 512, 1024);
        EXPECT_EQ(paneState().toolTipText, helpText(Region::InfoStrip)) << category;
    }
}

TEST_F(HoverTest, LastMatchWinsWhereGrownRectanglesMeet)
{
    makePane();
    browseState().currentCategory = 0;
    paneState().pointer = QPointF(160, 675);  // over the feet lock, which grows up to row 664
    hoverUpdate(QPointF(160, 664), 512, 1024);
    EXPECT_EQ(paneState().toolTipText, helpText(Region::LockFeet));
}

TEST_F(HoverTest, ResultMessageIsProtectedUntilItsTimerFires)
{
    DzTarnwickPane &pane = makePane();
    const QPointF optimize = centre(Region::OptimizeEditing);
    showMessage(QStringLiteral("\r\n\r\nReset succeeded\r\n\r\n"));
    EXPECT_TRUE(pane.toolTipTimer()->isActive());
    EXPECT_EQ(pane.toolTipTimer()->interval(), kMessageMs);
    EXPECT_TRUE(hoverUpdate(optimize, 512, 1024));
    EXPECT_EQ(paneState().toolTipText, QStringLiteral("\r\n\r\nReset succeeded\r\n\r\n"));
    EXPECT_EQ(paneState().pointer, optimize);
    pane.toolTipsTextTimerUpdate();
    EXPECT_EQ(paneState().toolTipText, QStringLiteral("\r\n\r\nReset succeeded\r\n\r\n"));  // until the next move
    hoverUpdate(optimize, 512, 1024);
    EXPECT_EQ(paneState().toolTipText, helpText(Region::OptimizeEditing));
}

TEST_F(HoverTest, SecondMessageDoesNotRestartTheTimer)
{
    DzTarnwickPane &pane = makePane();
    pane.toolTipTimer()->start(100000);  // stands for a timer started long before
    showMessage(QStringLiteral("first"));
    showMessage(QStringLiteral("second"));
    EXPECT_EQ(paneState().toolTipText, QStringLiteral("second"));
    EXPECT_EQ(pane.toolTipTimer()->interval(), 100000);
}

TEST_F(HoverTest, BannerCycle)
{
    DzTarnwickPane &pane = makePane();
    QTimer *timer = pane.infoBannerTimer();
    noteMouseMoveForBanner();
    EXPECT_FALSE(timer->isActive());  // the phase is off until the update check's timer fires

    pane.infoBannerShowTimerUpdate();  // the check's 30-second timer fired: banner on
    EXPECT_TRUE(paneState().infoBannerPhase);
    EXPECT_FALSE(timer->isActive());
    noteMouseMoveForBanner();
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), kBannerShownMs);

    pane.infoBannerShowTimerUpdate();  // shown long enough: off for 20 minutes
    EXPECT_FALSE(paneState().infoBannerPhase);
    EXPECT_EQ(timer->interval(), kBannerHiddenMs);
    EXPECT_TRUE(timer->isActive());

    timer->stop();
    pane.infoBannerShowTimerUpdate();
    tarnwickSettings().doNotNotifyUpdates = true;
    noteMouseMoveForBanner();
    EXPECT_FALSE(timer->isActive());
}

} // namespace

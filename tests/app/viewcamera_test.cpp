// The studio viewport's projections.
#include <viewcamera.h>

#include <gtest/gtest.h>

namespace {

// Checks how ViewCamera maps world points to the screen in the fixed views and while orbiting,
// zooming and framing. The tests set the camera's fields directly, project points into this 400 by
// 300 view and compare positions in pixels. offsetOf() leaves just direction and scale to compare,
// and expectNear() allows for rounding.
const QSizeF view(400, 300);

// Screen offset of a world offset from the target (screen y grows downwards).
QPointF offsetOf(const ViewCamera &c, const DzVec3 &d)
{
    // Subtracting the target's own position removes the centring: at scale 2 in the front view,
    // one unit up gives (0, -2).
    return c.project(c.target + d, view) - c.project(c.target, view);
}

void expectNear(const QPointF &a, const QPointF &b)
{
    EXPECT_NEAR(a.x(), b.x(), 1e-4);
    EXPECT_NEAR(a.y(), b.y(), 1e-4);
}

TEST(ViewCameraTest, FixedViewsShowTheFigureFromTheFrontItsLeftAndAbove)
{
    ViewCamera c;
    c.scale = 2.0;
    c.kind = ViewCamera::Front;  // the figure's left (+X) on the right, up (+Y) up
    expectNear(offsetOf(c, DzVec3(1, 0, 0)), QPointF(2, 0));
    expectNear(offsetOf(c, DzVec3(0, 1, 0)), QPointF(0, -2));
    c.kind = ViewCamera::Side;  // from the figure's left: its front (+Z) points left
    expectNear(offsetOf(c, DzVec3(0, 0, 1)), QPointF(-2, 0));
    expectNear(offsetOf(c, DzVec3(0, 1, 0)), QPointF(0, -2));
    c.kind = ViewCamera::Top;  // from above: the front (+Z) points down the screen
    expectNear(offsetOf(c, DzVec3(0, 0, 1)), QPointF(0, 2));
    expectNear(offsetOf(c, DzVec3(1, 0, 0)), QPointF(2, 0));
    // Depth grows towards the viewer: seen from above, the higher point has the larger value.
    EXPECT_GT(c.depth(c.target + DzVec3(0, 1, 0)), c.depth(c.target));
}

TEST(ViewCameraTest, OrbitStartsFromTheViewItLeaves)
{
    ViewCamera side;
    side.kind = ViewCamera::Side;
    ViewCamera orbit = side;
    // A move of zero changes the kind and nothing on screen, so a drag out of a fixed view starts
    // without a jump.
    orbit.orbit(0, 0);
    EXPECT_EQ(orbit.kind, ViewCamera::Orbit);
    for (const DzVec3 &d : {DzVec3(1, 0, 0), DzVec3(0, 1, 0), DzVec3(0, 0, 1)})
        expectNear(offsetOf(orbit, d), offsetOf(side, d));
    orbit.orbit(0, 500);
    // However far the drag goes, pitch stops at 89, just short of looking straight down.
    EXPECT_DOUBLE_EQ(orbit.pitchDeg, 89.0);
}

TEST(ViewCameraTest, ZoomKeepsThePointUnderTheAnchor)
{
    ViewCamera c;
    c.kind = ViewCamera::Orbit;
    c.yawDeg = 30;
    c.pitchDeg = 20;
    const DzVec3 p(10, 50, -5);
    const QPointF anchor = c.project(p, view);
    c.zoom(2.5, anchor, view);
    expectNear(c.project(p, view), anchor);
    c.zoom(0.0, anchor, view);  // refused
    // The default scale of 3 times 2.5 gives 7.5, and the factor 0 has left it alone.
    EXPECT_DOUBLE_EQ(c.scale, 7.5);
    c.zoom(1e9, anchor, view);
    // The scale is capped at 200, however large the factor.
    EXPECT_DOUBLE_EQ(c.scale, 200.0);
}

TEST(ViewCameraTest, FramingFitsTheBoxAndIgnoresAnEmptyOne)
{
    ViewCamera c;
    c.frame(DzVec3(-50, 0, -10), DzVec3(50, 180, 10), view);
    for (const DzVec3 &corner : {DzVec3(-50, 0, 0), DzVec3(50, 180, 0)}) {
        const QPointF s = c.project(corner, view);
        EXPECT_GE(s.x(), 0.0);
        EXPECT_LE(s.x(), view.width());
        EXPECT_GE(s.y(), 0.0);
        EXPECT_LE(s.y(), view.height());
    }
    // The middle of the box, (0, 90, 0), lands in the middle of the view: 400 / 2 and 300 / 2.
    expectNear(c.project(DzVec3(0, 90, 0), view), QPointF(200, 150));
    const double scale = c.scale;
    // A minimum above the maximum means an empty box, as for a scene without nodes; framing it
    // must keep the scale.
    c.frame(DzVec3(1, 1, 1), DzVec3(0, 0, 0), view);
    EXPECT_DOUBLE_EQ(c.scale, scale);
}

} // namespace

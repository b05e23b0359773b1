// The pose sheet's previews: the stick figure a signature gives, in its fixed view, and the
// marks painted on the card.

#include "common/testapp.h"
#include "finder/store/finderstate.h"
#include "finder/store/poseranks.h"
#include "pane/sheet/sheetpreview.h"

#include <dzquat.h>
#include <dzvec3.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

using namespace tarnwick;

constexpr double kPi = 3.14159265358979323846;
constexpr int kPelvis = 0, kTorso = 1, kLeftShin = 2, kLeftThigh = 4, kRightThigh = 5, kLeftArm = 6;

DzQuat turn(double x, double y, double z, double degrees) { return DzQuat(DzVec3(float(x), float(y), float(z)), degrees * kPi / 180.0); }

PoseSignature restPose() { return PoseSignature{}; }
// A rotation as a file may hold it: the components as they are (the constructor would normalise).
DzQuat raw(double x, double y, double z, double w)
{
    DzQuat q;
    q.setValue(x, y, z, w);
    return q;
}

double height(const PreviewFigure &f) { return f.bounds.height(); }
double width(const PreviewFigure &f) { return f.bounds.width(); }

void expectSameFigure(const PreviewFigure &a, const PreviewFigure &b, const char *what)
{
    ASSERT_EQ(a.sticks.size(), b.sticks.size()) << what;
    for (size_t i = 0; i < a.sticks.size(); ++i) {
        EXPECT_NEAR(a.sticks[i].from.x(), b.sticks[i].from.x(), 0.05) << what << ", stick " << i;
        EXPECT_NEAR(a.sticks[i].from.y(), b.sticks[i].from.y(), 0.05) << what << ", stick " << i;
        EXPECT_NEAR(a.sticks[i].to.x(), b.sticks[i].to.x(), 0.05) << what << ", stick " << i;
        EXPECT_NEAR(a.sticks[i].to.y(), b.sticks[i].to.y(), 0.05) << what << ", stick " << i;
    }
    EXPECT_NEAR(a.head.x(), b.head.x(), 0.05) << what;
    EXPECT_NEAR(a.head.y(), b.head.y(), 0.05) << what;
}

// The lowest point of the sticks of one side (screen y grows downward).
double lowest(const PreviewFigure &f, PreviewSide side)
{
    double y = -1e9;
    for (const PreviewStick &s : f.sticks)
        if (s.side == side)
            y = std::max({y, s.from.y(), s.to.y()});
    return y;
}
// The mean x of the sticks of one side.
double meanX(const PreviewFigure &f, PreviewSide side)
{
    double x = 0.0;
    int n = 0;
    for (const PreviewStick &s : f.sticks)
        if (s.side == side) {
            x += s.from.x() + s.to.x();
            n += 2;
        }
    return n ? x / n : 0.0;
}

TEST(SheetPreview, TheRestPoseStandsFacingTheViewerWithItsLeftOnTheRight)
{
    const PreviewFigure f = previewFigure(restPose());
    // Head on top, feet at the bottom, about the figure's height; its left side (amber) on the
    // viewer's right, as a figure facing the viewer has it.
    EXPECT_LT(f.head.y(), f.bounds.top() + 2 * f.headRadius + 0.01);
    EXPECT_GT(height(f), 150.0);
    EXPECT_LT(height(f), 190.0);
    EXPECT_GT(height(f), width(f));
    EXPECT_GT(meanX(f, PreviewSide::Left), meanX(f, PreviewSide::Right));
    EXPECT_TRUE(f.faceVisible);
    // Back to front: the depth never falls along the drawing order.
    for (size_t i = 1; i < f.sticks.size(); ++i)
        EXPECT_LE(f.sticks[i - 1].depth, f.sticks[i].depth);
    // Four sticks of the middle (spine twice, shoulders, pelvis), five each side.
    int middle = 0, left = 0, right = 0;
    for (const PreviewStick &s : f.sticks)
        (s.side == PreviewSide::Middle ? middle : s.side == PreviewSide::Left ? left : right)++;
    EXPECT_EQ(middle, 4);
    EXPECT_EQ(left, 5);
    EXPECT_EQ(right, 5);
}

// The view takes the figure's heading away: a pose turned about the vertical looks the same.
TEST(SheetPreview, TurningTheWholeFigureAboutTheVerticalChangesNothing)
{
    PoseSignature pose = restPose();
    pose[kLeftThigh] = turn(1, 0, 0, -70);
    pose[kLeftArm] = turn(0, 0, 1, 40);
    const PreviewFigure base = previewFigure(pose);
    for (double degrees : {35.0, 90.0, 180.0, -120.0}) {
        PoseSignature turned = pose;
        // The whole figure turned in the world: the hip's world rotation, in slot 0, is followed
        // by the turn.
        turned[kPelvis] = pose[kPelvis] * turn(0, 1, 0, degrees);
        expectSameFigure(previewFigure(turned), base, "turned");
    }
}

TEST(SheetPreview, LyingPosesLieWithTheHeadToTheRight)
{
    for (double degrees : {90.0, -90.0}) {
        PoseSignature pose = restPose();
        pose[kPelvis] = turn(1, 0, 0, degrees);  // on the back or on the belly
        const PreviewFigure f = previewFigure(pose);
        SCOPED_TRACE(degrees);
        EXPECT_GT(width(f), 1.5 * height(f));
        EXPECT_GT(f.head.x(), f.bounds.center().x());
    }
}

TEST(SheetPreview, SittingThighsShortenTheFigureAndAHandstandPutsTheHeadDown)
{
    const PreviewFigure standing = previewFigure(restPose());
    PoseSignature sitting = restPose();
    sitting[kLeftThigh] = turn(1, 0, 0, -90);
    sitting[kRightThigh] = turn(1, 0, 0, -90);
    sitting[kLeftShin] = turn(1, 0, 0, 90);
    sitting[kLeftShin + 1] = turn(1, 0, 0, 90);
    const PreviewFigure seated = previewFigure(sitting);
    EXPECT_LT(height(seated), height(standing) - 25.0);

    // Screen y grows downward from the hip at 0: the head above it standing, below it upside
    // down with the feet up.
    EXPECT_LT(standing.head.y(), -40.0);
    EXPECT_GT(lowest(standing, PreviewSide::Left), 80.0);
    PoseSignature handstand = restPose();
    handstand[kPelvis] = turn(0, 0, 1, 180);
    const PreviewFigure upsideDown = previewFigure(handstand);
    EXPECT_GT(upsideDown.head.y(), 40.0);
    EXPECT_LT(upsideDown.bounds.top(), -80.0);
    EXPECT_LT(lowest(upsideDown, PreviewSide::Left), upsideDown.head.y());
}

// Rotations read from a file may be anything: what is not a usable rotation counts as none.
TEST(SheetPreview, UnusableRotationsCountAsNone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct { const char *name; DzQuat q; } cases[] = {
        {"zero", raw(0, 0, 0, 0)},
        {"not a number", raw(nan, 0, 0, 1)},
        {"infinite", raw(inf, 0, 0, 1)},
        {"tiny", raw(1e-12, 0, 0, 1e-12)},
    };
    const PreviewFigure rest = previewFigure(restPose());
    for (const auto &c : cases) {
        PoseSignature pose;
        pose.fill(c.q);
        expectSameFigure(previewFigure(pose), rest, c.name);
    }
    // A rotation that is only not of unit length is the rotation it stands for.
    PoseSignature scaled = restPose(), unit = restPose();
    unit[kTorso] = turn(1, 0, 0, 30);
    double x, y, z, w;
    unit[kTorso].getValue(x, y, z, w);
    scaled[kTorso] = raw(3 * x, 3 * y, 3 * z, 3 * w);
    expectSameFigure(previewFigure(scaled), previewFigure(unit), "scaled");
}

// The card's corners carry the marks: the sex at the top left, the rank at the top right.
QImage card(int kind, int rank, bool valid = true)
{
    testApp();
    QImage image(116, 116, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    PoseIndexEntry e;
    e.kind = kind;
    e.signatureValid = valid;
    QPainter p(&image);
    paintPosePreview(p, QRectF(0, 0, 116, 116), e, rank);
    return image;
}

// Whether a corner square of the card holds a pixel near colour.
bool cornerHolds(const QImage &image, bool right, const QColor &colour)
{
    const int size = image.width() / 4;
    const int x0 = right ? image.width() - size : 0;
    for (int y = 0; y < size; ++y)
        for (int x = x0; x < x0 + size; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 12 && std::abs(c.green() - colour.green()) < 12
                && std::abs(c.blue() - colour.blue()) < 12)
                return true;
        }
    return false;
}

const QColor kFemale(232, 112, 164), kMale(96, 152, 240);

// The rank pictures are the pane's rank buttons: a crimson plate for Favorite, a violet one for
// Hidden, a golden one for a custom pose. Which of them fills most of the card's top right corner;
// Unranked when none does.
int rankInCorner(const QImage &image)
{
    const int size = image.width() / 4;
    int counts[4] = {0, 0, 0, 0};
    for (int y = 0; y < size; ++y)
        for (int x = image.width() - size; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int r = c.red(), g = c.green(), b = c.blue();
            if (c.alpha() < 200)
                continue;
            if (r > g + 70 && r > b + 40)
                ++counts[kRankFavorite];
            else if (b > g + 30 && r > g + 10 && b > r)
                ++counts[kRankHidden];
            else if (r > b + 80 && g > b + 50)
                ++counts[kRankCustomPose];
        }
    int best = kRankUnranked;
    for (int rank : {kRankFavorite, kRankHidden, kRankCustomPose})
        if (counts[rank] > 20 && counts[rank] > counts[best])
            best = rank;
    return best;
}

TEST(SheetPreview, TheMarksShowTheSexAndTheRankAsThePaneDoes)
{
    const struct { const char *name; int kind; int rank; QColor sex; bool sexMark; } cases[] = {
        {"female unranked", kFemalePoseKind, kRankUnranked, kFemale, true},
        {"male favorite", kMalePoseKind, kRankFavorite, kMale, true},
        {"female hidden", kFemalePoseKind, kRankHidden, kFemale, true},
        {"male custom", kMalePoseKind, kRankCustomPose, kMale, true},
        {"another kind", 0, kRankFavorite, kFemale, false},
        {"a rank out of range", kFemalePoseKind, 7, kFemale, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = card(c.kind, c.rank);
        EXPECT_EQ(cornerHolds(image, false, c.sex), c.sexMark);
        if (!c.sexMark) {
            EXPECT_FALSE(cornerHolds(image, false, kMale));
        }
        EXPECT_EQ(rankInCorner(image), c.rank > kRankCustomPose ? kRankUnranked : c.rank);
        // The two marks never change places.
        EXPECT_FALSE(cornerHolds(image, true, kFemale) || cornerHolds(image, true, kMale));
    }
}

// Without a valid signature the figure is grey dashes: neither side's colour appears.
TEST(SheetPreview, AnEntryWithoutASignatureIsDrawnGrey)
{
    const auto holds = [](const QImage &image, const QColor &colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) < 20 && std::abs(c.green() - colour.green()) < 20
                    && std::abs(c.blue() - colour.blue()) < 20)
                    return true;
            }
        return false;
    };
    const QColor leftSide(240, 178, 104);
    EXPECT_TRUE(holds(card(kFemalePoseKind, kRankUnranked, true), leftSide));
    EXPECT_FALSE(holds(card(kFemalePoseKind, kRankUnranked, false), leftSide));
}

} // namespace

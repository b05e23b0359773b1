// The painted pages: counters, what is drawn in which state, and the info banner in the header.

#include "pane/infobanner.h"
#include "pane/layout.h"
#include "pane/panepainter.h"
#include "pane/pictures.h"
#include "pane/regions.h"

#include "panefixture.h"

#include <dzapp.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

using namespace tarnwick;

namespace {

// Paints one whole page as it follows from the current module state, so a test sets the state
// first and then samples the result. Painting also writes to that state, for example statusLine
// and bannerLoaded, which is why some callers drop the image.
QImage paintedPane(int W, int H)
{
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without the fill any spot the painter leaves alone
    // would vary from run to run.
    img.fill(Qt::black);
    QPainter p(&img);
    paintPane(p, W, H);
    return img;
}

QRgb centreOf(const QImage &img, const QRect &r) { return img.pixel(r.center()); }

// A tiny picture whose checksum is the genuine banner's: the last pixel's blue and green are
// chosen to make it so.
QImage genuineBanner()
{
    QImage img(2, 2, QImage::Format_ARGB32);
    img.fill(qRgba(30, 60, 90, 255));
    // Tries up to 65536 blue and green pairs for the last pixel, with red fixed at 10 and the
    // other three pixels left as filled. It returns at the first match, or a null image if there
    // is none, which the caller has to check.
    for (int b = 0; b < 256; ++b) {
        for (int g = 0; g < 256; ++g) {
            img.setPixel(1, 1, qRgba(10, g, b, 255));
            if (bannerChecksum(img) == kBannerChecksum)
                return img;
        }
    }
    return QImage();
}

// Adds the pane pictures and an application object to the state fixture. The application's temp
// path points into a directory that belongs to the test and is removed with it.
class PainterTest : public PaneStateTest {
protected:
    void SetUp() override
    {
        PaneStateTest::SetUp();
        // Loaded after the base SetUp, which resets the module state; the backgrounds the tests
        // compare against are read from that state.
        ASSERT_TRUE(loadPanePictures());
        ASSERT_TRUE(m_temp.isValid());
        m_app = std::make_unique<DzApp>();
        m_app->setTempPath(m_temp.path());
    }
    void TearDown() override
    {
        // The application goes before the base fixture resets the state and releases the tables.
        m_app.reset();
        PaneStateTest::TearDown();
    }

    // Declared before m_app, so it is destroyed after it and the folder outlasts the application
    // that uses it.
    QTemporaryDir m_temp;
    std::unique_ptr<DzApp> m_app;
};

// The counter line is counted from the index, the filters and the position as they are when it
// is drawn; the counters of the last counting walk (here stale on purpose) do not matter.
TEST_F(PainterTest, StatusLineCountsWhatTheFiltersLetThrough)
{
    // Gives the indices 0 to 5 the kinds female, male, female, female, male, female: four female
    // poses at 0, 2, 3 and 5, and two male ones at 1 and 4.
    for (int kind : {kFemalePoseKind, kMalePoseKind, kFemalePoseKind, kFemalePoseKind, kMalePoseKind, kFemalePoseKind})
        addPose(QStringLiteral("/lib/Pose%1.duf").arg(finderState().indexCount), kind);
    // With only female poses let through, position 3 is the third of the matches 0, 2, 3, 5, hence
    // "3 of 4". Position 1 is male, so the next match, index 2, gives the number: "2 of 4". With
    // only male poses, nothing lies at or after position 5, so just the total of 2 is shown.
    const struct { const char *name; int category, position; bool female, male; const char *text; } cases[] = {
        {"picker", -1, 0, true, true, ""},
        {"no current pose", 3, -1, true, true, "NO MATCHING POSES FOUND"},
        {"nothing passes", 3, 0, false, false, "NO MATCHING POSES FOUND"},
        {"no match at or after the position", 3, 5, false, true, "MATCHING POSES FOUND: 2"},
        {"all poses", 0, 3, true, true, "POSE 4 of 6"},
        {"the position is a match", 8, 3, true, false, "MATCHING POSE 3 of 4"},
        {"the next match numbers a filtered position", 8, 1, true, false, "MATCHING POSE 2 of 4"},
        {"a position past the index", 8, 6, true, true, "NO MATCHING POSES FOUND"},
    };
    for (const auto &c : cases) {
        // Twelve matches with the seventh current cannot come from six poses, so a text built from
        // these stored counters would fail the comparison.
        browseAt(c.category, c.position, 12, 7);
        tarnwickSettings().includeFemale = c.female;
        tarnwickSettings().includeMale = c.male;
        EXPECT_EQ(statusLineText(), QString::fromUtf8(c.text)) << c.name;
    }
    // Puts the filters back to their defaults, so the last check sees all six poses. It also shows
    // that painting stores the line in the pane state.
    tarnwickSettings() = TarnwickSettings();
    browseAt(0, 0);
    paintedPane(512, 1024);
    EXPECT_EQ(paneState().statusLine, QStringLiteral("POSE 1 of 6"));
}

TEST_F(PainterTest, ButtonsAreDrawnOverTheBackground)
{
    // Scaled to the size of the painted pane, so the same rectangle picks the same spot in both
    // images.
    const QImage background = paneState().backgroundA.scaled(400, 800);
    const QImage main = paintedPane(400, 800);
    const QRect reset = regionRect(Region::ResetFigurePose, 400, 800);
    EXPECT_NE(centreOf(main, reset), centreOf(background, reset));
}

TEST_F(PainterTest, ProductButtonOnlyWithACurrentPose)
{
    // The index holds a pose throughout. Only the position changes, from -1 to 0, so the button
    // depends on there being a current pose and not on the index having entries.
    addPose(QStringLiteral("/lib/Sit.duf"));
    browseAt(0, -1, 0, -1);
    const QRect product = regionRect(Region::ProductFolder, 512, 1024);
    const QRgb without = centreOf(paintedPane(512, 1024), product);
    // backgroundB is sampled unscaled here, which works because the pane is painted at 512 by
    // 1024.
    EXPECT_EQ(without, centreOf(paneState().backgroundB, product));
    browseAt(0, 0);
    EXPECT_NE(centreOf(paintedPane(512, 1024), product), without);
    // The label is the file name without its folder and extension, followed by a tag. The tag here
    // is the one for the female kind, which addPose uses by default.
    EXPECT_EQ(currentPoseLabel(), QStringLiteral("Sit (G8F)"));
}

TEST_F(PainterTest, AnyPaneSizePaints)
{
    addPose(QStringLiteral("/lib/Sit.duf"));
    for (int category : {-1, 0, 8}) {
        browseAt(category, 0);
        // At one or three pixels a side, scaled rectangles can shrink to nothing. What counts is
        // that painting gets through on all three pages.
        for (const QSize &size : {QSize(1, 1), QSize(3, 2000), QSize(2000, 3), QSize(1000, 2000)})
            EXPECT_EQ(paintedPane(size.width(), size.height()).size(), size);
    }
}

TEST_F(PainterTest, GenuineBannerReplacesTheLogo)
{
    const QImage banner = genuineBanner();
    ASSERT_FALSE(banner.isNull());
    // PNG is lossless, so the pixels read back give the same checksum. A lossy format would change
    // them and the banner would be refused.
    ASSERT_TRUE(banner.save(infoBannerFile(), "PNG"));
    // Asks for the banner phase of the header; the file is read and checked during the paint that
    // follows.
    paneState().infoBannerPhase = true;
    paintedPane(512, 1024);
    EXPECT_TRUE(paneState().bannerLoaded);
    EXPECT_TRUE(QFile::exists(infoBannerFile()));
    // Notifications turned off: the logo, and the file is left alone.
    tarnwickSettings().doNotNotifyUpdates = true;
    paintedPane(512, 1024);
    EXPECT_FALSE(paneState().bannerLoaded);
    EXPECT_TRUE(QFile::exists(infoBannerFile()));
}

TEST_F(PainterTest, BannerFailingTheCheckIsDeleted)
{
    QImage wrong(2, 2, QImage::Format_ARGB32);
    wrong.fill(qRgba(1, 2, 3, 255));
    // Guards the test itself: if these pixels happened to match the checksum, the file would
    // rightly be kept.
    ASSERT_NE(bannerChecksum(wrong), kBannerChecksum);
    ASSERT_TRUE(wrong.save(infoBannerFile(), "PNG"));
    paneState().infoBannerPhase = true;
    paintedPane(512, 1024);
    EXPECT_FALSE(paneState().bannerLoaded);
    EXPECT_FALSE(QFile::exists(infoBannerFile()));

    // The second case is a file that does not decode at all. The first file has just been deleted,
    // so this creates a new one at the same path, and the banner phase is still on.
    QFile junk(infoBannerFile());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    // Closed before painting, so that the bytes are flushed and no open handle stands in the way
    // of the deletion.
    junk.close();
    paintedPane(512, 1024);
    EXPECT_FALSE(paneState().bannerLoaded);
    EXPECT_FALSE(QFile::exists(infoBannerFile()));
}

TEST_F(PainterTest, BannerChecksumOfKnownPixels)
{
    EXPECT_EQ(bannerChecksum(QImage()), 0);
    // Four different channel values make the order matter. Feeding red first would give second
    // sums of 3, 8, 14, 24 instead of 1, 4, 10, 20, while the first sum would end at 10 either
    // way.
    QImage one(1, 1, QImage::Format_ARGB32);
    one.setPixel(0, 0, qRgba(3, 2, 1, 4));  // fed as blue 1, green 2, red 3, alpha 4
    // sum1: 1, 3, 6, 10; sum2: 1, 4, 10, 20.
    EXPECT_EQ(bannerChecksum(one), quint16((20 << 8) | 10));
}

} // namespace

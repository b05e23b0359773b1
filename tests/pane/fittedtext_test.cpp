// Fitting text into its box: the pixel size from the box and the line count, and narrowing.

#include "pane/fittedtext.h"

#include "panefixture.h"

#include <QImage>
#include <QPainter>

using namespace tarnwick;

namespace {

// The columns that hold any ink, as [first, last]; (-1, -1) for a blank picture.
std::pair<int, int> inkedColumns(const QImage &img)
{
    // -1 marks that no ink has been found yet. first is set once, while last moves on with each
    // inked column, so ink in columns 3, 4 and 7 gives (3, 7).
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 0; y < img.height(); ++y) {
            if (qAlpha(img.pixel(x, y)) != 0) {
                if (first < 0)
                    first = x;
                last = x;
                // One inked pixel settles the column, so the rest of its rows are skipped.
                break;
            }
        }
    }
    return {first, last};
}

QImage drawn(const QRect &box, int alignment, float share, const QString &text, QSize size = QSize(400, 120))
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without this fill, stray alpha values would count
    // as ink.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::white);
    drawFittedText(p, box, alignment, share, text);
    return img;
}

class FittedTextTest : public PaneStateTest {};

TEST_F(FittedTextTest, PixelSizeFollowsBoxAndLines)
{
    // A single line takes 0.9 of the height undivided: 21.6 is cut to 21. Dividing by 1.05 here as
    // well would give 20.
    EXPECT_EQ(fittedPixelSize(24, QStringLiteral("POSE 3 of 9")), 21);
    // Four line feeds: 0.9 x height over 5 lines x 1.05.
    EXPECT_EQ(fittedPixelSize(180, QStringLiteral("\r\n\r\nReset succeeded\r\n\r\n")), int(162 / 5.25f));
    // 0.9 is cut to 0, a size at which nothing can be drawn.
    EXPECT_EQ(fittedPixelSize(1, QStringLiteral("x")), 0);
}

TEST_F(FittedTextTest, LongTextIsNarrowedIntoItsShare)
{
    const QRect box(100, 10, 200, 40);
    const QImage img = drawn(box, Qt::AlignCenter, 0.9f, QStringLiteral("A MUCH TOO LONG LINE FOR THIS BOX, REALLY"));
    const auto [first, last] = inkedColumns(img);
    // Makes sure something was drawn; a blank picture would give -1 for both columns.
    ASSERT_GE(first, 0);
    EXPECT_GE(first, box.left());
    // right() is the last column inside the box, here 100 + 200 - 1 = 299.
    EXPECT_LE(last, box.right());
}

TEST_F(FittedTextTest, NarrowOrEmptyTextIsNotDrawn)
{
    const QRect box(0, 0, 400, 12);
    EXPECT_EQ(inkedColumns(drawn(box, Qt::AlignCenter, 1.0f, QStringLiteral("."))).first, -1);
    EXPECT_EQ(inkedColumns(drawn(box, Qt::AlignCenter, 1.0f, QString())).first, -1);
    EXPECT_EQ(inkedColumns(drawn(QRect(0, 0, 400, 1), Qt::AlignCenter, 1.0f, QStringLiteral("WIDE TEXT"))).first, -1);
    // The counterpart to the blank cases: the same 12-pixel box does show a text that is wide
    // enough.
    EXPECT_GE(inkedColumns(drawn(box, Qt::AlignCenter, 1.0f, QStringLiteral("WIDE TEXT"))).first, 0);
}

TEST_F(FittedTextTest, PainterFontIsLeftAsItWas)
{
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QFont font = p.font();
    // The 50-pixel box would call for a size of 45, so a font left behind by the drawing could not
    // pass for this 7.
    font.setPixelSize(7);
    p.setFont(font);
    drawFittedText(p, QRect(0, 0, 100, 50), Qt::AlignLeft, 0.5f, QStringLiteral("SOME TEXT HERE"));
    EXPECT_EQ(p.font().pixelSize(), 7);
    EXPECT_EQ(p.font().stretch(), font.stretch());
}

} // namespace

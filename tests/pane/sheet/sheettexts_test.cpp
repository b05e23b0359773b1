// What the pose sheet says (its status line, the guide and its button), the labels on two lines,
// the keys it answers itself, and the contrast of every text colour it uses.

#include "pane/sheet/sheetcolours.h"
#include "pane/sheet/sheetkeys.h"
#include "pane/sheet/sheetlabellines.h"
#include "pane/sheet/sheetmarks.h"
#include "pane/sheet/sheetstatus.h"

#include "common/testapp.h"
#include "finder/store/poseranks.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tarnwick;

// The tests feed rows of a table to the sheet's text, offer, key and tool-tip functions and
// compare what comes back, with SCOPED_TRACE putting the row's name into a failure. facts() packs
// one row into a SheetFacts, which the status line, the offer and the guide all read, so the three
// are checked against the same state. Colours are judged by a contrast ratio worked out here
// instead of by fixed values. Only the label tests share a fixture, because they must measure text
// in the same font that the lines are broken for.
SheetFacts facts(int indexCount, int category, int candidates, int shown, const char *filter = "",
                 const char *current = "", bool currentShown = true)
{
    SheetFacts f;
    f.indexCount = indexCount;
    // Set for all rows, so a case that cannot scan has to clear it afterwards, as noTables does.
    f.canScan = true;
    f.category = category;
    f.candidates = candidates;
    f.shown = shown;
    f.filter = QString::fromUtf8(filter);
    f.currentLabel = QString::fromUtf8(current);
    f.currentShown = currentShown;
    return f;
}

TEST(SheetStatus, SaysWhatTheSheetShowsAndOffersTheWayOn)
{
    // Has the same counts as the first row and differs only in canScan, so that flag alone
    // accounts for the other status text and for the offer going from ScanLibrary to None.
    SheetFacts noTables = facts(0, -1, 0, 0);
    noTables.canScan = false;
    // The offer depends on whether a wider search is left. Category 7 emptied by 'lie' offers
    // SearchAllPoses, and so does category 5 with no filter. Category 0 or -1 already covers all
    // poses, so 'zzz' offers ClearFilter there, and category 0 with no candidates and no filter
    // offers nothing.
    const struct {
        const char *name;
        SheetFacts facts;
        const char *status;
        SheetOffer offer;
    } cases[] = {
        {"nothing indexed", facts(0, -1, 0, 0), "No poses indexed yet: scan the pose library first", SheetOffer::ScanLibrary},
        {"nothing indexed, no tables to scan into", noTables,
         "No poses indexed yet: open the Tarnwick pane to scan the pose library", SheetOffer::None},
        {"after a scan", facts(16, -1, 16, 16),
         "All Poses: 16 poses indexed. A click on a card (or Enter) opens All Poses at it; or open a category in "
         "the Pose Finder",
         SheetOffer::None},
        {"one pose indexed", facts(1, -1, 1, 1),
         "All Poses: 1 pose indexed. A click on a card (or Enter) opens All Poses at it; or open a category in "
         "the Pose Finder",
         SheetOffer::None},
        {"no category, filtered", facts(16, -1, 16, 3, "sit"),
         "All Poses: 3 of 16 match 'sit'. A click opens All Poses at the pose", SheetOffer::None},
        {"no category, filtered to nothing", facts(16, -1, 16, 0, "zzz"),
         "All Poses: 0 of 16 match 'zzz'. A click opens All Poses at the pose", SheetOffer::ClearFilter},
        {"a category", facts(16, 1, 3, 3, "", "Sit 01 Chair (G8F)"), "Sitting: 3 poses offered", SheetOffer::None},
        {"a filter that empties a category", facts(16, 7, 2, 0, "lie", "Handstand (G8F)", false),
         "Upside Down: 0 of 2 match 'lie'; the current pose, Handstand (G8F), is filtered out",
         SheetOffer::SearchAllPoses},
        {"a category the Pose Finder's filters empty", facts(16, 5, 0, 0), "Left Side: 0 poses offered",
         SheetOffer::SearchAllPoses},
        {"All Poses filtered to nothing", facts(16, 0, 16, 0, "zzz", "Stand 01 (G8F)", false),
         "All Poses: 0 of 16 match 'zzz'; the current pose, Stand 01 (G8F), is filtered out", SheetOffer::ClearFilter},
        {"All Poses with its filters leaving none", facts(16, 0, 0, 0), "All Poses: 0 poses offered", SheetOffer::None},
        {"the current pose among the cards", facts(16, 8, 5, 2, "a", "Lean (G8F)", true),
         "Similar to Reference: 2 of 5 match 'a'", SheetOffer::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sheetStatusText(c.facts), QString::fromUtf8(c.status));
        EXPECT_EQ(sheetOffer(c.facts), c.offer);
        // The guide shows exactly over a sheet without cards, and names the filter it stands for.
        const QString guide = sheetGuideText(c.facts);
        // Checks both directions: 2 cards shown of 16 indexed need an empty guide, while 0 shown,
        // or nothing indexed, needs some text.
        EXPECT_EQ(guide.isEmpty(), c.facts.indexCount > 0 && c.facts.shown > 0) << qPrintable(guide);
        if (!guide.isEmpty() && !c.facts.filter.isEmpty() && c.facts.indexCount > 0) {
            // The quotes are part of the match, so a guide that merely has the letters of the
            // filter inside another word does not pass.
            EXPECT_TRUE(guide.contains(QLatin1Char('\'') + c.facts.filter + QLatin1Char('\''))) << qPrintable(guide);
        }
    }
}

TEST(SheetStatus, NamesEveryCategoryAsItsPickerButtonDoes)
{
    // The position in this array is the category number, so the order matters: index 7 is "Upside
    // Down", the name the status rows above expect for category 7.
    const char *names[] = {"All Poses", "Sitting",    "Standing",    "Belly Up",           "Belly Down",
                           "Left Side", "Right Side", "Upside Down", "Similar to Reference"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(sheetCategoryName(k), QString::fromUtf8(names[k]));
    // -1 and 9 lie just outside the range 0 to 8 and must fall back to a name, not read past a
    // table. -1 is also what the status rows pass for no category.
    EXPECT_EQ(sheetCategoryName(-1), QStringLiteral("All Poses"));
    EXPECT_EQ(sheetCategoryName(9), QStringLiteral("All Poses"));
    EXPECT_EQ(sheetOfferText(SheetOffer::ScanLibrary), QStringLiteral("Scan pose library"));
    EXPECT_EQ(sheetOfferText(SheetOffer::SearchAllPoses), QStringLiteral("Search all poses"));
    EXPECT_EQ(sheetOfferText(SheetOffer::ClearFilter), QStringLiteral("Clear filter"));
    EXPECT_TRUE(sheetOfferText(SheetOffer::None).isEmpty());
}

// WCAG 2 relative luminance and contrast ratio.
double channel(int value)
{
    const double c = value / 255.0;
    // Dark values take the straight line and the rest the power curve: 10 / 255 is 0.039 and stays
    // linear, 11 / 255 is 0.043 and does not. 0 gives 0 and 255 gives 1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(const QColor &c)
{
    // The weights add up to 1, so white has luminance 1 and a grey has the value of its single
    // channel.
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant and the
    // result at least 1. The 0.05 keeps the divisor above zero for black: 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(SheetColours, EveryTextHasAContrastOfAtLeastFourAndAHalf)
{
    // The ratio itself: black on white is 21, a colour on itself 1, and the grey of the old status
    // line on the system's light window only about 2.2.
    EXPECT_NEAR(contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrast(QColor(90, 90, 90), QColor(90, 90, 90)), 1.0, 1e-9);
    EXPECT_LT(contrast(QColor(170, 170, 170), QColor(239, 239, 239)), 2.3);
    const std::vector<SheetTextColour> colours = sheetTextColours();
    // An empty list would let the loop below pass without checking a single colour.
    ASSERT_FALSE(colours.empty());
    for (const SheetTextColour &c : colours)
        EXPECT_GE(contrast(c.text, c.ground), 4.5) << c.what << ": " << contrast(c.text, c.ground);
}

// Measures with the same QFontMetrics that the tests hand to sheetLabelLines, so the expected
// widths follow whatever font the machine supplies instead of fixed pixel counts.
class SheetLabelLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before any measuring, since Qt can measure text only once a GUI application
        // exists.
        testApp();
        // A size in pixels, unlike one in points, does not change with the screen's resolution.
        m_font.setPixelSize(12);
    }
    QFontMetrics metrics() const { return QFontMetrics(m_font); }
    int width(const QString &text) const { return metrics().horizontalAdvance(text); }
    QFont m_font;
};

TEST_F(SheetLabelLines, BreakBetweenWordsAndCutOnlyAtTheEnd)
{
    const QString sit = QStringLiteral("Sit 02 Floor Cross Legged (G8F)");
    // Just wide enough for the first four words, with 2 pixels to spare, so "Legged" has to go to
    // the second line in any ordinary font.
    const int cell = width(QStringLiteral("Sit 02 Floor Cross")) + 2;
    const struct {
        const char *name;
        QString label;
        int width;
        int maxLines;
        QStringList lines;
    } cases[] = {
        {"fits on one line", QStringLiteral("Handstand (G8F)"), 500, 2, {QStringLiteral("Handstand (G8F)")}},
        {"two lines between words", sit, cell, 2, {QStringLiteral("Sit 02 Floor Cross"), QStringLiteral("Legged (G8F)")}},
        {"empty", QString(), 100, 2, {}},
        {"blanks squeezed", QStringLiteral("  Lie   Back  "), 500, 2, {QStringLiteral("Lie Back")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sheetLabelLines(c.label, metrics(), c.width, c.maxLines), c.lines);
    }
    // Too long for two lines: the first line is whole words, the second cut at its end.
    const QString longLabel = QStringLiteral("Lie Right Side Propped On One Elbow Looking Far Away (G8M)");
    // Leaves out maxLines, so the two lines expected next also hold its default in place.
    const QStringList cut = sheetLabelLines(longLabel, metrics(), cell);
    // Stops the test here on another count, because cut[0] and cut[1] are read below.
    ASSERT_EQ(cut.size(), 2);
    // The added blank proves that the line ends at a word's end: "Lie Right Sid" is a prefix of
    // the label too, but no blank follows it there.
    EXPECT_TRUE(longLabel.startsWith(cut[0] + QLatin1Char(' ')));
    EXPECT_TRUE(cut[1].endsWith(QChar(0x2026))) << qPrintable(cut[1]);
    EXPECT_FALSE(cut[0].contains(QChar(0x2026)));
    // The ellipsis counts towards the width, so a line that is cut first and then lengthened by it
    // would fail here.
    for (const QString &line : cut)
        EXPECT_LE(width(line), cell) << qPrintable(line);
    // A word wider than the line is broken where it must be, and nothing is lost while it fits.
    const QString word = QStringLiteral("ABCDEFGHIJKLMNOP");
    // The line has room for ten of the sixteen letters, which forces a split inside the word and
    // leaves six for the second line.
    const QStringList broken = sheetLabelLines(word, metrics(), width(QStringLiteral("ABCDEFGHIJ")), 2);
    ASSERT_EQ(broken.size(), 2);
    // Joined without a separator, the pieces must give back the word, so neither a hyphen nor an
    // ellipsis may be added.
    EXPECT_EQ(broken.join(QString()), word);
    // One line at most: cut at the end.
    const QStringList one = sheetLabelLines(sit, metrics(), cell, 1);
    ASSERT_EQ(one.size(), 1);
    EXPECT_TRUE(one[0].startsWith(QStringLiteral("Sit 02")));
}

TEST(SheetKeys, EnterAppliesAndTheMenuKeyRanks)
{
    // Keypad Enter arrives with KeypadModifier, which must not count as a held modifier, whereas
    // Control turns Return into None. F10 is the reverse: it acts only together with Shift.
    const struct {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        SheetKeyAction action;
    } cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, SheetKeyAction::Apply},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, SheetKeyAction::Apply},
        {"Ctrl+Return is not a click", Qt::Key_Return, Qt::ControlModifier, SheetKeyAction::None},
        {"the menu key", Qt::Key_Menu, Qt::NoModifier, SheetKeyAction::RankMenu},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, SheetKeyAction::RankMenu},
        {"F10 alone", Qt::Key_F10, Qt::NoModifier, SheetKeyAction::None},
        {"an arrow is the list's", Qt::Key_Down, Qt::NoModifier, SheetKeyAction::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(sheetKeyAction(event), c.action);
    }
}

TEST(SheetKeys, KeysByName)
{
    // Several spellings may lead to one key: "PgUp" and "Page Up" both give Key_PageUp. A name may
    // also carry a modifier, as "Shift+F10" does.
    const struct {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } known[] = {
        {"Down", Qt::Key_Down, Qt::NoModifier},     {"Enter", Qt::Key_Enter, Qt::NoModifier},
        {"Return", Qt::Key_Return, Qt::NoModifier}, {"Home", Qt::Key_Home, Qt::NoModifier},
        {"End", Qt::Key_End, Qt::NoModifier},       {"PgUp", Qt::Key_PageUp, Qt::NoModifier},
        {"PageDown", Qt::Key_PageDown, Qt::NoModifier}, {"Page Up", Qt::Key_PageUp, Qt::NoModifier},
        {"Menu", Qt::Key_Menu, Qt::NoModifier},     {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
    };
    for (const auto &k : known) {
        SCOPED_TRACE(k.name);
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        // The two outputs are compared only after success, since a failed call leaves them as they
        // were.
        ASSERT_TRUE(sheetKeyFromName(QString::fromUtf8(k.name), &key, &modifiers));
        EXPECT_EQ(key, k.key);
        EXPECT_EQ(modifiers, k.modifiers);
    }
    // Four ways to fail: no text, an unknown name, two keys in sequence, and a modifier without a
    // key.
    for (const char *name : {"", "NoSuchKey", "Down, Up", "Ctrl+"}) {
        SCOPED_TRACE(name);
        // Starting values that none of the names would produce, so a write to either output before
        // the call fails shows up below.
        int key = -7;
        Qt::KeyboardModifiers modifiers = Qt::AltModifier;
        EXPECT_FALSE(sheetKeyFromName(QString::fromUtf8(name), &key, &modifiers));
        EXPECT_EQ(key, -7);
        EXPECT_EQ(modifiers, Qt::AltModifier);
    }
}

// A card's tool-tip names the pose, its file and its rank, and says how to rank it; a custom
// library pose has no rank to change.
TEST(SheetToolTip, NamesTheRankAndHintsTheRightClick)
{
    // The last column says whether the tip must hint at the right click; only the custom pose must
    // go without it.
    const struct { int rank; const char *word; bool ranks; } cases[] = {
        {kRankUnranked, "Rank: Unranked.", true},
        {kRankFavorite, "Rank: Favorite.", true},
        {kRankHidden, "Rank: Hidden.", true},
        {kRankCustomPose, "A custom library pose", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        const QString tip = sheetCardToolTip(QStringLiteral("Sit 01 Chair (G8F)"), QStringLiteral("/lib/Sit 01 Chair.duf"), c.rank);
        // Fixes the order of the tip: the label, then the file, each on a line of its own, with
        // the rank after them.
        EXPECT_TRUE(tip.startsWith(QStringLiteral("Sit 01 Chair (G8F)\n/lib/Sit 01 Chair.duf\n")));
        EXPECT_TRUE(tip.contains(QString::fromUtf8(c.word)));
        // Compared with the flag instead of expected true, so a hint on a custom pose fails just
        // as a missing one does elsewhere.
        EXPECT_EQ(tip.contains(QStringLiteral("Right-click")), c.ranks);
    }
}

} // namespace

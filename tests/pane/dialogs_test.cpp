// The settings dialog and the prop-origin dialog: their controls, what they start from and what
// they give back, and the pane's flows around them (stored settings, the About action).

#include "pane/tarnwickrotorderdlg.h"
#include "pane/tarnwicksettingsdlg.h"

#include "pane/commands.h"
#include "pane/dispatch.h"
#include "pane/layout.h"
#include "pane/settingsfile.h"

#include "widgetfixture.h"

#include <dzaction.h>
#include <dzactionmgr.h>
#include <dzmainwindow.h>
#include <dznode.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace tarnwick;

namespace {

// The group boxes of a dialog, in the order they were added.
QList<QGroupBox *> groupsOf(const QDialog &dialog)
{
    // Restricted to direct children so that positions stay stable; the tests address groups by
    // index.
    return dialog.findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
}

// The element type selects the kind of control, so asking a group for radio buttons and getting an
// empty list proves that it has none. The position in the list is the value the tests work with.
template <class T>
QList<T *> controlsOf(const QGroupBox *group)
{
    return group->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly);
}

// Gives the labels in button order, so that one comparison covers wording, number and sequence.
QStringList textsOf(const QList<QRadioButton *> &buttons)
{
    QStringList texts;
    for (const QRadioButton *b : buttons)
        texts << b->text();
    return texts;
}

// Positions of the checked buttons.
QList<int> checkedOf(const QList<QRadioButton *> &buttons)
{
    // Empty when nothing is checked and longer than one if exclusivity fails, two states that a
    // single index could not express.
    QList<int> checked;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            checked << i;
    return checked;
}

// Listed in box order, so element i belongs to group i of the settings dialog. Boxes 0 and 2 start
// checked, the other three unchecked.
const OptionFlags kDefaultFlags{true, false, true, false, false};

// [SECTION] The settings dialog on its own

class SettingsDialogTest : public PaneStateTest {};

// The position of a title decides which flag its box controls, so the titles are compared by index
// and not merely looked up.
TEST_F(SettingsDialogTest, FiveTitledGroupsEachWithOneUnlabelledBox)
{
    TarnwickSettingsDlg dialog(nullptr, kDefaultFlags);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Tarnwick"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tarnwick Settings"));
    // Minimum and maximum must both be exactly this size, which makes the dialog impossible to
    // resize.
    EXPECT_EQ(dialog.minimumSize(), QSize(300, 300));
    EXPECT_EQ(dialog.maximumSize(), QSize(300, 300));
    // isHidden reports a widget's own state and so works although this dialog is never shown;
    // isVisible would be false for all three buttons.
    EXPECT_TRUE(dialog.getHelpButton()->isHidden());
    EXPECT_FALSE(dialog.getOKButton()->isHidden());
    EXPECT_FALSE(dialog.getCancelButton()->isHidden());

    const QStringList titles{QStringLiteral(" Allow pose limits violation in Pose Finder"),
                             QStringLiteral(" Allow face expression limits violation in Pose Finder"),
                             QStringLiteral(" Allow bone translations "),
                             QStringLiteral(" Ignore poses from pose-pair products "),
                             QStringLiteral(" Don't notify me about plugin updates ")};
    const QList<QGroupBox *> groups = groupsOf(dialog);
    // Stops here on a mismatch, because the loop bound is the number of groups while the index is
    // also used on titles.
    ASSERT_EQ(groups.size(), titles.size());
    for (int i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i]->title(), titles[i]) << i;
        const QList<QCheckBox *> boxes = controlsOf<QCheckBox>(groups[i]);
        ASSERT_EQ(boxes.size(), 1) << i;
        EXPECT_EQ(boxes[0]->text(), QString()) << i;
        auto *column = qobject_cast<QVBoxLayout *>(groups[i]->layout());
        ASSERT_NE(column, nullptr) << i;
        // A result of 0 means first in the layout; a box that was only a child of the group,
        // without being laid out, would give -1.
        EXPECT_EQ(column->indexOf(boxes[0]), 0) << i;
    }
}

// Checks the way in and the way out separately, first the boxes and then optionFlags, so two
// errors that cancel each other out are still caught.
TEST_F(SettingsDialogTest, BoxesShowTheFlagsGivenAndReadBack)
{
    const struct {
        const char *name;
        OptionFlags flags;
    } cases[] = {{"defaults", kDefaultFlags},
                 {"all on", {true, true, true, true, true}},
                 {"all off", {false, false, false, false, false}},
                 {"defaults inverted", {false, true, false, true, true}}};
    for (const auto &c : cases) {
        TarnwickSettingsDlg dialog(nullptr, c.flags);
        const QList<QGroupBox *> groups = groupsOf(dialog);
        ASSERT_EQ(groups.size(), 5) << c.name;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(controlsOf<QCheckBox>(groups[i]).value(0)->isChecked(), c.flags[std::size_t(i)])
                << c.name << " box " << i;
        EXPECT_EQ(dialog.optionFlags(), c.flags) << c.name;
    }
}

// Catches swapped boxes that the fixed patterns above cannot, since those give flags 0 and 2 the
// same value in every case. Toggling box 2 must turn the defaults into {true, false, false, false,
// false}.
TEST_F(SettingsDialogTest, EachBoxReadsBackAsItsOwnFlag)
{
    for (int i = 0; i < 5; ++i) {
        TarnwickSettingsDlg dialog(nullptr, kDefaultFlags);
        controlsOf<QCheckBox>(groupsOf(dialog)[i]).value(0)->toggle();
        OptionFlags expected = kDefaultFlags;
        expected[std::size_t(i)] = !expected[std::size_t(i)];
        EXPECT_EQ(dialog.optionFlags(), expected) << "box " << i;
    }
}

// The constructor has this side effect on the shared browse state even if the dialog is never run.
// The stored settings must not follow the flags passed in, which only fill the boxes.
TEST_F(SettingsDialogTest, OpeningClearsThePoseAppliedFlagOnly)
{
    browseState().poseApplied = true;
    // Taken by value before the dialog exists; a reference would always match.
    const TarnwickSettings before = tarnwickSettings();
    TarnwickSettingsDlg dialog(nullptr, {false, true, false, true, true});
    EXPECT_FALSE(browseState().poseApplied);
    EXPECT_EQ(tarnwickSettings().allowPoseLimitsViolation, before.allowPoseLimitsViolation);
    EXPECT_EQ(tarnwickSettings().allowFaceLimitsViolation, before.allowFaceLimitsViolation);
    EXPECT_EQ(tarnwickSettings().doNotNotifyUpdates, before.doNotNotifyUpdates);
}

// [SECTION] The prop-origin dialog on its own

class RotOrderDialogTest : public PaneStateTest {};

TEST_F(RotOrderDialogTest, ThreeCentredGroupsInOrder)
{
    // No rotation order is given here, so the second group must start without a checked button
    // until checkRotationOrder is called.
    TarnwickRotOrderDlg dialog(nullptr, 0, 0.5f);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Tarnwick"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Optimize Prop Origin"));
    EXPECT_EQ(dialog.minimumSize(), QSize(220, 360));
    EXPECT_EQ(dialog.maximumSize(), QSize(220, 360));
    EXPECT_TRUE(dialog.getHelpButton()->isHidden());
    EXPECT_FALSE(dialog.getHelpButton()->isEnabled());

    const QList<QGroupBox *> groups = groupsOf(dialog);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0]->title(), QStringLiteral(" Origin "));
    EXPECT_EQ(groups[1]->title(), QStringLiteral(" Rotation order "));
    EXPECT_EQ(groups[2]->title(), QStringLiteral(" Translation nudge "));
    for (const QGroupBox *g : groups) {
        EXPECT_EQ(g->alignment(), Qt::AlignHCenter) << g->title().toStdString();
        ASSERT_NE(qobject_cast<QVBoxLayout *>(g->layout()), nullptr) << g->title().toStdString();
        EXPECT_EQ(g->layout()->alignment(), Qt::AlignHCenter) << g->title().toStdString();
    }
    EXPECT_EQ(textsOf(controlsOf<QRadioButton>(groups[0])),
              (QStringList{"No change", "Imported model origin", "Object center", "Current world center"}));
    // These positions are the numbers used by checkRotationOrder and rotationOrder, from 0 for XYZ
    // to 5 for ZYX, so the sequence must not change on its own.
    EXPECT_EQ(textsOf(controlsOf<QRadioButton>(groups[1])), (QStringList{"XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX"}));
    EXPECT_TRUE(checkedOf(controlsOf<QRadioButton>(groups[1])).isEmpty());
    const QList<QLineEdit *> fields = controlsOf<QLineEdit>(groups[2]);
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields[0]->text(), QStringLiteral("0.5"));
    EXPECT_TRUE(controlsOf<QRadioButton>(groups[2]).isEmpty());
}

// Only 0 to 3 select a button. Anything else, such as 4 or -1, leaves the group empty, and
// originChoice then answers 0 instead of handing the bad value back.
TEST_F(RotOrderDialogTest, StoredOriginChoiceIsPreselectedWhenInRange)
{
    const struct {
        int stored;
        QList<int> checked;
        int readBack;
    } cases[] = {{0, {0}, 0},  {1, {1}, 1},  {2, {2}, 2},  {3, {3}, 3},
                 {4, {}, 0},   {-1, {}, 0},  {std::numeric_limits<int>::max(), {}, 0},
                 {std::numeric_limits<int>::min(), {}, 0}};
    for (const auto &c : cases) {
        TarnwickRotOrderDlg dialog(nullptr, c.stored, 0.5f);
        EXPECT_EQ(checkedOf(controlsOf<QRadioButton>(groupsOf(dialog)[0])), c.checked) << c.stored;
        EXPECT_EQ(dialog.originChoice(), c.readBack) << c.stored;
    }
}

TEST_F(RotOrderDialogTest, OriginButtonsAreExclusive)
{
    TarnwickRotOrderDlg dialog(nullptr, 1, 0.5f);
    const QList<QRadioButton *> origins = controlsOf<QRadioButton>(groupsOf(dialog)[0]);
    // click goes through the same path as a user's press, so the preselected button 1 has to give
    // way by the group's own exclusivity.
    origins[3]->click();
    EXPECT_EQ(checkedOf(origins), QList<int>{3});
    EXPECT_EQ(dialog.originChoice(), 3);
}

TEST_F(RotOrderDialogTest, CheckedRotationOrderFollowsTheCaller)
{
    // Covers the six valid orders and two values beyond each end. Order 6 checks nothing and reads
    // back as -1, so a caller can tell no selection from XYZ, which is 0.
    for (int order = -2; order <= 7; ++order) {
        TarnwickRotOrderDlg dialog(nullptr, 0, 0.5f);
        dialog.checkRotationOrder(order);
        const bool valid = order >= 0 && order <= 5;
        EXPECT_EQ(checkedOf(controlsOf<QRadioButton>(groupsOf(dialog)[1])), valid ? QList<int>{order} : QList<int>{})
            << order;
        EXPECT_EQ(dialog.rotationOrder(), valid ? order : -1) << order;
    }
    // The user's pick replaces the caller's; the two groups do not share exclusivity.
    TarnwickRotOrderDlg dialog(nullptr, 2, 0.5f);
    // Preselects XYZ before the click on the last button, so the result 5 shows a replacement, and
    // the origin 2 shows that the other group was not touched.
    dialog.checkRotationOrder(0);
    controlsOf<QRadioButton>(groupsOf(dialog)[1])[5]->click();
    EXPECT_EQ(dialog.rotationOrder(), 5);
    EXPECT_EQ(dialog.originChoice(), 2);
}

// The shown text is rounded to six significant digits: 0.1f, which has no exact binary form,
// appears simply as 0.1, while 1e-7 switches to exponent form.
TEST_F(RotOrderDialogTest, NudgeShowsInTheGeneralFormat)
{
    const struct {
        float stored;
        const char *shown;
    } cases[] = {{0.5f, "0.5"},
                 {0.1f, "0.1"},
                 {2.0f, "2"},
                 {-0.25f, "-0.25"},
                 {0.0f, "0"},
                 {1e-7f, "1e-07"},
                 {123456789.0f, "1.23457e+08"},
                 {std::numeric_limits<float>::quiet_NaN(), "nan"},
                 {std::numeric_limits<float>::infinity(), "inf"}};
    for (const auto &c : cases) {
        TarnwickRotOrderDlg dialog(nullptr, 0, c.stored);
        EXPECT_EQ(controlsOf<QLineEdit>(groupsOf(dialog)[2]).value(0)->text(), QLatin1String(c.shown)) << c.shown;
    }
}

// The whole text must be a number apart from blanks around it: 2cm does not count as 2. Values
// that are infinite, or become so as a float like 1e50, give 0.5 too, while 0 and negative numbers
// are kept.
TEST_F(RotOrderDialogTest, NudgeTextThatIsNotAFiniteNumberReadsAsOneHalf)
{
    const struct {
        const char *text;
        float value;
    } cases[] = {{"0.25", 0.25f}, {" 3 ", 3.0f},  {"-1", -1.0f},  {"1e-3", 0.001f}, {"0", 0.0f},
                 {"abc", 0.5f},   {"", 0.5f},     {"1,5", 0.5f},  {"2cm", 0.5f}, {"nan", 0.5f},
                 {"inf", 0.5f},   {"-inf", 0.5f}, {"1e50", 0.5f}};
    for (const auto &c : cases) {
        // The starting nudge of 2 matches none of the expected values, so text that was ignored
        // would be noticed.
        TarnwickRotOrderDlg dialog(nullptr, 0, 2.0f);
        controlsOf<QLineEdit>(groupsOf(dialog)[2]).value(0)->setText(QLatin1String(c.text));
        EXPECT_EQ(dialog.nudge(), c.value) << '"' << c.text << '"';
    }
}

} // namespace

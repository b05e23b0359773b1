// The settings dialog and the prop-origin dialog: their controls, what they start from and what
// they give back, and the pane's flows around them (stored settings, the About action).

#include "pane/dialogs/tarnwickrotorderdlg.h"
#include "pane/dialogs/tarnwicksettingsdlg.h"

#include "pane/commands.h"
#include "pane/dispatch.h"
#include "pane/layout.h"
#include "pane/regions.h"
#include "pane/settingsfile.h"

#include "pane/widgetfixture.h"

#include <dzaction.h>
#include <dzactionmgr.h>
#include <dzmainwindow.h>
#include <dznode.h>
#include <dzskeleton.h>

#include <QAbstractButton>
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
    // Only direct children count, so a box nested inside a group would not shift the positions.
    // The tests index this list, taking group 0 of the prop-origin dialog as the origins, 1 as the
    // rotation orders and 2 as the nudge.
    return dialog.findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
}

// Typed counterpart of groupsOf. It finds the controls because a layout makes the widgets added to
// it children of the widget it is set on, here the group box. The position in the result is the
// number that the tests compare with an origin choice or a rotation order.
template <class T>
QList<T *> controlsOf(const QGroupBox *group)
{
    return group->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly);
}

// Keeps the button order, so a single list comparison checks the labels, their number and their
// sequence.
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
    // A list rather than a single index, so that no selection and a double selection can both be
    // told from a proper one: with only the third button checked it gives {2}, with none an empty
    // list.
    QList<int> checked;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            checked << i;
    return checked;
}

// The dialog keeps one size, at least atLeast, and every control shown in it gets the height it
// needs (with large system fonts a smaller fixed size would squeeze them to nothing).
void expectFixedAndRoomy(QDialog &dialog, QSize atLeast)
{
    // Equal minimum and maximum sizes are what stops a Qt widget from being resized. They also let
    // the next two checks look at the minimum alone.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_GE(dialog.minimumWidth(), atLeast.width());
    EXPECT_GE(dialog.minimumHeight(), atLeast.height());
    dialog.show();  // lays out the group boxes too
    // This search is recursive, unlike groupsOf, so it reaches the controls inside the group boxes
    // as well as the dialog's own buttons.
    for (const QWidget *w : dialog.findChildren<QWidget *>()) {
        // Hidden controls, such as the help button in both dialogs, get no space from the layout
        // and would fail the height check for no reason. Labels and containers are left out by the
        // two casts.
        if (w->isHidden() || !(qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)))
            continue;
        // The bound comes from the widget itself, so it grows with the system font where a pixel
        // count would not.
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->metaObject()->className();
    }
}

// The sequence is that of the dialog's boxes: pose limits, face limits, bone translations,
// pose-pair products, update notices. It must also equal what a fresh TarnwickSettings holds,
// because the settings flow test below expects the dialog to open with these flags after a reset.
const OptionFlags kDefaultFlags{true, false, true, false, false};

// [SECTION] The settings dialog on its own

class SettingsDialogTest : public PaneStateTest {};

// Ties each title to its position. Since box i is later read as flag i, moving a group without
// moving its flag would change the meaning of a stored setting.
TEST_F(SettingsDialogTest, FiveTitledGroupsEachWithOneUnlabelledBox)
{
    TarnwickSettingsDlg dialog(nullptr, kDefaultFlags);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Tarnwick"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tarnwick Settings"));
    expectFixedAndRoomy(dialog, QSize(300, 300));
    EXPECT_TRUE(dialog.getHelpButton()->isHidden());
    EXPECT_FALSE(dialog.getOKButton()->isHidden());
    EXPECT_FALSE(dialog.getCancelButton()->isHidden());

    const QStringList titles{QStringLiteral(" Allow pose limits violation in Pose Finder"),
                             QStringLiteral(" Allow face expression limits violation in Pose Finder"),
                             QStringLiteral(" Allow bone translations "),
                             QStringLiteral(" Ignore poses from pose-pair products "),
                             QStringLiteral(" Don't notify me about plugin updates ")};
    const QList<QGroupBox *> groups = groupsOf(dialog);
    // Has to stop the test on a mismatch, since the loop runs over the groups and uses the same
    // index on titles.
    ASSERT_EQ(groups.size(), titles.size());
    for (int i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i]->title(), titles[i]) << i;
        const QList<QCheckBox *> boxes = controlsOf<QCheckBox>(groups[i]);
        ASSERT_EQ(boxes.size(), 1) << i;
        // The group title serves as the label, so the box itself carries no text.
        EXPECT_EQ(boxes[0]->text(), QString()) << i;
        auto *column = qobject_cast<QVBoxLayout *>(groups[i]->layout());
        ASSERT_NE(column, nullptr) << i;
        // indexOf gives -1 for a widget that the layout does not manage, so 0 proves both that the
        // box is laid out and that it comes first.
        EXPECT_EQ(column->indexOf(boxes[0]), 0) << i;
    }
}

// Round trip without any user action: flags go in through the constructor, show on the boxes and
// come back from optionFlags. Flags 0 and 2 are equal in every case here, so a mix-up of those two
// would pass; the single toggles in the next test tell them apart.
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

// Changes one box per fresh dialog, so earlier toggles cannot add up. For box 1 the defaults
// {true, false, true, false, false} must come back as {true, true, true, false, false}; any other
// flag moving means that box and flag are mismatched.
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

TEST_F(SettingsDialogTest, OpeningClearsThePoseAppliedFlagOnly)
{
    // Set beforehand, since otherwise finding it false after the constructor would prove nothing.
    browseState().poseApplied = true;
    // A copy, not a reference: with a reference the comparisons below would set the live settings
    // against themselves.
    const TarnwickSettings before = tarnwickSettings();
    // Construction alone is enough to clear the flag; the dialog is never run. The flags passed
    // are the opposite of kDefaultFlags, so a constructor that wrote them into the stored settings
    // would show up against a default start.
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
    // The constructor takes the origin choice and the nudge but no rotation order. That one comes
    // later through checkRotationOrder, which is why the order buttons are all expected to be
    // unchecked below.
    TarnwickRotOrderDlg dialog(nullptr, 0, 0.5f);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Tarnwick"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Optimize Prop Origin"));
    expectFixedAndRoomy(dialog, QSize(220, 360));
    EXPECT_TRUE(dialog.getHelpButton()->isHidden());
    // This dialog disables the help button as well as hiding it; for the settings dialog only the
    // hiding is checked.
    EXPECT_FALSE(dialog.getHelpButton()->isEnabled());

    const QList<QGroupBox *> groups = groupsOf(dialog);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0]->title(), QStringLiteral(" Origin "));
    EXPECT_EQ(groups[1]->title(), QStringLiteral(" Rotation order "));
    EXPECT_EQ(groups[2]->title(), QStringLiteral(" Translation nudge "));
    for (const QGroupBox *g : groups) {
        // Two separate alignments: this one places the group's title, the one on the layout places
        // the controls inside.
        EXPECT_EQ(g->alignment(), Qt::AlignHCenter) << g->title().toStdString();
        ASSERT_NE(qobject_cast<QVBoxLayout *>(g->layout()), nullptr) << g->title().toStdString();
        EXPECT_EQ(g->layout()->alignment(), Qt::AlignHCenter) << g->title().toStdString();
    }
    EXPECT_EQ(textsOf(controlsOf<QRadioButton>(groups[0])),
              (QStringList{"No change", "Imported model origin", "Object center", "Current world center"}));
    // The position of a label is the value passed around for it: checkRotationOrder(3) selects
    // YZX, and picking ZYX makes rotationOrder return 5. Reordering the labels alone would
    // silently apply another order.
    EXPECT_EQ(textsOf(controlsOf<QRadioButton>(groups[1])), (QStringList{"XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX"}));
    EXPECT_TRUE(checkedOf(controlsOf<QRadioButton>(groups[1])).isEmpty());
    const QList<QLineEdit *> fields = controlsOf<QLineEdit>(groups[2]);
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields[0]->text(), QStringLiteral("0.5"));
    EXPECT_TRUE(controlsOf<QRadioButton>(groups[2]).isEmpty());
}

// A stored value outside 0 to 3 checks no button at all, yet reads back as 0, the same as "No
// change". So a stored 4 shows an empty group and becomes 0 if the user accepts without picking.
// The int limits cover index arithmetic at the far ends.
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
    // Button 1 is preselected, so a group without exclusivity would end up as {1, 3}.
    origins[3]->click();
    EXPECT_EQ(checkedOf(origins), QList<int>{3});
    EXPECT_EQ(dialog.originChoice(), 3);
}

TEST_F(RotOrderDialogTest, CheckedRotationOrderFollowsTheCaller)
{
    // Runs two steps past each end of the valid range. For -2, -1, 6 and 7 no button may be
    // checked and rotationOrder must report -1, unlike originChoice, which falls back to 0 when
    // nothing is checked.
    for (int order = -2; order <= 7; ++order) {
        // A new dialog for each order, so that a button checked in an earlier round cannot stand
        // in for one that was not checked now.
        TarnwickRotOrderDlg dialog(nullptr, 0, 0.5f);
        dialog.checkRotationOrder(order);
        const bool valid = order >= 0 && order <= 5;
        EXPECT_EQ(checkedOf(controlsOf<QRadioButton>(groupsOf(dialog)[1])), valid ? QList<int>{order} : QList<int>{})
            << order;
        EXPECT_EQ(dialog.rotationOrder(), valid ? order : -1) << order;
    }
    // The user's pick replaces the caller's; the two groups do not share exclusivity.
    TarnwickRotOrderDlg dialog(nullptr, 2, 0.5f);
    // Order 0 is checked by the caller and button 5 by the user; 5 must win while the origin stays
    // at 2. Were all the radio buttons in one exclusive set, the click would also clear the origin
    // and originChoice would drop to 0.
    dialog.checkRotationOrder(0);
    controlsOf<QRadioButton>(groupsOf(dialog)[1])[5]->click();
    EXPECT_EQ(dialog.rotationOrder(), 5);
    EXPECT_EQ(dialog.originChoice(), 2);
}

// The field shows up to six significant digits without trailing zeros, so 123456789 becomes
// 1.23457e+08 and 2.0 becomes 2. A stored nudge that needs more digits is therefore shown rounded.
// NaN and infinity are shown as words, which the next test reads back as 0.5.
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

// Surrounding blanks and exponents are accepted, but a decimal comma, a unit or an empty field is
// not. 1e50 is finite as a double yet beyond the range of a float, so it also falls back.
TEST_F(RotOrderDialogTest, NudgeTextThatIsNotAFiniteNumberReadsAsOneHalf)
{
    const struct {
        const char *text;
        float value;
    } cases[] = {{"0.25", 0.25f}, {" 3 ", 3.0f},  {"-1", -1.0f},  {"1e-3", 0.001f}, {"0", 0.0f},
                 {"abc", 0.5f},   {"", 0.5f},     {"1,5", 0.5f},  {"2cm", 0.5f}, {"nan", 0.5f},
                 {"inf", 0.5f},   {"-inf", 0.5f}, {"1e50", 0.5f}};
    for (const auto &c : cases) {
        // Starts from 2 rather than 0.5, so that falling back to the stored nudge could not be
        // mistaken for the fixed fallback of one half.
        TarnwickRotOrderDlg dialog(nullptr, 0, 2.0f);
        controlsOf<QLineEdit>(groupsOf(dialog)[2]).value(0)->setText(QLatin1String(c.text));
        EXPECT_EQ(dialog.nudge(), c.value) << '"' << c.text << '"';
    }
}

// [SECTION] Running the dialogs over the main window, and the pane's flows around them

class DialogFlowTest : public PaneWidgetTest {
protected:
    // The order matters: the window must exist before the action can go into its action manager,
    // and the action must be there before makePane, because the pane enables it while being
    // constructed. Disabling it last lets each test credit a later enabling to the flow it runs.
    void SetUp() override
    {
        PaneWidgetTest::SetUp();
        m_window = std::make_unique<DzMainWindow>();
        m_about = new DzAction(QStringLiteral("About"), QString());
        m_about->setObjectName(QStringLiteral("TarnwickAboutAction"));
        m_window->getActionMgr()->addAction(m_about);
        makePane();
        m_about->setEnabled(false);  // the pane's construction enabled it
    }
    // Undoes SetUp in reverse, so the pane goes before the window it was built with, and the base
    // fixture is taken down last.
    void TearDown() override
    {
        m_pane.reset();
        m_window.reset();
        PaneWidgetTest::TearDown();
    }
    // Aims at the centre of the region in a pane of 512 by 1024. The same size goes to both calls,
    // since a rectangle worked out for one size could miss its region in a pane of another.
    static void press(int region, int button = 1)
    {
        pressPane(QRectF(regionRect(region, 512, 1024)).center(), button, 512, 1024);
    }
    // Answers the next dialog: act runs on its controls, then the dialog gets answer.
    template <class Dialog, class Act>
    static void answerWith(const char *answer, Act act)
    {
        // The handler runs only when a dialog is executed, after answerWith has returned, so it
        // holds copies of both arguments. Whatever act itself captures by reference must live
        // until then; answer is copied as a pointer and is meant for string literals.
        DzDialogAnswers::queueHandler([answer, act](QDialog *d) {
            auto *dialog = dynamic_cast<Dialog *>(d);
            // A dialog of another type fails the test but still gets its answer.
            EXPECT_NE(dialog, nullptr) << "another dialog: " << d->windowTitle().toStdString();
            if (dialog) {
                // Checks that the dialog is opened over the main window and not as a free-standing
                // one.
                EXPECT_EQ(dialog->parentWidget(), dzApp->getInterface());
                act(*dialog);
            }
            return QString::fromLatin1(answer);
        });
    }
    static QCheckBox *box(TarnwickSettingsDlg &dialog, int i)
    {
        return controlsOf<QCheckBox>(groupsOf(dialog)[i]).value(0);
    }
    // Group 0 holds the origins and group 1 the rotation orders; i is the position in the group
    // and so also the value it stands for.
    static QRadioButton *radio(TarnwickRotOrderDlg &dialog, int group, int i)
    {
        return controlsOf<QRadioButton>(groupsOf(dialog)[group]).value(i);
    }
    static QLineEdit *nudgeField(TarnwickRotOrderDlg &dialog) { return controlsOf<QLineEdit>(groupsOf(dialog)[2]).value(0); }
    // Collects the separate settings fields in the order of the dialog's boxes, so that they
    // compare directly with optionFlags. The result is a copy and can serve as a snapshot of the
    // state before an action.
    static OptionFlags storedFlags()
    {
        const TarnwickSettings &s = tarnwickSettings();
        return {s.allowPoseLimitsViolation, s.allowFaceLimitsViolation, s.allowBoneTranslations,
                s.ignorePosePairProducts, s.doNotNotifyUpdates};
    }
    // A root prop in the scene, selected, with rotation order.
    static DzNode *addProp(DzRotationOrder order)
    {
        // A plain node rather than a skeleton, which is what leads Optimize Editing to the
        // prop-origin dialog; the figure test at the end covers the other path.
        DzNode *prop = DzFigureFactory::create(QStringLiteral("Box"));
        prop->setRotationOrder(order);
        dzScene->addNode(prop);
        dzScene->setPrimarySelection(prop);
        return prop;
    }

    std::unique_ptr<DzMainWindow> m_window;
    DzAction *m_about = nullptr;  // owned by the action manager
};

// Both functions must return false and leave their in-out arguments as they were. The starting
// flags are the opposite of kDefaultFlags, so an overwrite with defaults would be noticed, and the
// empty log shows that no dialog was run and dismissed.
TEST_F(DialogFlowTest, WithoutAMainWindowNoDialogRuns)
{
    m_window.reset();
    OptionFlags flags{false, true, false, true, true};
    EXPECT_FALSE(execSettingsDialog(flags));
    EXPECT_EQ(flags, (OptionFlags{false, true, false, true, true}));
    int choice = 2;
    float nudge = 0.25f;
    DzRotationOrder order(DzRotationOrder::ZXY);
    EXPECT_FALSE(execRotOrderDialog(choice, nudge, order));
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(nudge, 0.25f);
    EXPECT_EQ(order, DzRotationOrder(DzRotationOrder::ZXY));
    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
}

TEST_F(DialogFlowTest, SettingsDialogAcceptedGivesItsBoxes)
{
    // Differs from kDefaultFlags, so the check inside the handler shows that the dialog is filled
    // from this argument and not from defaults. Toggling boxes 0 and 4 then turns it into {true,
    // false, true, true, true}.
    OptionFlags flags{false, false, true, true, false};
    answerWith<TarnwickSettingsDlg>("OK", [](TarnwickSettingsDlg &d) {
        EXPECT_EQ(d.optionFlags(), (OptionFlags{false, false, true, true, false}));
        box(d, 0)->toggle();
        box(d, 4)->toggle();
    });
    EXPECT_TRUE(execSettingsDialog(flags));
    EXPECT_EQ(flags, (OptionFlags{true, false, true, true, true}));
    const QList<DzDialogAnswers::Entry> log = DzDialogAnswers::log();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].kind, QStringLiteral("dialog"));
    EXPECT_EQ(log[0].title, QStringLiteral("Tarnwick Settings"));
    EXPECT_EQ(log[0].text, QStringLiteral("Tarnwick"));
    // The dialog is gone once it has been answered.
    EXPECT_TRUE(m_window->findChildren<DzBasicDialog *>().isEmpty());
}

// The handler first checks what the dialog starts with, then changes all three inputs. Unchanged
// arguments after Cancel therefore mean that the edits were dropped, not that there were none.
TEST_F(DialogFlowTest, PropOriginDialogStartsFromTheStoredValuesAndTheGivenOrder)
{
    int choice = 3;
    float nudge = 0.125f;
    DzRotationOrder order(DzRotationOrder::YZX);
    answerWith<TarnwickRotOrderDlg>("Cancel", [](TarnwickRotOrderDlg &d) {
        EXPECT_EQ(checkedOf(controlsOf<QRadioButton>(groupsOf(d)[0])), QList<int>{3});
        EXPECT_EQ(checkedOf(controlsOf<QRadioButton>(groupsOf(d)[1])), QList<int>{DzRotationOrder::YZX});
        EXPECT_EQ(nudgeField(d)->text(), QStringLiteral("0.125"));
        radio(d, 0, 1)->click();
        radio(d, 1, 0)->click();
        nudgeField(d)->setText(QStringLiteral("9"));
    });
    EXPECT_FALSE(execRotOrderDialog(choice, nudge, order));
    EXPECT_EQ(choice, 3);
    EXPECT_EQ(nudge, 0.125f);
    EXPECT_EQ(order, DzRotationOrder(DzRotationOrder::YZX));
    EXPECT_EQ(DzDialogAnswers::log().value(0).title, QStringLiteral("Optimize Prop Origin"));
    EXPECT_TRUE(m_window->findChildren<DzBasicDialog *>().isEmpty());
}

// Each case runs one accepted dialog. In the third, the stored choice 4 preselects nothing and the
// user picks nothing, so accepting turns it into 0; in the last, the text abc gives the fallback
// nudge of 0.5 while the other two values pass through.
TEST_F(DialogFlowTest, PropOriginDialogAcceptedGivesItsChoices)
{
    const struct {
        const char *name;
        int storedChoice;
        int pickOrigin;  // -1: leave as preselected
        int givenOrder;  // any value outside 0 to 5 leaves every order button unchecked
        int pickOrder;   // -1: leave as preselected
        const char *nudgeText;
        int choice;
        float nudge;
        int order;
    } cases[] = {
        {"untouched", 2, -1, DzRotationOrder::XZY, -1, nullptr, 2, 0.5f, DzRotationOrder::XZY},
        {"all changed", 0, 3, DzRotationOrder::XYZ, DzRotationOrder::ZYX, "0.25", 3, 0.25f, DzRotationOrder::ZYX},
        {"stored choice out of range", 4, -1, DzRotationOrder::ZXY, -1, nullptr, 0, 0.5f, DzRotationOrder::ZXY},
        {"nudge not a number", 1, -1, DzRotationOrder::YXZ, -1, "abc", 1, 0.5f, DzRotationOrder::YXZ},
    };
    for (const auto &c : cases) {
        int choice = c.storedChoice;
        float nudge = 0.5f;
        DzRotationOrder order(c.givenOrder);
        // Capturing c by reference works because the handler is used up by execRotOrderDialog
        // within the same round of the loop.
        answerWith<TarnwickRotOrderDlg>("OK", [&c](TarnwickRotOrderDlg &d) {
            if (c.pickOrigin >= 0)
                radio(d, 0, c.pickOrigin)->click();
            if (c.pickOrder >= 0)
                radio(d, 1, c.pickOrder)->click();
            if (c.nudgeText)
                nudgeField(d)->setText(QLatin1String(c.nudgeText));
        });
        EXPECT_TRUE(execRotOrderDialog(choice, nudge, order)) << c.name;
        EXPECT_EQ(choice, c.choice) << c.name;
        EXPECT_EQ(nudge, c.nudge) << c.name;
        EXPECT_EQ(order.toInt(), c.order) << c.name;
    }
}

// Plugin Settings: an accepted dialog stores the five flags and writes the settings
// file; the About action is enabled after it. Every outcome ends with an empty tool-tip text.
TEST_F(DialogFlowTest, SettingsButtonStoresOnlyTheFlagOfTheBoxChanged)
{
    for (int i = 0; i < 5; ++i) {
        // Each round starts from default settings, no settings file, a disabled About action and a
        // stale tool tip, so that nothing left by the box before can satisfy the checks.
        tarnwickSettings() = TarnwickSettings();
        QFile::remove(tagged("settings"));
        m_about->setEnabled(false);
        paneState().toolTipText = QStringLiteral("stale");
        answerWith<TarnwickSettingsDlg>("OK", [i](TarnwickSettingsDlg &d) {
            EXPECT_EQ(d.optionFlags(), kDefaultFlags);
            box(d, i)->toggle();
        });
        press(Region::PluginSettings);
        OptionFlags expected = kDefaultFlags;
        expected[std::size_t(i)] = !expected[std::size_t(i)];
        EXPECT_EQ(storedFlags(), expected) << "box " << i;
        EXPECT_TRUE(m_about->isEnabled()) << "box " << i;
        EXPECT_EQ(paneState().toolTipText, QString()) << "box " << i;
        // Resetting the settings before reading the file makes the last check depend on what was
        // written; without it the values still in memory would pass.
        tarnwickSettings() = TarnwickSettings();
        ASSERT_TRUE(readSettingsFile(tagged("settings"))) << "box " << i;
        EXPECT_EQ(storedFlags(), expected) << "box " << i << " as written";
    }
}

TEST_F(DialogFlowTest, SettingsButtonCancelledChangesNothing)
{
    TarnwickSettings &s = tarnwickSettings();
    // These two values differ from kDefaultFlags, so the handler can tell a dialog filled from the
    // stored settings from one filled with defaults.
    s.allowPoseLimitsViolation = false;
    s.doNotNotifyUpdates = true;
    const OptionFlags before = storedFlags();
    browseState().poseApplied = true;
    paneState().toolTipText = QStringLiteral("stale");
    answerWith<TarnwickSettingsDlg>("Cancel", [&before](TarnwickSettingsDlg &d) {
        EXPECT_EQ(d.optionFlags(), before);  // the dialog shows the stored flags
        for (int i = 0; i < 5; ++i)
            box(d, i)->toggle();
    });
    press(Region::PluginSettings);
    // Confirms that a dialog did open. Otherwise the unchanged flags below could simply mean that
    // the press did nothing.
    EXPECT_EQ(DzDialogAnswers::log().size(), 1);
    EXPECT_EQ(storedFlags(), before);
    EXPECT_FALSE(QFile::exists(tagged("settings")));
    EXPECT_FALSE(m_about->isEnabled());
    EXPECT_FALSE(browseState().poseApplied);  // cleared by opening the dialog
    EXPECT_EQ(paneState().toolTipText, QString());
}

// Optimize Editing on a prop: the accepted dialog's origin choice and nudge are stored,
// the About action is enabled; a cancelled one changes nothing. The hold is accepted either way.
TEST_F(DialogFlowTest, OptimizeOnAPropStoresTheAcceptedChoices)
{
    // With no origin preselected and none picked by the handler, accepting must replace this 4 by
    // 0 in the stored settings.
    tarnwickSettings().propOriginChoice = 4;  // outside the four choices
    DzNode *prop = addProp(DzRotationOrder::YZX);
    answerWith<TarnwickRotOrderDlg>("OK", [](TarnwickRotOrderDlg &d) {
        EXPECT_TRUE(checkedOf(controlsOf<QRadioButton>(groupsOf(d)[0])).isEmpty());
        EXPECT_EQ(d.rotationOrder(), int(DzRotationOrder::YZX));
        radio(d, 1, DzRotationOrder::ZYX)->click();
        nudgeField(d)->setText(QStringLiteral("0.75"));
    });
    press(Region::OptimizeEditing);
    EXPECT_EQ(tarnwickSettings().propOriginChoice, 0);
    EXPECT_EQ(tarnwickSettings().translationNudge, 0.75f);
    EXPECT_TRUE(m_about->isEnabled());
    // The optimization runs with the order picked.
    EXPECT_EQ(prop->getRotationOrder(), DzRotationOrder(DzRotationOrder::ZYX));
    EXPECT_EQ(paneState().toolTipText, QStringLiteral("\r\n\r\nOptimization succeeded\r\n\r\n"));
    // Must stop the test if there is no step, since the next line asks for step 0 by index.
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));
}

TEST_F(DialogFlowTest, OptimizeOnAPropCancelledChangesNothing)
{
    // Values other than those the handler enters, so that any edit leaking through Cancel would
    // show.
    tarnwickSettings().propOriginChoice = 2;
    tarnwickSettings().translationNudge = 0.125f;
    DzNode *prop = addProp(DzRotationOrder::ZXY);
    answerWith<TarnwickRotOrderDlg>("Cancel", [](TarnwickRotOrderDlg &d) {
        radio(d, 0, 3)->click();
        radio(d, 1, 0)->click();
        nudgeField(d)->setText(QStringLiteral("4"));
    });
    press(Region::OptimizeEditing);
    EXPECT_EQ(DzDialogAnswers::log().size(), 1);
    EXPECT_EQ(tarnwickSettings().propOriginChoice, 2);
    EXPECT_EQ(tarnwickSettings().translationNudge, 0.125f);
    EXPECT_EQ(prop->getRotationOrder(), DzRotationOrder(DzRotationOrder::ZXY));
    EXPECT_FALSE(m_about->isEnabled());
    EXPECT_FALSE(paneState().messageShown);
    ASSERT_EQ(dzUndoStack->getNumSteps(), 1);
    EXPECT_EQ(dzUndoStack->getStepName(0), QStringLiteral("tarnwick_stack"));
}

TEST_F(DialogFlowTest, OptimizeOnAFigureOpensNoDialog)
{
    // A skeleton, unlike the plain node made by addProp. No answer is queued, since the log must
    // stay empty for a figure.
    DzSkeleton *figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
    dzScene->addNode(figure);
    dzScene->setPrimarySelection(figure);
    press(Region::OptimizeEditing, 3);
    EXPECT_TRUE(DzDialogAnswers::log().isEmpty());
}

} // namespace

// Message boxes and file dialogs answered without a user, through Qt's own static calls.
#include "common/testapp.h"

#include <dzbasicdialog.h>
#include <dzdialoganswers.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The answers, the log and the enabled switch are static and outlive a test. SetUp therefore
// empties queue and log, and TearDown drops unused answers and switches answering off, so that
// later tests in the same program start without them.
class DialogAnswersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        DzDialogAnswers::setEnabled(true);
        DzDialogAnswers::clearQueue();
        DzDialogAnswers::clearLog();
    }
    void TearDown() override
    {
        DzDialogAnswers::clearQueue();
        DzDialogAnswers::setEnabled(false);
    }
    static DzDialogAnswers::Entry lastEntry()
    {
        const QList<DzDialogAnswers::Entry> log = DzDialogAnswers::log();
        // An empty log gives a default entry, so a test in which nothing was logged fails on its
        // comparisons instead of reading past the end of the list.
        return log.isEmpty() ? DzDialogAnswers::Entry() : log.last();
    }
};

enum class Box { Question, Warning, Critical, Information };

// One row of the table below. The logged text is kept apart from the queued one because they can
// differ: "&yes" is logged as "Yes", the label of the button that was taken.
struct BoxCase {
    const char *name;
    Box box;
    QMessageBox::StandardButtons buttons;
    const char *queued;  // nullptr: nothing queued
    QMessageBox::StandardButton expected;
    const char *logged;
};

class BoxAnswerTest : public DialogAnswersTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxAnswerTest, StaticCallReturnsTheAnswerAndTheBoxIsLogged)
{
    const BoxCase &c = GetParam();
    // Without a queued answer the box has to fall back on its own default, which is what the
    // Unanswered rows check.
    if (c.queued)
        DzDialogAnswers::queue(QLatin1String(c.queued));
    const QString title = QStringLiteral("Title %1").arg(QLatin1String(c.name));
    const QString text = QStringLiteral("Text of %1\nsecond line").arg(QLatin1String(c.name));
    QMessageBox::StandardButton got = QMessageBox::NoButton;
    switch (c.box) {
    case Box::Question: got = QMessageBox::question(nullptr, title, text, c.buttons); break;
    case Box::Warning: got = QMessageBox::warning(nullptr, title, text, c.buttons); break;
    case Box::Critical: got = QMessageBox::critical(nullptr, title, text, c.buttons); break;
    case Box::Information: got = QMessageBox::information(nullptr, title, text, c.buttons); break;
    }
    EXPECT_EQ(got, c.expected);
    const DzDialogAnswers::Entry e = lastEntry();
    // Indexed by the value of Box, so the order must match the enumerators: Box::Critical is 2 and
    // picks "critical".
    static const char *const kinds[] = {"question", "warning", "critical", "information"};
    EXPECT_EQ(e.kind, QLatin1String(kinds[int(c.box)]));
    EXPECT_EQ(e.title, title);
    EXPECT_EQ(e.text, text);
    EXPECT_EQ(e.answer, QLatin1String(c.logged));
    // Holds for the "Maybe" row as well: an answer that matches no button is still used up and
    // does not wait for the next box.
    EXPECT_EQ(DzDialogAnswers::pending(), 0);
}

const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;

// The last argument turns the name of each row into part of the test name, so names must be unique
// and made of letters, digits or underscores. In the last row "Maybe" fits neither button, so the
// box gets No and the log keeps both as "? Maybe -> No".
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxAnswerTest,
    ::testing::Values(
        BoxCase{"QuestionYes", Box::Question, yesNo, "Yes", QMessageBox::Yes, "Yes"},
        BoxCase{"QuestionNo", Box::Question, yesNo, "No", QMessageBox::No, "No"},
        BoxCase{"AnswerCaseAndMnemonicIgnored", Box::Question, yesNo, "&yes", QMessageBox::Yes, "Yes"},
        BoxCase{"UnansweredQuestionGetsNo", Box::Question, yesNo, nullptr, QMessageBox::No, "No"},
        BoxCase{"UnansweredWarningGetsOk", Box::Warning, QMessageBox::Ok, nullptr, QMessageBox::Ok, "OK"},
        BoxCase{"CriticalOk", Box::Critical, QMessageBox::Ok, "OK", QMessageBox::Ok, "OK"},
        BoxCase{"InformationCancel", Box::Information, QMessageBox::Ok | QMessageBox::Cancel, "Cancel",
                QMessageBox::Cancel, "Cancel"},
        BoxCase{"UnknownAnswerFallsBackAndSaysSo", Box::Question, yesNo, "Maybe", QMessageBox::No,
                "? Maybe -> No"}),
    [](const ::testing::TestParamInfo<BoxCase> &info) { return std::string(info.param.name); });

TEST_F(DialogAnswersTest, AnswersAreUsedInOrderOnePerBox)
{
    DzDialogAnswers::queue(QStringLiteral("Yes"));
    DzDialogAnswers::queue(QStringLiteral("No"));
    // No buttons are passed, so Qt offers its default pair for a question, Yes and No.
    EXPECT_EQ(QMessageBox::question(nullptr, QStringLiteral("1"), QStringLiteral("first")), QMessageBox::Yes);
    EXPECT_EQ(QMessageBox::question(nullptr, QStringLiteral("2"), QStringLiteral("second")), QMessageBox::No);
    EXPECT_EQ(DzDialogAnswers::log().size(), 2);
}

TEST_F(DialogAnswersTest, ExecutedBoxWithOnlyAPictureIsAMessage)
{
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("About"));
    box.setText(QStringLiteral("Version 1"));
    // A custom pixmap sets the icon of the box to NoIcon, so it is none of the four usual kinds
    // and has to be logged as a plain message. No button is added either; Qt supplies OK by
    // itself.
    box.setIconPixmap(QPixmap(8, 8));
    box.exec();
    EXPECT_EQ(lastEntry().kind, QStringLiteral("message"));
    EXPECT_EQ(lastEntry().answer, QStringLiteral("OK"));
}

TEST_F(DialogAnswersTest, FileDialogsReturnTheQueuedPathOrCancel)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("pose.duf"));
    QFile f(existing);
    // Opening for writing creates the file, which must exist for the open dialog and for the
    // overwrite case further down.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString fresh = dir.filePath(QStringLiteral("new pose.duf"));

    DzDialogAnswers::queue(existing);
    EXPECT_EQ(QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open"), dir.path(), QStringLiteral("Poses (*.duf)")),
              existing);
    EXPECT_EQ(lastEntry().kind, QStringLiteral("open"));
    // For file dialogs the text of the entry is the start folder, in absolute form.
    EXPECT_EQ(lastEntry().text, QDir(dir.path()).absolutePath());
    EXPECT_EQ(lastEntry().filter, QStringLiteral("Poses (*.duf)"));

    // An existing file is not questioned again (no overwrite box).
    DzDialogAnswers::queue(existing);
    EXPECT_EQ(QFileDialog::getSaveFileName(nullptr, QString(), dir.path()), existing);
    DzDialogAnswers::queue(fresh);
    EXPECT_EQ(QFileDialog::getSaveFileName(nullptr, QString(), dir.path()), fresh);
    EXPECT_EQ(lastEntry().kind, QStringLiteral("save"));

    DzDialogAnswers::queue(dir.path());
    // Both sides are cleaned, so a difference in separators alone does not fail the test.
    EXPECT_EQ(QDir::cleanPath(QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Folder"))),
              QDir::cleanPath(dir.path()));
    EXPECT_EQ(lastEntry().kind, QStringLiteral("directory"));

    // A queued null string is an answer of its own and cancels the dialog. It gives the same empty
    // path as the empty queue in the next call.
    DzDialogAnswers::queue(QString());
    EXPECT_EQ(QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open"), dir.path()), QString());
    // Nothing queued: cancelled.
    EXPECT_EQ(QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save"), dir.path()), QString());
    EXPECT_EQ(lastEntry().answer, QString());
}

TEST_F(DialogAnswersTest, BasicDialogAcceptsByDefaultAndCancelRejects)
{
    DzBasicDialog dialog(nullptr, QStringLiteral("Tarnwick"));
    dialog.setWindowTitle(QStringLiteral("Settings"));
    // Nothing is queued here, and the dialog is accepted, unlike an unanswered Yes/No question,
    // which gets No. The constructor's name is logged as the text and the window title as the
    // title.
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_EQ(lastEntry().kind, QStringLiteral("dialog"));
    EXPECT_EQ(lastEntry().title, QStringLiteral("Settings"));
    EXPECT_EQ(lastEntry().text, QStringLiteral("Tarnwick"));
    DzDialogAnswers::queue(QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
}

TEST_F(DialogAnswersTest, HandlerSetsControlsBeforeTheAnswer)
{
    DzBasicDialog dialog;
    auto *check = new QCheckBox(QStringLiteral("Option"));
    dialog.addWidget(check);
    // The handler gets the dialog while it is open and returns the answer to use. findChild must
    // find the check box, so addWidget has to have placed it below the dialog.
    DzDialogAnswers::queueHandler([](QDialog *d) {
        d->findChild<QCheckBox *>()->setChecked(true);
        return QStringLiteral("OK");
    });
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_TRUE(check->isChecked());
}

TEST_F(DialogAnswersTest, ClickingAButtonThatKeepsTheDialogOpenIsFollowedByTheDefault)
{
    DzBasicDialog dialog;
    auto *check = new QCheckBox(QStringLiteral("Option"));
    dialog.addWidget(check);
    // The answer matches the label of the check box, not a button that closes. Clicking it leaves
    // the dialog open with an empty queue, so the default then accepts it; a single exec goes
    // through both steps.
    DzDialogAnswers::queue(QStringLiteral("Option"));
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_TRUE(check->isChecked());
}

TEST_F(DialogAnswersTest, NothingIsAnsweredWhileDisabled)
{
    DzDialogAnswers::setEnabled(false);
    DzDialogAnswers::queue(QStringLiteral("Yes"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Yes | QMessageBox::No);
    // Shown rather than executed, because exec would wait for a user who is not there. Processing
    // the events gives an unwanted answer the chance to arrive before the checks.
    box.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.isVisible());
    // Queueing still works while answering is off, and the answer stays unused until TearDown
    // clears it.
    EXPECT_EQ(DzDialogAnswers::pending(), 1);
    box.hide();
}

} // namespace

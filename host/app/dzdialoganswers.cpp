/*
 * Closes modal dialogs from inside their own event loops, so code blocked in exec() carries on
 * without a user. ShowWatcher, an event filter on the application, notes a dialog as it is shown
 * and sets a zero timer; when that fires, answer() takes the next queue entry and passes the
 * dialog to the routine for message boxes, file dialogs or other dialogs. Queue, log and pending
 * dialogs share one AnswerState with no locking, so calls belong on the GUI thread. Answers can be
 * queued before the application exists, but setEnabled(true) needs it.
 */
#include "dzdialoganswers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

namespace {

struct Answer {
    QString text;
    DzDialogAnswers::Handler handler;
};

// Sees dialogs being shown and schedules their answer in the event loop they run.
class ShowWatcher : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Everything the answering keeps: on/off, the queue, the log, the dialogs waiting for an answer.
struct AnswerState {
    bool enabled = false;
    QList<Answer> queue;
    QList<DzDialogAnswers::Entry> log;
    // An entry keeps a dialog from being scheduled twice, which would use up two answers; answer()
    // removes it.
    QHash<QDialog *, qint64> scheduled;  // when each was shown
    ShowWatcher *watcher = nullptr;
};

AnswerState &state()
{
    static AnswerState s;
    return s;
}

QString plain(QString text)
{
    return text.remove(QLatin1Char('&')).trimmed();
}

bool sameText(const QString &a, const QString &b)
{
    return plain(a).compare(plain(b), Qt::CaseInsensitive) == 0;
}

// The standard button an answer names ("Yes", "No to All", ...), or NoButton.
QMessageBox::StandardButton standardButtonNamed(const QString &answer)
{
    static const struct { const char *name; QMessageBox::StandardButton button; } names[] = {
        {"ok", QMessageBox::Ok},           {"yes", QMessageBox::Yes},         {"no", QMessageBox::No},
        {"cancel", QMessageBox::Cancel},   {"yes to all", QMessageBox::YesToAll},
        {"no to all", QMessageBox::NoToAll}, {"abort", QMessageBox::Abort},   {"retry", QMessageBox::Retry},
        {"ignore", QMessageBox::Ignore},   {"close", QMessageBox::Close},     {"save", QMessageBox::Save},
        {"discard", QMessageBox::Discard}, {"apply", QMessageBox::Apply},     {"reset", QMessageBox::Reset},
        {"help", QMessageBox::Help},       {"open", QMessageBox::Open},
    };
    const QString key = plain(answer).toLower();
    for (const auto &n : names)
        if (key == QLatin1String(n.name))
            return n.button;
    return QMessageBox::NoButton;
}

QString kindOf(const QMessageBox *box)
{
    switch (box->icon()) {
    case QMessageBox::Question: return QStringLiteral("question");
    case QMessageBox::Critical: return QStringLiteral("critical");
    case QMessageBox::Warning: return QStringLiteral("warning");
    case QMessageBox::Information: return QStringLiteral("information");
    default: return QStringLiteral("message");
    }
}

// Labels are tried first, which also finds custom buttons. The standard name is the fallback:
// "Yes" still finds the standard Yes button when its label reads "Ja". Null when neither matches.
QAbstractButton *boxButtonFor(QMessageBox *box, const QString &answer)
{
    for (QAbstractButton *b : box->buttons())
        if (sameText(b->text(), answer))
            return b;
    const QMessageBox::StandardButton sb = standardButtonNamed(answer);
    return sb == QMessageBox::NoButton ? nullptr : box->button(sb);
}

// Tries the most cautious choice first: for a question No, then the escape button; after that the
// default button, the first with an accept or yes role, and the first of all. Null only for a box
// without buttons.
QAbstractButton *boxDefaultButton(QMessageBox *box, const QString &kind)
{
    if (kind == QLatin1String("question")) {
        if (QAbstractButton *no = box->button(QMessageBox::No))
            return no;
        if (QAbstractButton *escape = box->escapeButton())
            return escape;
    }
    if (QAbstractButton *def = box->defaultButton())
        return def;
    const QList<QAbstractButton *> buttons = box->buttons();
    for (QAbstractButton *b : buttons)
        if (box->buttonRole(b) == QMessageBox::AcceptRole || box->buttonRole(b) == QMessageBox::YesRole)
            return b;
    return buttons.value(0, nullptr);
}

QAbstractButton *dialogButtonFor(QDialog *dialog, const QString &answer)
{
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->isEnabled() && sameText(b->text(), answer))
            return b;
    return nullptr;
}

QPushButton *dialogDefaultButton(QDialog *dialog)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->isDefault() && b->isEnabled())
            return b;
    return nullptr;
}

void answerBox(QMessageBox *box, bool hasAnswer, const QString &answer, DzDialogAnswers::Entry &e)
{
    e.kind = kindOf(box);
    e.text = box->text();
    QAbstractButton *button = hasAnswer ? boxButtonFor(box, answer) : nullptr;
    // Marks a queued answer that found no button: "Maybe" on a box that falls back to "&No" is
    // logged as "? Maybe -> No".
    const QString prefix = (hasAnswer && !button) ? QStringLiteral("? ") + answer + QStringLiteral(" -> ") : QString();
    if (!button)
        button = boxDefaultButton(box, e.kind);
    e.answer = prefix + (button ? plain(button->text()) : QString());
    // Logged before the click, which can run slots that open another dialog; that dialog's entry
    // then follows this one.
    state().log.append(e);
    if (button)
        button->click();
    else
        box->done(QDialog::Rejected);
}

void answerFileDialog(QFileDialog *dialog, const QString &path, DzDialogAnswers::Entry &e)
{
    if (dialog->acceptMode() == QFileDialog::AcceptSave)
        e.kind = QStringLiteral("save");
    else if (dialog->fileMode() == QFileDialog::Directory || dialog->testOption(QFileDialog::ShowDirsOnly))
        e.kind = QStringLiteral("directory");
    else
        e.kind = QStringLiteral("open");
    e.text = dialog->directory().absolutePath();
    e.filter = dialog->nameFilters().join(QStringLiteral(";;"));
    // The path is also empty when nothing was queued, so both cases cancel.
    if (path.isEmpty()) {
        e.answer.clear();
        state().log.append(e);
        dialog->reject();
        return;
    }
    dialog->selectFile(path);
    const QString chosen = dialog->selectedFiles().value(0);
    // The dialog's real selection is compared as a cleaned path, so "/a/../b.txt" matches
    // "/b.txt"; a relative path counts from the working directory. On a difference the log shows
    // both, and the dialog is still accepted.
    e.answer = QDir::cleanPath(chosen) == QDir::cleanPath(QFileInfo(path).absoluteFilePath())
                   ? path
                   : QStringLiteral("? ") + path + QStringLiteral(" -> ") + chosen;
    state().log.append(e);
    // Straight to done: accept() would check the file and may ask about overwriting it.
    static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
}

void answerDialog(QDialog *dialog, bool hasAnswer, const QString &answer, DzDialogAnswers::Entry &e)
{
    e.kind = QStringLiteral("dialog");
    e.text = dialog->objectName();
    if (hasAnswer) {
        const QString key = plain(answer).toLower();
        // These words call accept() or reject() directly, so they need no button with such a
        // label.
        if (key == QLatin1String("ok") || key == QLatin1String("accept")) {
            e.answer = plain(answer);
            state().log.append(e);
            dialog->accept();
            return;
        }
        if (key == QLatin1String("cancel") || key == QLatin1String("reject")) {
            e.answer = plain(answer);
            state().log.append(e);
            dialog->reject();
            return;
        }
        if (QAbstractButton *b = dialogButtonFor(dialog, answer)) {
            e.answer = plain(b->text());
            b->click();
            // A button that does not close the dialog (a check box, a radio button) is followed by
            // the default button.
            if (dialog->isVisible()) {
                QPushButton *def = dialogDefaultButton(dialog);
                e.answer += QStringLiteral(" + ") + (def ? plain(def->text()) : QStringLiteral("Cancel"));
                if (def)
                    def->click();
                // The default button's slot may keep the dialog open, for example by refusing the
                // input; reject() then ends exec().
                if (dialog->isVisible())
                    dialog->reject();
            }
            // Logged after the clicks, because the text depends on whether the first one closed
            // the dialog: a check box "Show grid" followed by a default OK gives "Show grid + OK".
            // Dialogs answered during the clicks come earlier in the log.
            state().log.append(e);
            return;
        }
    }
    QPushButton *def = dialogDefaultButton(dialog);
    const QString prefix = hasAnswer ? QStringLiteral("? ") + answer + QStringLiteral(" -> ") : QString();
    e.answer = prefix + (def ? plain(def->text()) : QStringLiteral("Cancel"));
    state().log.append(e);
    if (def)
        def->click();
    if (dialog->isVisible())
        dialog->reject();
}

void answer(QDialog *dialog)
{
    // Taken out before the early return, so a dialog left unanswered here can be scheduled again
    // when next shown.
    const qint64 shownMs = state().scheduled.take(dialog);
    if (!state().enabled || !dialog->isVisible())
        return;
    bool hasAnswer = !state().queue.isEmpty();
    QString text;
    if (hasAnswer) {
        // Leaves the queue before the handler runs, so a dialog opened by the handler gets the
        // entry after it.
        const Answer a = state().queue.takeFirst();
        text = a.handler ? a.handler(dialog) : a.text;
    }
    DzDialogAnswers::Entry e;
    e.shownMs = shownMs;
    e.answeredMs = QDateTime::currentMSecsSinceEpoch();
    e.title = dialog->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        answerBox(box, hasAnswer, text, e);
    else if (auto *fileDialog = qobject_cast<QFileDialog *>(dialog))
        answerFileDialog(fileDialog, text, e);
    else
        answerDialog(dialog, hasAnswer, text, e);
}

// Only observes: each path returns false, so the show event still reaches the dialog.
bool ShowWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (!dialog || qobject_cast<QProgressDialog *>(dialog) || state().scheduled.contains(dialog))
        return false;
    // Boxes always; other dialogs when they run modally (exec), which is when they would wait.
    if (!qobject_cast<QMessageBox *>(dialog) && !qobject_cast<QFileDialog *>(dialog) &&
        !dialog->testAttribute(Qt::WA_ShowModal))
        return false;
    state().scheduled.insert(dialog, QDateTime::currentMSecsSinceEpoch());
    QPointer<QDialog> guard(dialog);
    // The filter runs inside show(), before exec() has entered its loop, so the answer has to wait
    // for that loop to fire the timer. With the dialog as context and the guard, nothing runs if
    // the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [guard] {
        if (guard)
            answer(guard);
    });
    return false;
}

} // namespace

namespace DzDialogAnswers {

void setEnabled(bool on)
{
    AnswerState &s = state();
    if (on == s.enabled)
        return;
    s.enabled = on;
    QCoreApplication *app = QCoreApplication::instance();
    if (on) {
        if (!app) {
            qWarning("DzDialogAnswers::setEnabled: there is no application yet");
            // Back to off, so a later call with true gets past the equality check and can install
            // the filter.
            s.enabled = false;
            return;
        }
        if (!s.watcher)
            s.watcher = new ShowWatcher;
        app->installEventFilter(s.watcher);
    } else if (app && s.watcher) {
        // A timer already set still fires, but answer() then finds answering off and leaves the
        // dialog open.
        app->removeEventFilter(s.watcher);
    }
}

bool isEnabled() { return state().enabled; }

void queue(const QString &answer) { state().queue.append({answer, Handler()}); }

void queueHandler(Handler handler)
{
    // An empty handler is dropped; once queued it would count as an empty text answer and use up a
    // dialog's turn.
    if (handler)
        state().queue.append({QString(), std::move(handler)});
}

int pending() { return state().queue.size(); }
void clearQueue() { state().queue.clear(); }
QList<Entry> log() { return state().log; }
void clearLog() { state().log.clear(); }

} // namespace DzDialogAnswers

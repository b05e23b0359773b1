#pragma once

#include <QList>
#include <QString>
#include <functional>

class QDialog;

// Answers the framework's modal boxes and dialogs without a user: QMessageBox (the static
// question/critical/information/warning calls and exec'd boxes), QFileDialog (the static
// getOpenFileName/getSaveFileName/getExistingDirectory) and any other dialog run with exec().
// While enabled, an application event filter sees each such dialog shown and, from the event loop
// the dialog runs, closes it with the next queued answer, recording it in the log.
//
// Answers: a button's text ("Yes", "No", "OK", "Cancel", ...; '&' and case ignored); for a file
// dialog a path ("" cancels). With no answer queued a question gets "No", a file dialog is
// cancelled and any other dialog gets its default button (OK for a DzBasicDialog). For such a
// dialog "OK"/"Accept" accepts and "Cancel"/"Reject" rejects; another text clicks the button of
// that text, followed by the default button when the dialog is still open. An answer that matches
// no button is logged as "? answer -> what was done" and the default is used.
namespace DzDialogAnswers {

// One dialog seen. kind: "question", "critical", "warning", "information", "message" (a box with
// no standard icon), "open", "save", "directory" or "dialog"; text: a box's text, a file dialog's
// starting directory, a dialog's object name; filter: a file dialog's name filters joined by ";;";
// shownMs and answeredMs: when the dialog was shown and when it was answered, in ms since the
// epoch (what a script's Date.now() gives), so a script can time what lies between two dialogs.
struct Entry {
    QString kind, title, text, filter, answer;
    qint64 shownMs = 0, answeredMs = 0;
};

// A handler runs with the dialog (to set its controls) and returns the answer to give.
using Handler = std::function<QString(QDialog *dialog)>;

// Starts or stops answering (the log and the queue are kept).
void setEnabled(bool on);
bool isEnabled();
// Queues an answer for the next dialog.
void queue(const QString &answer);
void queueHandler(Handler handler);
int pending();
void clearQueue();
// Every dialog answered, oldest first.
QList<Entry> log();
void clearLog();

} // namespace DzDialogAnswers

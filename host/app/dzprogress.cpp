/*
 * Tracks long runs, each writing its state to a record in a log that outlives it. The constructor
 * appends that record and takes over pending cancel requests; step() and update() meet in
 * advanceTo(), which moves the position, tests for cancellation and then updates the dialog or
 * prints a line. finish(), also reached from the destructor, closes the record. Requests, log and
 * clock are function-local statics shared by the runs, so a request must be made before the run it
 * is meant for is constructed.
 */
#include "dzprogress.h"

#include "dzapp.h"
#include "dzmainwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {
// Progress state shared by every run: the pending cancellation request and the log.
struct ProgressState {
    int cancelAfter = -1;
    int pressCancelAfterMs = -1;
    QList<DzProgress::Record> log;
    int cleared = 0;  // records dropped by clearLog, so live runs keep finding their own
    DzProgress::Record detached;  // where a run whose record was cleared writes
};

ProgressState &state()
{
    static ProgressState s;
    return s;
}

QElapsedTimer &steadyClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

int percentOf(int current, int total)
{
    // Widened to 64 bits because current * 100 can exceed an int; the result rounds down, so 7 of
    // 9 steps is 700 / 9 = 77.
    return int(qint64(current) * 100 / qMax(1, total));
}
} // namespace

DzProgress::DzProgress(const QString &info, int totalSteps, bool isCancellable, bool showTimeElapsed)
    : m_info(info), m_total(qMax(1, totalSteps)), m_cancellable(isCancellable), m_showTime(showTimeElapsed)
{
    m_clock.start();
    // Taken and reset even by a run that is not cancellable, so a request never reaches a second
    // run.
    m_cancelAfter = state().cancelAfter;
    state().cancelAfter = -1;
    Record r;
    r.info = info;
    r.totalSteps = m_total;
    r.cancellable = isCancellable;
    state().log.append(r);
    // Counts cleared records too: with 3 cleared and 2 in the log the index is 4, and record()
    // finds log[4 - 3].
    m_logIndex = state().cleared + state().log.size() - 1;
    if (m_cancellable && m_cancelAfter == 0)
        cancel();

    DzMainWindow *window = dzApp ? dzApp->getInterface() : nullptr;
    if (window) {
        m_dialog = new QProgressDialog(info, isCancellable ? QObject::tr("Cancel") : QString(), 0, m_total, window);
        m_dialog->setWindowTitle(info);
        m_dialog->setWindowModality(Qt::WindowModal);
        // With auto reset on, reaching the maximum would reset the dialog before finish() is
        // called.
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setMinimumDuration(0);
        QObject::connect(m_dialog, &QProgressDialog::canceled, this, [this] {
            if (m_cancellable)
                cancel();
        });
        m_dialog->show();
        if (isCancellable && state().pressCancelAfterMs >= 0) {
            const int ms = state().pressCancelAfterMs;
            state().pressCancelAfterMs = -1;
            record().cancelPressDueMs = clockMs() + ms;
            QPushButton *button = m_dialog->findChild<QPushButton *>();
            QTimer::singleShot(ms, m_dialog, [button] {
                if (button)
                    button->click();
            });
        }
        QCoreApplication::processEvents();
    } else {
        std::fprintf(stderr, "%s 0%%\n", qPrintable(info));
    }
}

DzProgress::~DzProgress()
{
    finish();
}

DzProgress::Record &DzProgress::record()
{
    // Looked up on each call, since appending to the log or clearing it can move or drop records.
    ProgressState &s = state();
    const int i = m_logIndex - s.cleared;
    return (i >= 0 && i < s.log.size()) ? s.log[i] : s.detached;
}

void DzProgress::setInfo(const QString &info)
{
    m_info = info;
    record().info = info;
    if (m_dialog)
        m_dialog->setLabelText(info);
}

void DzProgress::setTotalSteps(int total)
{
    m_total = qMax(1, total);
    // Shrinking pulls the position back: 80 of 100 becomes 50 of 50.
    m_current = qMin(m_current, m_total);
    record().totalSteps = m_total;
    if (m_dialog)
        m_dialog->setMaximum(m_total);
}

void DzProgress::step(int numSteps)
{
    advanceTo(m_current + numSteps);
}

void DzProgress::update(int current)
{
    advanceTo(current);
}

void DzProgress::advanceTo(int current)
{
    if (m_finished)
        return;
    // Kept from before the move so that only a new tens digit prints a line: 19% to 20% does, 20%
    // to 29% does not.
    const int before = percentOf(m_current, m_total);
    m_current = qBound(0, current, m_total);
    ++m_updates;
    Record &r = record();
    r.lastStep = m_current;
    r.updates = m_updates;
    // Counts calls, not steps: with a request of 3, three step(10) calls cancel at position 30.
    if (m_cancellable && m_cancelAfter >= 0 && m_updates >= m_cancelAfter)
        cancel();
    // Copies a press that only the dialog knows of into m_cancelled and the record.
    if (isCancelled())
        cancel();
    if (m_dialog) {
        m_dialog->setValue(m_current);
        if (m_showTime)
            m_dialog->setLabelText(QStringLiteral("%1 (%2 s)").arg(m_info).arg(m_clock.elapsed() / 1000));
        QCoreApplication::processEvents();
    } else if (percentOf(m_current, m_total) / 10 != before / 10) {
        std::fprintf(stderr, "%s %d%%\n", qPrintable(m_info), percentOf(m_current, m_total));
    }
}

bool DzProgress::isCancelled() const
{
    return m_cancelled || (m_cancellable && m_dialog && m_dialog->wasCanceled());
}

void DzProgress::cancel()
{
    if (!m_cancellable || m_cancelled)
        return;
    m_cancelled = true;
    record().cancelled = true;
}

void DzProgress::finish()
{
    if (m_finished)
        return;
    if (isCancelled())
        cancel();
    m_finished = true;
    record().finished = true;
    record().finishedMs = clockMs();
    if (m_dialog) {
        // Hidden, not closed: closing a progress dialog counts as its cancel button.
        QObject::disconnect(m_dialog, nullptr, this, nullptr);
        m_dialog->hide();
        // Deletion waits for the event loop, so finish() can be called from within the dialog's
        // own event handling.
        m_dialog->deleteLater();
    } else {
        std::fprintf(stderr, "%s %s\n", qPrintable(m_info), m_cancelled ? "cancelled" : "done");
    }
}

void DzProgress::cancelAfter(int n)
{
    state().cancelAfter = n < 0 ? -1 : n;
}

void DzProgress::pressCancelAfterMs(int ms)
{
    state().pressCancelAfterMs = ms < 0 ? -1 : ms;
}

double DzProgress::clockMs()
{
    return double(steadyClock().nsecsElapsed()) / 1e6;
}

QList<DzProgress::Record> DzProgress::log()
{
    return state().log;
}

void DzProgress::clearLog()
{
    // Must precede the clear, while the log still has its size.
    state().cleared += state().log.size();
    state().log.clear();
}

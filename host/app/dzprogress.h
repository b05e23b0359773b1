#pragma once

#include <dzbase.h>

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>

class QProgressDialog;

// Progress of a long run. With a main window it is a real progress dialog (window modal, with a
// cancel button when cancellable); without one it writes a progress line to standard error.
// Every step processes pending events so the user interface stays responsive. Scripts and tests
// cancel through cancelAfter().
class DzProgress : public DzBase {
    Q_OBJECT
public:
    // info: the text shown; totalSteps: steps to 100 % (values below 1 count as 1).
    DzProgress(const QString &info, int totalSteps = 100, bool isCancellable = false,
               bool showTimeElapsed = false);
    // Finishes the run if finish() was not called.
    ~DzProgress() override;

    // Whether the dialog offers a "close when done" check box (none is drawn here; kept and logged).
    void setUseCloseCheckbox(bool on) { m_useCloseCheckbox = on; }
    bool getUseCloseCheckbox() const { return m_useCloseCheckbox; }
    void setInfo(const QString &info);
    QString getInfo() const { return m_info; }
    void setTotalSteps(int total);
    int getTotalSteps() const { return m_total; }
    int getCurrentStep() const { return m_current; }

    // Advances by numSteps (the position is kept within 0 .. total steps). Ignored once finished.
    void step(int numSteps = 1);
    // Moves to step current (kept within 0 .. total steps). Ignored once finished.
    void update(int current);
    // True once the user pressed cancel, cancel() was called, or the cancelAfter() count ran out.
    // Never true for a run that is not cancellable.
    bool isCancelled() const;
    void cancel();
    // Ends the run and closes its dialog; later calls do nothing.
    void finish();

    // Scripts and tests: the next progress made reports cancelled after n updates (step or update
    // calls); n below 0 withdraws the request.
    static void cancelAfter(int n);
    // Scripts and benchmarks: the next progress made with a dialog and a cancel button gets that
    // button pressed ms milliseconds after its dialog is shown, as a user's press waits in the
    // event queue until the run next lets events through; its record notes when the press was due
    // and when the run finished. ms below 0 withdraws the request; a run without a dialog or
    // cancel button takes no press and leaves the request for the next one.
    static void pressCancelAfterMs(int ms);
    // Milliseconds of the steady clock that a record's times are given in.
    static double clockMs();
    // One entry per progress run, oldest first.
    struct Record {
        QString info;
        int totalSteps = 0;
        int lastStep = 0;
        int updates = 0;
        bool cancellable = false;
        bool cancelled = false;
        bool finished = false;
        // clockMs() when a pressCancelAfterMs press was due and when the run finished; -1 for
        // none.
        double cancelPressDueMs = -1;
        double finishedMs = -1;
    };
    static QList<Record> log();
    static void clearLog();

private:
    void advanceTo(int current);
    Record &record();

    QString m_info;
    int m_total;
    int m_current = 0;
    int m_updates = 0;
    int m_cancelAfter = -1;
    int m_logIndex = -1;
    bool m_cancellable, m_showTime, m_useCloseCheckbox = true;
    bool m_cancelled = false, m_finished = false;
    QElapsedTimer m_clock;
    QPointer<QProgressDialog> m_dialog;
};

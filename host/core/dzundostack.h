#pragma once

#include "dzbase.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// One recorded change: how to revert it and how to make it again.
struct DzUndoItem {
    std::function<void()> undo;
    std::function<void()> redo;
};

// The undo stack. Changes are recorded only inside an open hold and while the stack is unlocked;
// changes made outside any hold are not recorded. Holds nest: accepting an inner hold hands its
// changes to the outer one; accepting the outermost hold makes one undo step of the given name.
class DzUndoStack : public DzBase {
    Q_OBJECT
public:
    DzUndoStack();
    ~DzUndoStack() override;

    // Records a change (called by the scene objects); ignored when no hold is open or while locked.
    void record(DzUndoItem item);
    // True while a hold is open, the stack is unlocked and no step is being replayed.
    bool isRecording() const;

    // Reverts the last step exactly and moves it to the redo list; false when there is none or
    // while a hold is open. Changes of objects deleted since then are skipped.
    bool undo();
    // Makes the last undone step again; false when there is none or while a hold is open.
    // A new step empties the redo list.
    bool redo();
    int getNumSteps() const { return int(m_steps.size()); }
    // Name of step i (0 oldest), or "" when out of range.
    QString getStepName(int i) const;
    int getNumRedoSteps() const { return int(m_redo.size()); }
    // The number of holds open now.
    int getOpenHoldCount() const { return int(m_open.size()); }
    // Cancels every hold open beyond the outermost depth ones, innermost first (their changes are
    // reverted), for a caller that must not leave holds open behind it. A depth at or above the
    // open count does nothing; below 0 counts as 0.
    void cancelHoldsBeyond(int depth);
    // Forgets every undo and redo step (open holds keep recording).
    void clear();
    // At most this many steps are kept (200 at start); beyond it the oldest are dropped. A step
    // of a browsed pose holds thousands of changes, so an endless history would grow without end.
    // Values below 1 count as 1.
    void setMaxSteps(int n);
    int getMaxSteps() const { return m_maxSteps; }

    // While locked (lock counts nest), nothing is recorded; an unlock without a lock does nothing.
    void lock();
    void unlock();
    bool isLocked() const { return m_lockCount > 0; }

signals:
    void stackChanged();

private:
    friend class DzUndoStackHold;
    struct Step { QString name; std::vector<DzUndoItem> items; };
    // An open hold's changes; the serial tells a hold from one opened later at the same depth.
    struct OpenHold { quint64 serial; std::vector<DzUndoItem> items; };
    quint64 beginHold();
    // Depth of the open hold with that serial, or -1 when it has ended.
    int levelOf(quint64 serial) const;
    void acceptHold(quint64 serial, const QString &name);
    void cancelHold(quint64 serial);
    void foldInto(int level);
    void dropOldSteps();
    void replay(const std::vector<DzUndoItem> &items, bool backwards);
    // Replays the last step of from (undo: backwards) and moves it onto to.
    bool moveStep(std::vector<Step> &from, std::vector<Step> &to, bool backwards);

    std::vector<OpenHold> m_open;  // one per open hold, innermost last
    quint64 m_nextSerial = 1;
    std::vector<Step> m_steps, m_redo;
    int m_lockCount = 0;
    int m_maxSteps = 200;
    bool m_replaying = false;
};

// Opens an undo hold for the scope. accept(name) keeps the changes; a hold destroyed without
// accept (or cancelled) reverts every change made since it opened. An accepted outermost hold makes
// a step even when nothing changed. Holds still open inside one that closes end with it. Without
// dzUndoStack a hold does nothing.
class DzUndoStackHold {
public:
    DzUndoStackHold();
    ~DzUndoStackHold();
    DzUndoStackHold(const DzUndoStackHold &) = delete;
    DzUndoStackHold &operator=(const DzUndoStackHold &) = delete;

    // Keeps the changes as one step named name (or hands them to the enclosing hold). Once only.
    void accept(const QString &name);
    // Reverts the changes now. Once only.
    void cancel();

private:
    quint64 m_serial;  // 0 without an undo stack
    bool m_done = false;
};

// The one undo stack of the application.
extern DzUndoStack *dzUndoStack;

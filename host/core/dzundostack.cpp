/*
 * Collects changes as pairs of undo and redo functions and groups them into steps. Recorded items
 * go to the innermost open hold; accepting it passes them to the enclosing hold or, at the
 * outermost level, makes a step, while cancelling runs them backwards. Undo and redo move a step
 * between two lists and replay it on the way. Holds are addressed by serial, so a late close of
 * one that has already ended does nothing.
 */
#include "dzundostack.h"

#include <algorithm>

DzUndoStack *dzUndoStack = nullptr;

DzUndoStack::DzUndoStack() { setName(QStringLiteral("UndoStack")); }

DzUndoStack::~DzUndoStack()
{
    if (dzUndoStack == this)
        dzUndoStack = nullptr;
}

void DzUndoStack::record(DzUndoItem item)
{
    if (isRecording())
        m_open.back().items.push_back(std::move(item));
}

bool DzUndoStack::isRecording() const { return !m_open.empty() && m_lockCount == 0 && !m_replaying; }

void DzUndoStack::replay(const std::vector<DzUndoItem> &items, bool backwards)
{
    // Replaying records nothing: the step already knows both directions.
    const bool wasReplaying = m_replaying;
    // Blocks recording while the functions run. The previous value is put back afterwards, so a
    // nested replay does not unblock the outer one.
    m_replaying = true;
    if (backwards) {
        // Later changes may build on earlier ones, so undoing starts with the newest.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->undo)
                it->undo();
    } else {
        for (const DzUndoItem &item : items)
            if (item.redo)
                item.redo();
    }
    m_replaying = wasReplaying;
}

bool DzUndoStack::moveStep(std::vector<Step> &from, std::vector<Step> &to, bool backwards)
{
    // An open hold blocks undo and redo, as its changes were made on top of the current state.
    if (from.empty() || !m_open.empty())
        return false;
    Step step = std::move(from.back());
    from.pop_back();
    replay(step.items, backwards);
    to.push_back(std::move(step));
    emit stackChanged();
    return true;
}

bool DzUndoStack::undo() { return moveStep(m_steps, m_redo, true); }

bool DzUndoStack::redo() { return moveStep(m_redo, m_steps, false); }

QString DzUndoStack::getStepName(int i) const
{
    return (i >= 0 && i < getNumSteps()) ? m_steps[size_t(i)].name : QString();
}

void DzUndoStack::clear()
{
    m_steps.clear();
    m_redo.clear();
    emit stackChanged();
}

void DzUndoStack::setMaxSteps(int n)
{
    m_maxSteps = n < 1 ? 1 : n;
    dropOldSteps();
}

void DzUndoStack::dropOldSteps()
{
    // With 203 steps and a limit of 200, the three oldest go.
    if (int(m_steps.size()) > m_maxSteps)
        m_steps.erase(m_steps.begin(), m_steps.begin() + (int(m_steps.size()) - m_maxSteps));
}

void DzUndoStack::cancelHoldsBeyond(int depth)
{
    // Each cancel closes the innermost hold, so the loop ends; with four open and depth 1, three
    // are cancelled.
    while (int(m_open.size()) > std::max(depth, 0))
        cancelHold(m_open.back().serial);
}

void DzUndoStack::lock() { ++m_lockCount; }

void DzUndoStack::unlock()
{
    if (m_lockCount > 0)
        --m_lockCount;
}

quint64 DzUndoStack::beginHold()
{
    m_open.push_back({m_nextSerial, {}});
    // Serials start at 1 and are not reused, which leaves 0 free for a hold without a stack.
    return m_nextSerial++;
}

int DzUndoStack::levelOf(quint64 serial) const
{
    for (size_t i = 0; i < m_open.size(); ++i)
        if (m_open[i].serial == serial)
            return int(i);
    return -1;
}

void DzUndoStack::foldInto(int level)
{
    // Holds left open inside this one (not closed in order) end with it: their changes join it.
    while (int(m_open.size()) - 1 > level) {
        std::vector<DzUndoItem> inner = std::move(m_open.back().items);
        m_open.pop_back();
        for (DzUndoItem &item : inner)
            m_open.back().items.push_back(std::move(item));
    }
}

void DzUndoStack::acceptHold(quint64 serial, const QString &name)
{
    const int level = levelOf(serial);
    if (level < 0)
        return;
    foldInto(level);
    std::vector<DzUndoItem> items = std::move(m_open.back().items);
    m_open.pop_back();
    // An inner hold makes no step and leaves the redo list alone; its items follow those the outer
    // hold already has, keeping the order of changes.
    if (level > 0) {
        for (DzUndoItem &item : items)
            m_open.back().items.push_back(std::move(item));
        return;
    }
    m_steps.push_back({name, std::move(items)});
    m_redo.clear();
    dropOldSteps();
    emit stackChanged();
}

void DzUndoStack::cancelHold(quint64 serial)
{
    const int level = levelOf(serial);
    if (level < 0)
        return;
    foldInto(level);
    std::vector<DzUndoItem> items = std::move(m_open.back().items);
    m_open.pop_back();
    // The hold is already closed here, and replaying records nothing, so an enclosing hold does
    // not pick up the reverts.
    replay(items, true);
}

DzUndoStackHold::DzUndoStackHold() : m_serial(dzUndoStack ? dzUndoStack->beginHold() : 0) {}

// Has no effect after accept or cancel, because m_done is set by then.
DzUndoStackHold::~DzUndoStackHold() { cancel(); }

void DzUndoStackHold::accept(const QString &name)
{
    if (m_done)
        return;
    m_done = true;
    if (dzUndoStack)
        dzUndoStack->acceptHold(m_serial, name);
}

void DzUndoStackHold::cancel()
{
    if (m_done)
        return;
    m_done = true;
    if (dzUndoStack)
        dzUndoStack->cancelHold(m_serial);
}

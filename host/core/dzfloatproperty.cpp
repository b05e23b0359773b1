/*
 * Stores a float channel and works out the value it shows once its links are added. A setter
 * checks its input, returns when nothing would differ, and otherwise hands a small lambda to
 * change(), which applies it, records the states before and after while an undo hold is open, and
 * notes the change in the scene. Effective values are found by recursion: effectiveValue() adds
 * linkSum() to the own value, and linkSum() asks each driver for its effective value. Every link
 * with a driver stands in two lists, one at either end.
 */
#include "dzfloatproperty.h"

#include "dzcontroller.h"
#include "dzscene.h"
#include "dzundostack.h"

#include <QPointer>
#include <QtGlobal>
#include <cmath>

namespace {

// ERC chains deeper than this are taken as a loop in the data; the rest of the chain adds nothing.
constexpr int kMaxLinkDepth = 32;

bool recording() { return dzUndoStack && dzUndoStack->isRecording(); }

void noteSceneChange()
{
    if (dzScene)
        dzScene->noteChange();
}

DzTime currentTime() { return dzScene ? dzScene->getTime() : 0; }

} // namespace

// Records without comparing the two states, so callers must first make sure that something really
// changes. The lambda runs at once, which is why it may capture locals by reference.
template <typename Apply>
void DzFloatProperty::change(Apply apply)
{
    // The state is copied only when a hold records it: outside holds a set stays cheap.
    if (!recording()) {
        apply();
        noteSceneChange();
        return;
    }
    const State before = state();
    apply();
    // A QPointer lets the undo of a property deleted since then do nothing instead of crashing.
    QPointer<DzFloatProperty> self(this);
    const State after = state();
    // Undo and redo go through restoreState() and so through change() again, which notes them in
    // the scene like any other edit.
    dzUndoStack->record({[self, before] { if (self) self->restoreState(before); },
                         [self, after] { if (self) self->restoreState(after); }});
    noteSceneChange();
}

// Must cover every field of State: restoreState() returns early on equal states, so a field
// missing here would not be put back when it alone differs.
bool DzFloatProperty::State::operator==(const State &o) const
{
    return value == o.value && defaultValue == o.defaultValue && min == o.min && max == o.max &&
           nudge == o.nudge && clamped == o.clamped && locked == o.locked && keys == o.keys;
}

DzFloatProperty::DzFloatProperty(const QString &name, float defaultValue, QObject *parent)
    : DzNumericProperty(name, parent), m_value(defaultValue), m_default(defaultValue)
{
}

DzFloatProperty::~DzFloatProperty()
{
    // The links this property drives mean nothing without it; the links driving it are its own.
    // Deleting a link unhooks it from both lists.
    while (!m_slaves.isEmpty())
        delete m_slaves.last();
    while (!m_controllers.isEmpty())
        delete m_controllers.last();
}

float DzFloatProperty::getValue(DzTime t) const
{
    if (m_keys.isEmpty())
        return m_value;
    // Finds the first key at or after t. With keys 10 at time 0 and 20 at time 10, t = 4 finds the
    // key at 10, steps back to the one at 0, gets f = 0.4 and returns 14.
    auto next = m_keys.lowerBound(t);
    if (next == m_keys.constEnd())
        return (--next).value();
    if (next.key() == t || next == m_keys.constBegin())
        return next.value();
    auto prev = std::prev(next);
    const double f = double(t - prev.key()) / double(next.key() - prev.key());
    return float(prev.value() + (double(next.value()) - prev.value()) * f);
}

double DzFloatProperty::getValue() const { return getValue(currentTime()); }

float DzFloatProperty::getEffectiveValue(DzTime t) const { return effectiveValue(t, false, 0); }

// The time does not matter here, as defaults are read instead of keys.
float DzFloatProperty::getEffectiveDefaultValue() const { return effectiveValue(0, true, 0); }

float DzFloatProperty::getControllerSum(DzTime t) const { return float(linkSum(t, false, 0)); }

// Drivers count with their limited value: one set to 40 but clamped to 30 adds 15 through a scalar
// of 0.5. The depth grows by one per link, so a loop ends with a sum of 0 at the limit instead of
// recursing forever.
double DzFloatProperty::linkSum(DzTime t, bool atDefaults, int depth) const
{
    if (depth >= kMaxLinkDepth)
        return 0.0;
    double sum = 0.0;
    for (DzController *c : m_controllers) {
        // insertController admits nothing but ERC links.
        const auto *link = static_cast<const DzERCLink *>(c);
        if (const DzFloatProperty *driver = link->getProperty())
            sum += link->getScalar() * driver->effectiveValue(t, atDefaults, depth + 1);
    }
    return sum;
}

float DzFloatProperty::effectiveValue(DzTime t, bool atDefaults, int depth) const
{
    const double own = atDefaults ? m_default : getValue(t);
    const float v = m_controllers.isEmpty() ? float(own) : float(own + linkSum(t, atDefaults, depth));
    // Limits apply after the links are added: 80 of its own plus 30 from links shows 100 in a
    // range of 0 to 100, while the stored 80 stays.
    return m_clamped ? clampToLimits(v) : v;
}

void DzFloatProperty::setValue(DzTime t, float v)
{
    if (m_locked || !std::isfinite(v))
        return;
    // Limited before the comparison, so setting 150 on a channel already at its maximum of 100
    // counts as no change.
    v = m_clamped ? clampToLimits(v) : v;
    if (m_keys.isEmpty()) {
        if (m_value == v)
            return;
    } else {
        const auto key = m_keys.constFind(t);
        // Only a key exactly at t counts. Between keys a new one is added even when the
        // interpolated value already equals v.
        if (key != m_keys.constEnd() && key.value() == v)
            return;
    }
    change([&] {
        if (m_keys.isEmpty())
            m_value = v;
        else
            m_keys.insert(t, v);
    });
}

void DzFloatProperty::setValue(float v) { setValue(currentTime(), v); }

void DzFloatProperty::setDefaultValue(float v)
{
    if (std::isfinite(v) && v != m_default)
        change([&] { m_default = v; });
}

// The stored value and keys are not moved into the new range; a clamped property is limited again
// when its effective value is read.
void DzFloatProperty::setMinMax(float mn, float mx)
{
    if (!std::isfinite(mn) || !std::isfinite(mx))
        return;
    if (mn > mx)
        std::swap(mn, mx);
    if (mn != m_min || mx != m_max)
        change([&] { m_min = mn; m_max = mx; });
}

void DzFloatProperty::setIsClamped(bool on)
{
    if (on != m_clamped)
        change([&] { m_clamped = on; });
}

// Only setValue() heeds the lock. Limits, default, flags and keys can still be changed.
void DzFloatProperty::lock(bool on)
{
    if (on != m_locked)
        change([&] { m_locked = on; });
}

void DzFloatProperty::setNudgeStep(float step)
{
    if (std::isfinite(step) && step != m_nudgeStep)
        change([&] { m_nudgeStep = step; });
}

DzTime DzFloatProperty::getKeyTime(int i) const
{
    if (i < 0 || i >= m_keys.size())
        return 0;
    return std::next(m_keys.constBegin(), i).key();
}

float DzFloatProperty::getKeyValue(int i) const
{
    if (i < 0 || i >= m_keys.size())
        return 0.0f;
    return std::next(m_keys.constBegin(), i).value();
}

void DzFloatProperty::setKey(DzTime t, float v)
{
    // The contains() test is needed because value() gives 0 for a missing key, so a first key of 0
    // would otherwise be dropped.
    if (std::isfinite(v) && !(m_keys.contains(t) && m_keys.value(t) == v))
        change([&] { m_keys.insert(t, v); });
}

void DzFloatProperty::deleteAllKeys()
{
    // Without keys the static value shows again, as it was before the first key, since keyed sets
    // do not touch it.
    if (!m_keys.isEmpty())
        change([&] { m_keys.clear(); });
}

DzController *DzFloatProperty::getController(int i) const
{
    return (i >= 0 && i < m_controllers.size()) ? m_controllers.at(i) : nullptr;
}

DzController *DzFloatProperty::getSlaveController(int i) const
{
    return (i >= 0 && i < m_slaves.size()) ? m_slaves.at(i) : nullptr;
}

// Links are not part of State, so adding one notes the scene change directly and leaves no undo
// record. Only a direct link to itself is refused; longer loops are left to the depth limit.
void DzFloatProperty::insertController(DzERCLink *link)
{
    if (!link || link->getOwner() || m_controllers.contains(link))
        return;
    if (link->getProperty() == this) {
        qWarning("DzFloatProperty::insertController: %s cannot drive itself", qPrintable(getName()));
        return;
    }
    link->setOwner(this);
    link->setParent(this);
    m_controllers.append(link);
    if (DzFloatProperty *driver = link->getProperty())
        driver->m_slaves.append(link);
    noteSceneChange();
}

DzFloatProperty::State DzFloatProperty::state() const
{
    // The order must match the members of State, as they are filled by position.
    return {m_value, m_default, m_min, m_max, m_nudgeStep, m_clamped, m_locked, m_keys};
}

void DzFloatProperty::restoreState(const State &s)
{
    if (s == state())
        return;
    // Writes the fields directly, because setValue() would refuse to restore a locked property.
    change([&] {
        m_value = s.value;
        m_default = s.defaultValue;
        m_min = s.min;
        m_max = s.max;
        m_nudgeStep = s.nudge;
        m_clamped = s.clamped;
        m_locked = s.locked;
        m_keys = s.keys;
    });
}

// qBound needs m_min to be no greater than m_max, which setMinMax() ensures by swapping.
float DzFloatProperty::clampToLimits(float v) const { return qBound(m_min, v, m_max); }

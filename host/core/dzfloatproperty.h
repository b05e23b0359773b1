#pragma once

#include "dzproperty.h"

#include <QList>
#include <QMap>

class DzController;
class DzERCLink;

// A float channel: own value or keys, default, limits, clamped and locked flags, nudge step,
// and ERC links.
//
// - getValue(t) is the property's OWN value: its key at t when it has keys (linear between keys,
//   held before the first and after the last), else the static value. This is what presets write.
// - getEffectiveValue(t) = own value + sum over its controllers of k x driver's effective value;
//   clamped to [min, max] when the property is clamped. Node transforms use effective values.
//   A loop of links in the data is cut after 32 links.
// - setValue(t, v): ignored while locked and for a value that is not finite; limited to
//   [min, max] when clamped; writes a key at t when the property has keys, else the static value.
// - Every change of a value, flag, limit, key or the default is recorded by an open undo hold and
//   bumps dzScene->changeCount(); a set that changes nothing records nothing.
class DzFloatProperty : public DzNumericProperty {
    Q_OBJECT
public:
    explicit DzFloatProperty(const QString &name, float defaultValue = 0.0f, QObject *parent = nullptr);
    ~DzFloatProperty() override;

    // Own value at t (see above).
    float getValue(DzTime t) const;
    // Own value at the scene's current time.
    double getValue() const;
    float getEffectiveValue(DzTime t) const;
    // The effective value with this property and every driver at their default values.
    float getEffectiveDefaultValue() const;
    // What the links add at t: the sum over the controllers of k x driver's effective value.
    float getControllerSum(DzTime t) const;
    // Sets the own value at t (see above).
    void setValue(DzTime t, float v);
    // Sets the own value at the scene's current time.
    void setValue(float v);

    float getDefaultValue() const { return m_default; }
    void setDefaultValue(float v);

    float getMin() const { return m_min; }
    float getMax() const { return m_max; }
    // Limits in either order (swapped when mn > mx); not-finite limits are ignored.
    void setMinMax(float mn, float mx);
    bool isClamped() const { return m_clamped; }
    void setIsClamped(bool on);
    bool isLocked() const { return m_locked; }
    void lock(bool on);
    float getNudgeStep() const { return m_nudgeStep; }
    void setNudgeStep(float step);

    bool canAnimate() const override { return true; }
    bool hasKeys() const override { return !m_keys.isEmpty(); }
    // Keys, in time order.
    int getNumKeys() const { return m_keys.size(); }
    // Time of key i, or 0 when i is out of range.
    DzTime getKeyTime(int i) const;
    // Value of key i, or 0 when i is out of range.
    float getKeyValue(int i) const;
    // Adds or replaces the key at t (no lock or clamp test: this is how animation is loaded).
    void setKey(DzTime t, float v);
    void deleteAllKeys();

    // Links driving this property (its controllers), in the order added.
    int getNumControllers() const { return m_controllers.size(); }
    // Controller i, or nullptr when i is out of range (likewise getSlaveController).
    DzController *getController(int i) const;
    // Links this property drives.
    int getNumSlaveControllers() const { return m_slaves.size(); }
    DzController *getSlaveController(int i) const;
    // Adds a link driving this property, taking ownership; registers it with its driver.
    // A null link, one that already has an owner, or one driven by this property itself is refused.
    // Deleting either property deletes the link.
    void insertController(DzERCLink *link);

    // The full recorded state (for undo).
    struct State {
        float value, defaultValue, min, max, nudge;
        bool clamped, locked;
        QMap<DzTime, float> keys;
        bool operator==(const State &o) const;
    };
    State state() const;
    // Puts every field back as in s (no lock or clamp test); recorded like any other change.
    void restoreState(const State &s);

private:
    friend class DzERCLink;
    float clampToLimits(float v) const;
    float effectiveValue(DzTime t, bool atDefaults, int depth) const;
    double linkSum(DzTime t, bool atDefaults, int depth) const;
    // Applies a change, records it for undo when a hold is open and notes it in the scene.
    template <typename Apply> void change(Apply apply);

    float m_value, m_default, m_min = -100000.0f, m_max = 100000.0f, m_nudgeStep = 1.0f;
    bool m_clamped = false, m_locked = false;
    QMap<DzTime, float> m_keys;
    QList<DzController *> m_controllers;
    QList<DzController *> m_slaves;
};

#pragma once

#include "dzbase.h"
#include "dztypes.h"

class DzElement;

// A named value of an element. The owner is the element it was added to.
class DzProperty : public DzBase {
    Q_OBJECT
public:
    explicit DzProperty(const QString &name, QObject *parent = nullptr);
    ~DzProperty() override;

    DzElement *getOwner() const { return m_owner; }
    void setOwner(DzElement *owner) { m_owner = owner; }
    QString getLabel() const { return m_label.isEmpty() ? getName() : m_label; }
    void setLabel(const QString &label) { m_label = label; }

    // The property interface's yes/no queries (a float property answers true to the first two,
    // and to the third while it holds keys).
    virtual bool isNumeric() const { return false; }
    virtual bool canAnimate() const { return false; }
    virtual bool hasKeys() const { return false; }

private:
    DzElement *m_owner = nullptr;
    QString m_label;
};

// A property with a numeric value, limits and a clamped flag.
class DzNumericProperty : public DzProperty {
    Q_OBJECT
public:
    explicit DzNumericProperty(const QString &name, QObject *parent = nullptr);
    ~DzNumericProperty() override;

    bool isNumeric() const override { return true; }
};

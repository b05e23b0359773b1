#pragma once

#include "dzbase.h"

class DzFloatProperty;

// Something that drives a property's value.
class DzController : public DzBase {
    Q_OBJECT
public:
    explicit DzController(QObject *parent = nullptr);
    ~DzController() override;

    // The property this controller drives.
    DzFloatProperty *getOwner() const { return m_owner; }
    void setOwner(DzFloatProperty *owner) { m_owner = owner; }

private:
    DzFloatProperty *m_owner = nullptr;
};

// A linear ERC link: adds scalar x the driving property's effective value to its owner.
class DzERCLink : public DzController {
    Q_OBJECT
public:
    DzERCLink(DzFloatProperty *driver, double scalar, QObject *parent = nullptr);
    ~DzERCLink() override;

    // The driving property (a link is deleted together with its driver, so never a dangling one).
    DzFloatProperty *getProperty() const { return m_driver; }
    double getScalar() const { return m_scalar; }

private:
    DzFloatProperty *m_driver;
    double m_scalar;
};

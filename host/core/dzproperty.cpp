/*
 * Names a property on construction and, on destruction, tells the owning element, if one is set,
 * through forgetProperty.
 */
#include "dzproperty.h"

#include "dzelement.h"

DzProperty::DzProperty(const QString &name, QObject *parent) : DzBase(parent)
{
    setName(name);
}

DzProperty::~DzProperty()
{
    if (m_owner)
        m_owner->forgetProperty(this);
}

DzNumericProperty::DzNumericProperty(const QString &name, QObject *parent) : DzProperty(name, parent) {}

DzNumericProperty::~DzNumericProperty() = default;

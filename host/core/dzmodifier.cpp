#include "dzmodifier.h"

#include "dzfloatproperty.h"

DzModifier::DzModifier(const QString &name, QObject *parent) : DzElement(parent)
{
    setName(name);
}

DzModifier::~DzModifier() = default;

DzMorph::DzMorph(const QString &name, QObject *parent)
    : DzModifier(name, parent), m_value(new DzFloatProperty(name, 0.0f))
{
    addProperty(m_value);
    // The value channel carries the morph's name, also when the morph is renamed later.
    connect(this, &QObject::objectNameChanged, m_value, [this](const QString &n) { m_value->setName(n); });
}

DzMorph::~DzMorph() = default;

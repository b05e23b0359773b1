/*
 * Keeps properties in an ordered list beside a name index, and updates both when a property is
 * added, moved or destroyed.
 */
#include "dzelement.h"

#include "dznameindex.h"
#include "dzproperty.h"

DzElement::DzElement(QObject *parent) : DzBase(parent) {}

DzElement::~DzElement()
{
    // Properties go while the element is whole, so that links between them unhook cleanly.
    const QList<DzProperty *> props = m_properties;
    // Emptying the lists and clearing each owner first keeps a dying property from reaching back
    // into them.
    m_properties.clear();
    m_byName.clear();
    for (DzProperty *p : props) {
        p->setOwner(nullptr);
        delete p;
    }
}

void DzElement::addProperty(DzProperty *prop)
{
    if (!prop || m_properties.contains(prop))
        return;
    if (prop->getOwner())
        prop->getOwner()->forgetProperty(prop);
    prop->setOwner(this);
    prop->setParent(this);
    m_properties.append(prop);
    // The first property of a name keeps the index entry; a later namesake is reachable by
    // position.
    if (!m_byName.contains(prop->getName()))
        m_byName.insert(prop->getName(), prop);
}

DzProperty *DzElement::findProperty(const QString &name) const
{
    return m_byName.value(name, nullptr);
}

DzProperty *DzElement::getProperty(int i) const
{
    return (i >= 0 && i < m_properties.size()) ? m_properties.at(i) : nullptr;
}

void DzElement::forgetProperty(DzProperty *prop) { dzRemoveFromNameIndex(m_properties, m_byName, prop); }

/*
 * Stores a plug-in's details and its factories in the order added; an index outside that list
 * gives nullptr.
 */
#include "dzplugin.h"

DzPlugin::DzPlugin(const QString &name, const QString &author, const QString &description)
    : m_name(name), m_author(author), m_description(description)
{
}

DzPlugin::~DzPlugin() = default;

void DzPlugin::addClassFactory(DzClassFactory *factory)
{
    if (factory)
        m_factories.append(factory);
}

DzClassFactory *DzPlugin::getClassFactory(int i) const
{
    return m_factories.value(i, nullptr);
}

/*
 * Owns a list of modifiers and looks them up by index or name, dropping an entry when its modifier
 * is deleted elsewhere.
 */
#include "dzobject.h"

#include "dzmodifier.h"

DzObject::DzObject(QObject *parent) : DzBase(parent) {}

DzObject::~DzObject()
{
    // The list is emptied first, so the destroyed handlers that run during the deletes find
    // nothing to remove.
    const QList<DzModifier *> mods = m_modifiers;
    m_modifiers.clear();
    qDeleteAll(mods);
}

void DzObject::addModifier(DzModifier *mod)
{
    if (!mod || m_modifiers.contains(mod))
        return;
    mod->setParent(this);
    m_modifiers.append(mod);
    // A modifier deleted on its own leaves the list.
    connect(mod, &QObject::destroyed, this, [this](QObject *gone) {
        // By now gone is only a QObject, so it is matched by address and not used.
        for (int i = 0; i < m_modifiers.size(); ++i) {
            if (static_cast<QObject *>(m_modifiers.at(i)) == gone) {
                m_modifiers.removeAt(i);
                return;
            }
        }
    });
}

DzModifier *DzObject::getModifier(int i) const
{
    return (i >= 0 && i < m_modifiers.size()) ? m_modifiers.at(i) : nullptr;
}

DzModifier *DzObject::findModifier(const QString &name) const
{
    for (DzModifier *m : m_modifiers)
        if (m->getName() == name)
            return m;
    return nullptr;
}

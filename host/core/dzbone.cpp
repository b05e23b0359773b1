#include "dzbone.h"

#include "dzskeleton.h"

DzBone::DzBone(const QString &name, QObject *parent) : DzNode(name, parent) {}

DzBone::~DzBone()
{
    if (m_skeleton)
        m_skeleton->unregisterBone(this);
}

DzSkeleton *DzBone::getSkeleton() const
{
    if (m_skeleton)
        return m_skeleton;
    // A bone nobody registered belongs to the nearest figure above it.
    for (DzNode *p = getNodeParent(); p; p = p->getNodeParent())
        if (auto *figure = qobject_cast<DzSkeleton *>(p))
            return figure;
    return nullptr;
}

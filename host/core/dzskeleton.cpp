/*
 * Keeps a figure's bones in registration order for access by index, with a hash beside the list
 * for lookup by name. Both must change together, so bones enter and leave through registerBone and
 * unregisterBone.
 */
#include "dzskeleton.h"

#include "dzbone.h"
#include "dznameindex.h"

DzSkeleton::DzSkeleton(const QString &name, QObject *parent) : DzNode(name, parent) {}

DzSkeleton::~DzSkeleton()
{
    // The bones are deleted with the node tree after this; they must not call back.
    for (DzBone *b : qAsConst(m_bones))
        b->setSkeleton(nullptr);
}

DzBone *DzSkeleton::findBone(const QString &name) const { return m_byName.value(name, nullptr); }

DzBone *DzSkeleton::getBone(int i) const
{
    return (i >= 0 && i < m_bones.size()) ? m_bones.at(i) : nullptr;
}

void DzSkeleton::registerBone(DzBone *bone)
{
    if (!bone || m_bones.contains(bone))
        return;
    // Leaving the old figure comes first, since unregisterBone clears the bone's back pointer.
    if (bone->m_skeleton)
        bone->m_skeleton->unregisterBone(bone);
    m_bones.append(bone);
    // A later bone with a taken name is still listed, but only getBone reaches it.
    if (!m_byName.contains(bone->getName()))
        m_byName.insert(bone->getName(), bone);
    bone->setSkeleton(this);
}

void DzSkeleton::unregisterBone(DzBone *bone)
{
    if (!bone || !m_bones.contains(bone))
        return;
    if (bone->m_skeleton == this)
        bone->m_skeleton = nullptr;
    dzRemoveFromNameIndex(m_bones, m_byName, bone);
}

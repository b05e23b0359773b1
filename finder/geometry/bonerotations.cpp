/*
 * Finds a figure's bone by name and reads its rotation or position at a time, with a default value
 * standing in for a missing bone, so callers can combine results without checking.
 */
#include "finder/geometry/bonerotations.h"

#include <dzbone.h>
#include <dzskeleton.h>

namespace tarnwick {

namespace {

const DzBone *findBone(const DzSkeleton *figure, const QString &name)
{
    return figure ? figure->findBone(name) : nullptr;
}

} // namespace

DzQuat boneLocalRotation(const DzSkeleton *figure, const QString &name, DzTime t)
{
    const DzBone *bone = findBone(figure, name);
    return bone ? bone->getLocalRot(t, false) : DzQuat();
}

DzQuat boneWorldRotation(const DzSkeleton *figure, const QString &name, DzTime t)
{
    const DzBone *bone = findBone(figure, name);
    return bone ? bone->getWSRot(t, false) : DzQuat();
}

DzVec3 boneWorldPosition(const DzSkeleton *figure, const QString &name, DzTime t)
{
    const DzBone *bone = findBone(figure, name);
    return bone ? bone->getWSPos(t, false) : DzVec3();
}

DzQuat hipOrientation(const DzSkeleton *figure, DzTime t)
{
    // The left factor applies first, so the order matters. Without a pelvis the hip's world
    // rotation remains alone.
    return boneLocalRotation(figure, QStringLiteral("pelvis"), t) * boneWorldRotation(figure, QStringLiteral("hip"), t);
}

} // namespace tarnwick

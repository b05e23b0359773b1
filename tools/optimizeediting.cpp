#include "tools/optimizeediting.h"

#include <dzbone.h>
#include <dznode.h>
#include <dzskeleton.h>

namespace tarnwick {

void moveHipTranslationToFigure(DzNode *figure, DzNode *hip, DzTime t)
{
    if (!figure || !hip)
        return;
    // With the figure node at the world origin, the hip's world offset caused by its own
    // translation is A - B; the figure node then carries that offset instead.
    const DzVec3 figureStart = figure->getWSPos(t);
    figure->setWSPos(t, DzVec3());
    const DzVec3 a = hip->getWSPos(t);
    hip->setLocalPos(t, DzVec3());
    const DzVec3 b = hip->getWSPos(t);
    figure->setWSPos(t, figureStart + (a - b));
}

void moveFigureTransformToHip(DzNode *figure, DzNode *hip, DzTime t)
{
    if (!figure || !hip)
        return;
    const DzQuat rotation = hip->getWSRot(t);
    const DzVec3 position = hip->getWSPos(t);
    figure->setWSRot(t, DzQuat());
    figure->setWSPos(t, DzVec3());
    hip->setWSRot(t, rotation);
    hip->setWSPos(t, position);
}

bool optimizeEditing(DzSkeleton *figure, int button, DzTime t)
{
    DzBone *hip = figure ? figure->findBone(QStringLiteral("hip")) : nullptr;
    if (!hip)
        return false;
    if (button == 1) {
        moveHipTranslationToFigure(figure, hip, t);
        return true;
    }
    if (button == 2) {
        moveFigureTransformToHip(figure, hip, t);
        return true;
    }
    return false;
}

} // namespace tarnwick

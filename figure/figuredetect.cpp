/*
 * Resolves scene nodes to figures and table slots to bones, and records which kind of figure was
 * last recognised. selectedFigure() chains the steps from the primary selection through figureOf()
 * to detectFigureKind(), which writes the kind that currentFigureKind() later reads.
 */
#include "figure/figuredetect.h"

#include "figure/bonetables.h"
#include "figure/figurestate.h"

#include <dzbone.h>
#include <dzscene.h>
#include <dzskeleton.h>

namespace tarnwick {

FigureKind currentFigureKind()
{
    return figureState().currentFigureKind;
}

DzSkeleton *figureOf(const DzNode *node)
{
    if (!node)
        return nullptr;
    // A bone is judged by its skeleton, any other node by itself, so a node that is neither bone
    // nor skeleton yields null.
    const DzNode *candidate = node->inherits("DzBone") ? node->getSkeleton() : node;
    if (!candidate || !candidate->inherits("DzSkeleton"))
        return nullptr;
    return node->getSkeleton();
}

bool detectFigureKind(const DzNode *figure)
{
    if (!figure)
        return false;
    const QString name = figure->getName();
    if (name == QLatin1String("Genesis8Female") || name == QLatin1String("Genesis8Male")) {
        figureState().currentFigureKind = FigureKind::Genesis8;
        return true;
    }
    if (name == QLatin1String("Genesis8_1Female") || name == QLatin1String("Genesis8_1Male")) {
        figureState().currentFigureKind = FigureKind::Genesis81;
        return true;
    }
    // An unrecognised name leaves the previously recorded kind in place.
    return false;
}

DzSkeleton *selectedFigure()
{
    if (!dzScene)
        return nullptr;
    DzSkeleton *figure = figureOf(dzScene->getPrimarySelection());
    // The root test comes before detection, so selecting a non-root figure cannot change the
    // recorded kind.
    if (!figure || !figure->isRootNode() || !detectFigureKind(figure))
        return nullptr;
    return figure;
}

DzBone *boneAt(const DzSkeleton *figure, int slot)
{
    const QStringList &names = boneNames();
    // Before the tables are built the name list is empty, so every slot yields null.
    if (!figure || slot < 0 || slot >= names.size())
        return nullptr;
    return figure->findBone(names.at(slot));
}

} // namespace tarnwick

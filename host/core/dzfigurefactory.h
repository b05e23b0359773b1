#pragma once

#include <QString>
#include <QStringList>

class DzNode;
class DzSkeleton;

// Builds the built-in figures and props from their data files (compiled in from host/figures/).
namespace DzFigureFactory {

// Names that create() accepts: "Genesis8Female", "Genesis8Male", "Genesis8_1Female",
// "Genesis8_1Male", "Genesis3Female" (a figure of another kind: same bones, not recognised by the
// plug-in), "FittedBodysuit" (clothing with the figure's bone names, to be parented to a figure)
// and "Box" (a prop).
QStringList availableNames();
// A new, unparented node tree for that name (a DzSkeleton for figures, a DzNode for props),
// not yet in the scene; nullptr for an unknown name or an unreadable data file.
DzNode *create(const QString &name);
// create() for a figure, or nullptr when the name is not a figure.
DzSkeleton *createFigure(const QString &name);

} // namespace DzFigureFactory

// The one application-level scene and undo stack are created on first use; tests and the studio
// call this once before using dzScene or dzUndoStack.
void dzInitCore();

#pragma once

#include <QString>
#include <QStringList>

class DzNode;
class DzSkeleton;

// Builds the built-in figures and props from their data files (compiled in from host/figures/,
// written by scripts/make_figures.py). A data file is read once; later creations reuse it.
namespace DzFigureFactory {

// Names that create() accepts: "Genesis8Female", "Genesis8Male", "Genesis8_1Female",
// "Genesis8_1Male", "Genesis3Female" (a figure of another kind: same bones, not recognised by the
// plug-in), "FittedBodysuit" (clothing with the figure's bone names, to be parented to a figure)
// and "Box" (a prop); empty when the data cannot be read.
QStringList availableNames();
// A new, unparented node tree for that name (a DzSkeleton for figures, a DzNode for props),
// not yet in the scene, at its rest pose; nullptr for an unknown name or an unreadable data file.
// Building records nothing on the undo stack.
DzNode *create(const QString &name);
// create() for a figure, or nullptr when the name is not a figure.
DzSkeleton *createFigure(const QString &name);
// Puts clothing on figure: parents it to the figure and makes the figure its follow target.
// Does nothing when either is nullptr, when they are the same, or when the figure lies inside
// the clothing's tree.
void fitToFigure(DzSkeleton *clothing, DzSkeleton *figure);
// Reads the data files from folder instead of the compiled-in ":/figures" (an empty folder goes
// back to it), forgetting what was read before; for tests and tools.
void setDataFolder(const QString &folder);

} // namespace DzFigureFactory

// The one application-level scene and undo stack are created on first use; tests and the studio
// call this once before using dzScene or dzUndoStack.
void dzInitCore();

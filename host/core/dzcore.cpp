// The application-level objects of the core library.
#include "dzfigurefactory.h"

#include "dzscene.h"
#include "dzundostack.h"

void dzInitCore()
{
    if (!dzScene)
        dzScene = new DzScene();
    if (!dzUndoStack)
        dzUndoStack = new DzUndoStack();
}

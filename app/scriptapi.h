#pragma once

class QScriptEngine;
class Studio;

// Installs the studio's script API on engine: the globals Scene, UndoStack, ContentMgr, Dialogs,
// Progress, App, File and print(...), and the script methods of nodes and float properties.
// The objects belong to the engine.
void installStudioScriptApi(QScriptEngine *engine, Studio *studio);

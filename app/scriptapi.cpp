/*
 * Prepares a script engine for the studio: it registers how scene pointers become script objects,
 * gives those objects their methods through default prototypes, and places the service objects and
 * print() in the global object. The service objects and prototypes are children of the engine and
 * go with it.
 */
#include "scriptapi.h"

#include "scriptnodeproto.h"
#include "scriptscene.h"
#include "scriptservices.h"

#include <dzapp.h>
#include <dzbone.h>
#include <dzcontentmgr.h>
#include <dzfloatproperty.h>
#include <dznode.h>
#include <dzpane.h>
#include <dzskeleton.h>

#include <QScriptEngine>
#include <QStringList>

#include <cstdio>

namespace {
// Scene objects reach scripts as their QObject wrappers, without deleteLater and without their
// children as properties (a bone named like a method must not hide it).
template <class T>
void registerSceneType(QScriptEngine *engine)
{
    // Scripts get the same wrapper again for the same object while that wrapper exists, so nodes
    // can be compared with ===. Collecting a wrapper leaves the object alone. In the other
    // direction, a value of another class becomes a null pointer.
    qScriptRegisterMetaType<T *>(
        engine,
        [](QScriptEngine *e, T *const &object) {
            return e->newQObject(object, QScriptEngine::QtOwnership,
                                 QScriptEngine::PreferExistingWrapperObject | QScriptEngine::ExcludeDeleteLater |
                                     QScriptEngine::ExcludeChildObjects);
        },
        [](const QScriptValue &value, T *&object) { object = qobject_cast<T *>(value.toQObject()); });
}

// print("a", 1) writes "a 1" and a newline. The flush makes the text appear at once even when
// stdout is a pipe.
QScriptValue print(QScriptContext *context, QScriptEngine *)
{
    QStringList parts;
    for (int i = 0; i < context->argumentCount(); ++i)
        parts.append(context->argument(i).toString());
    std::fprintf(stdout, "%s\n", parts.join(QLatin1Char(' ')).toUtf8().constData());
    std::fflush(stdout);
    return QScriptValue();
}

// Leaving out superclass contents keeps QObject's own members out of the script's view.
// Undeletable means that a script's delete leaves the global in place.
void setGlobal(QScriptEngine *engine, const char *name, QObject *object)
{
    engine->globalObject().setProperty(QLatin1String(name),
                                       engine->newQObject(object, QScriptEngine::QtOwnership,
                                                          QScriptEngine::ExcludeDeleteLater |
                                                              QScriptEngine::ExcludeSuperClassContents),
                                       QScriptValue::Undeletable);
}
} // namespace

void installStudioScriptApi(QScriptEngine *engine, Studio *studio)
{
    registerSceneType<DzNode>(engine);
    registerSceneType<DzSkeleton>(engine);
    registerSceneType<DzBone>(engine);
    registerSceneType<DzFloatProperty>(engine);
    // Must follow the registrations, since registering a type also resets its prototype. The
    // engine looks up an object's class chain for a prototype, so skeletons and bones find this
    // one too.
    engine->setDefaultPrototype(qMetaTypeId<DzNode *>(), engine->newQObject(new ScriptNodePrototype(engine)));
    engine->setDefaultPrototype(qMetaTypeId<DzFloatProperty *>(),
                                engine->newQObject(new ScriptPropertyPrototype(engine)));

    setGlobal(engine, "Scene", new ScriptScene(engine));
    setGlobal(engine, "UndoStack", new ScriptUndoStack(engine));
    setGlobal(engine, "Dialogs", new ScriptDialogs(engine));
    setGlobal(engine, "Progress", new ScriptProgress(engine));
    setGlobal(engine, "App", new ScriptApp(studio, engine));
    setGlobal(engine, "File", new ScriptFile(engine));
    engine->globalObject().setProperty(QStringLiteral("ContentMgr"), engine->toScriptValue(dzApp->getContentMgr()),
                                       QScriptValue::Undeletable);
    engine->globalObject().setProperty(QStringLiteral("print"), engine->newFunction(&print), QScriptValue::Undeletable);
}

#pragma once

#include "dzguid.h"

#include <QMetaObject>
#include <QObject>
#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptValue>

// Creates objects of one class for the host, which knows the class by its meta-object (name,
// base classes) and its fixed GUID. Plug-ins make one static factory per class they offer.
class DzClassFactory {
public:
    // metaObject: the created class's static meta-object (must not be null); classId: its GUID.
    DzClassFactory(const QMetaObject *metaObject, const DzGuid &classId);
    virtual ~DzClassFactory();
    DzClassFactory(const DzClassFactory &) = delete;
    DzClassFactory &operator=(const DzClassFactory &) = delete;

    // A new object of the class with its default construction; the caller owns it.
    virtual QObject *createInstance() const = 0;
    // Creation from a script's "new ClassName(...)"; the default ignores the arguments.
    virtual QObject *createInstance(QScriptContext *context) const;
    // Makes the class known to a script engine (its pointer type and a constructor function named
    // after the class); the default does nothing. A null engine is ignored.
    virtual void registerScriptConstructor(QScriptEngine *engine) const;

    // The class name ("DzTarnwickPane").
    QString getClassName() const;
    const QMetaObject *getMetaObject() const { return m_metaObject; }
    DzGuid getClassID() const { return m_classId; }
    // True when the created class is base or derives from it.
    bool createsA(const QMetaObject *base) const;

private:
    const QMetaObject *m_metaObject;
    DzGuid m_classId;
};

// The factory template's script side for class T (a QObject subclass): registers "T*" with the
// engine and sets an undeletable global constructor function named after T that creates through
// this factory.
template <class T>
class DzTCustomClassFactory : public DzClassFactory {
public:
    DzTCustomClassFactory(const QMetaObject *metaObject, const DzGuid &classId)
        : DzClassFactory(metaObject, classId) {}

    QObject *createInstance(QScriptContext *context) const override {
        Q_UNUSED(context);
        return createInstance();
    }
    using DzClassFactory::createInstance;

    void registerScriptConstructor(QScriptEngine *engine) const override {
        if (!engine)
            return;
        qScriptRegisterMetaType<T *>(engine, &toScript, &fromScript);
        QScriptValue ctor = engine->newFunction(&construct, const_cast<DzTCustomClassFactory *>(this));
        engine->globalObject().setProperty(getClassName(), ctor, QScriptValue::Undeletable);
    }

private:
    static QScriptValue toScript(QScriptEngine *engine, T *const &object) {
        return engine->newQObject(object, QScriptEngine::QtOwnership,
                                  QScriptEngine::PreferExistingWrapperObject);
    }
    static void fromScript(const QScriptValue &value, T *&object) {
        object = qobject_cast<T *>(value.toQObject());
    }
    static QScriptValue construct(QScriptContext *context, QScriptEngine *engine, void *factory) {
        auto *self = static_cast<const DzTCustomClassFactory *>(factory);
        QObject *object = self->createInstance(context);
        if (!object)
            return context->throwError(QStringLiteral("%1: cannot create").arg(self->getClassName()));
        return engine->newQObject(object, QScriptEngine::AutoOwnership);
    }
};

// The factory template for class T: creation is "new T()".
template <class T>
class DzTClassFactory : public DzTCustomClassFactory<T> {
public:
    DzTClassFactory(const QMetaObject *metaObject, const DzGuid &classId)
        : DzTCustomClassFactory<T>(metaObject, classId) {}

    QObject *createInstance() const override { return new T(); }
    using DzTCustomClassFactory<T>::createInstance;
};

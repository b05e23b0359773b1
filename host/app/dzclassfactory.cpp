/*
 * Answers questions about the created class from its meta-object, and sends script creation to the
 * plain createInstance() unless a subclass overrides it.
 */
#include "dzclassfactory.h"

DzClassFactory::DzClassFactory(const QMetaObject *metaObject, const DzGuid &classId)
    : m_metaObject(metaObject), m_classId(classId)
{
    Q_ASSERT(metaObject);
}

DzClassFactory::~DzClassFactory() = default;

QObject *DzClassFactory::createInstance(QScriptContext *context) const
{
    Q_UNUSED(context);
    return createInstance();
}

void DzClassFactory::registerScriptConstructor(QScriptEngine *engine) const
{
    Q_UNUSED(engine);
}

QString DzClassFactory::getClassName() const
{
    // Q_ASSERT disappears in release builds, so a null meta-object is handled here too, giving an
    // empty name.
    return m_metaObject ? QString::fromLatin1(m_metaObject->className()) : QString();
}

bool DzClassFactory::createsA(const QMetaObject *base) const
{
    return m_metaObject && base && m_metaObject->inherits(base);
}

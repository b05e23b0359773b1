/*
 * Keeps the stored name and Qt's objectName equal through setName.
 */
#include "dzbase.h"

DzBase::DzBase(QObject *parent) : QObject(parent) {}

DzBase::~DzBase() = default;

void DzBase::setName(const QString &name)
{
    m_name = name;
    setObjectName(name);
}

#include "dzcontroller.h"

#include "dzfloatproperty.h"

DzController::DzController(QObject *parent) : DzBase(parent) {}

DzController::~DzController() = default;

DzERCLink::DzERCLink(DzFloatProperty *driver, double scalar, QObject *parent)
    : DzController(parent), m_driver(driver), m_scalar(scalar)
{
}

DzERCLink::~DzERCLink()
{
    // Unhook from both ends so neither property keeps a dangling link.
    if (DzFloatProperty *owner = getOwner())
        owner->m_controllers.removeAll(this);
    if (m_driver)
        m_driver->m_slaves.removeAll(this);
}

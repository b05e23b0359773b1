/*
 * Resolves a pose control name to a float channel, looking first among the properties of the
 * node's skeleton and then among the modifiers of its object.
 */
#include "presets/posecontrol.h"

#include <dzfloatproperty.h>
#include <dzmodifier.h>
#include <dznode.h>
#include <dzobject.h>
#include <dzskeleton.h>

namespace tarnwick {

DzFloatProperty *findPoseControl(const QString &name, const DzNode *node)
{
    DzSkeleton *skeleton = node ? node->getSkeleton() : nullptr;
    if (!skeleton)
        return nullptr;
    // Any property of that name ends the search: one that is not a float property gives nullptr,
    // and the morph is not tried.
    if (DzProperty *property = skeleton->findProperty(name))
        return qobject_cast<DzFloatProperty *>(property);
    DzObject *object = skeleton->getObject();
    if (!object)
        return nullptr;
    DzModifier *modifier = object->findModifier(name);
    if (!modifier || !modifier->inherits("DzMorph"))
        return nullptr;
    return static_cast<DzMorph *>(modifier)->getValueChannel();
}

} // namespace tarnwick

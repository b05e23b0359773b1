#pragma once

#include <QString>

class DzFloatProperty;
class DzNode;

namespace tarnwick {

// The value channel of the pose control name on the figure of node: the figure's own float
// property of that name, else the value channel of the figure object's morph of that name.
// nullptr when node is nullptr or belongs to no figure, or when neither exists (a modifier of
// that name that is not a morph gives nullptr too).
DzFloatProperty *findPoseControl(const QString &name, const DzNode *node);

} // namespace tarnwick

/*
 * Turns one entry of the figure index into a new tree of nodes. create() looks the entry up and
 * makes either a plain prop or, through buildFigure(), a figure, whose bones come first, then its
 * controls, then the links between them. Two tables, from name to bone and from name to control,
 * carry the results of each step to the next and are dropped when the figure is done. Undo
 * recording is locked for as long as the tree is being built.
 */
#include "dzfigurefactory.h"

#include "dzbone.h"
#include "dzcontroller.h"
#include "dzfiguredata.h"
#include "dzfloatproperty.h"
#include "dzmodifier.h"
#include "dzobject.h"
#include "dzskeleton.h"
#include "dzundostack.h"

#include <QHash>

namespace {

// Building a new tree changes no existing state, so nothing of it belongs on the undo stack.
class UndoPause {
public:
    UndoPause()
    {
        // Without a stack there is nothing to lock. The destructor tests the pointer again, so the
        // stack must not be created or destroyed while a pause is alive, or lock and unlock would
        // not pair up.
        if (dzUndoStack)
            dzUndoStack->lock();
    }
    ~UndoPause()
    {
        if (dzUndoStack)
            dzUndoStack->unlock();
    }
    // A copy would unlock a second time for a single lock.
    UndoPause(const UndoPause &) = delete;
    UndoPause &operator=(const UndoPause &) = delete;
};

// Shared by props and figures. For a figure it must run before addBones(), because setting the
// origin of a node with children moves them too, and before addControls(), which hangs morphs on
// the object made here.
void setupNode(DzNode *node, const DzFigureEntryData &entry)
{
    node->setLabel(entry.label);
    node->setRotationOrder(entry.order);
    node->setOrigin(entry.origin);
    auto *object = new DzObject();
    object->setGeometryBox(entry.box);
    node->setObject(object);
}

// Relies on the parent-first order of the data: a parent is looked up among the bones made so far,
// so one listed after its child would not be found.
void addBones(DzSkeleton *figure, const DzFigureSkeletonData &skeleton, QHash<QString, DzBone *> &bones)
{
    for (const DzFigureBoneData &data : skeleton.bones) {
        auto *bone = new DzBone(data.name);
        bone->setRotationOrder(data.order);
        // The origin is set while the bone has no children: with children it would move them too.
        bone->setOrigin(data.origin);
        DzFloatProperty *rotations[3] = {bone->getXRotControl(), bone->getYRotControl(), bone->getZRotControl()};
        for (int axis = 0; axis < 3; ++axis) {
            // With limits of -10 and 150 and the clamped flag on, setting 200 stores 150.
            rotations[axis]->setMinMax(data.limits[axis][0], data.limits[axis][1]);
            rotations[axis]->setIsClamped(data.clamped);
        }
        // One number serves both ends: a limit of 50 gives the range -50 to 50. The clamped flag
        // is left alone here, and the range by itself does not restrict a value.
        for (DzFloatProperty *p : {bone->getXPosControl(), bone->getYPosControl(), bone->getZPosControl()})
            p->setMinMax(-skeleton.translationLimit, skeleton.translationLimit);
        bone->setNodeParent(data.parent.isEmpty() ? static_cast<DzNode *>(figure) : bones.value(data.parent));
        figure->registerBone(bone);
        // Entered before the next round, which may be a child asking for this bone by name.
        bones.insert(data.name, bone);
    }
}

// Makes the controls as morphs on the figure's object or as properties of the figure itself,
// leaving out the names in without.
void addControls(DzSkeleton *figure, const DzFigureRigData &rig, const QStringList &without,
                 QHash<QString, DzFloatProperty *> &controls)
{
    for (const DzFigureControlData &data : rig.controls) {
        if (without.contains(data.name))
            continue;
        DzFloatProperty *value = nullptr;
        if (data.morph) {
            auto *morph = new DzMorph(data.name);
            figure->getObject()->addModifier(morph);
            value = morph->getValueChannel();
            value->setDefaultValue(data.defaultValue);
            // Changing the default leaves the own value as it was, so both have to be set.
            value->setValue(0, data.defaultValue);
        } else {
            value = new DzFloatProperty(data.name, data.defaultValue);
            figure->addProperty(value);
        }
        value->setMinMax(data.min, data.max);
        value->setIsClamped(true);
        // The first control of a name keeps its place in the table. A second one is still added to
        // the figure, but links reach only the first.
        if (!controls.contains(data.name))
            controls.insert(data.name, value);
    }
}

// A bone's channel ("lShin", "XRotate") or, without a channel, a control; nullptr when missing.
DzFloatProperty *findChannel(const QString &node, const QString &channel, const QHash<QString, DzBone *> &bones,
                             const QHash<QString, DzFloatProperty *> &controls)
{
    if (channel.isEmpty())
        return controls.value(node, nullptr);
    const DzBone *bone = bones.value(node, nullptr);
    // The cast also gives nullptr for a property that is not a float channel.
    return bone ? qobject_cast<DzFloatProperty *>(bone->findProperty(channel)) : nullptr;
}

// Needs both tables complete, since a link may join any bone channel or control, whatever their
// order in the data.
void addLinks(const DzFigureRigData &rig, const QStringList &without, const QHash<QString, DzBone *> &bones,
              const QHash<QString, DzFloatProperty *> &controls)
{
    for (const DzFigureLinkData &data : rig.links) {
        // The links of a control the figure goes without go with it.
        if ((data.targetChannel.isEmpty() && without.contains(data.target))
            || (data.driverChannel.isEmpty() && without.contains(data.driver)))
            continue;
        DzFloatProperty *target = findChannel(data.target, data.targetChannel, bones, controls);
        DzFloatProperty *driver = findChannel(data.driver, data.driverChannel, bones, controls);
        if (!target || !driver || target == driver) {
            qWarning("DzFigureFactory: link %s %s <- %s %s names nothing of this figure, skipped",
                     qPrintable(data.target), qPrintable(data.targetChannel), qPrintable(data.driver),
                     qPrintable(data.driverChannel));
            continue;
        }
        auto *link = new DzERCLink(driver, data.scalar);
        target->insertController(link);
        // insertController() sets the owner only when it accepts the link. A refused link belongs
        // to nobody and has to be deleted here.
        if (link->getOwner() != target)
            delete link;
    }
}

DzSkeleton *buildFigure(const DzFigureEntryData &entry)
{
    // Both files are fetched before anything is allocated, so a failure leaves nothing to clean
    // up. An entry may do without a rig, but a rig that is named and cannot be read stops the
    // whole figure.
    const DzFigureSkeletonData *skeleton = DzFigureData::skeleton(entry.skeleton);
    const DzFigureRigData *rig = entry.rig.isEmpty() ? nullptr : DzFigureData::rig(entry.rig);
    if (!skeleton || (!entry.rig.isEmpty() && !rig))
        return nullptr;
    auto *figure = new DzSkeleton(entry.name);
    setupNode(figure, entry);
    QHash<QString, DzBone *> bones;
    bones.reserve(skeleton->bones.size());
    addBones(figure, *skeleton, bones);
    if (rig) {
        QHash<QString, DzFloatProperty *> controls;
        controls.reserve(rig->controls.size());
        addControls(figure, *rig, entry.withoutControls, controls);
        addLinks(*rig, entry.withoutControls, bones, controls);
    }
    return figure;
}

} // namespace

namespace DzFigureFactory {

QStringList availableNames()
{
    QStringList names;
    for (const DzFigureEntryData &entry : DzFigureData::entries())
        names.append(entry.name);
    return names;
}

DzNode *create(const QString &name)
{
    const DzFigureEntryData *entry = DzFigureData::findEntry(name);
    if (!entry)
        return nullptr;
    // Lives until the function returns, so it covers both branches and is released on each way
    // out.
    UndoPause pause;
    if (!entry->isProp)
        return buildFigure(*entry);
    auto *prop = new DzNode(entry->name);
    setupNode(prop, *entry);
    return prop;
}

DzSkeleton *createFigure(const QString &name)
{
    const DzFigureEntryData *entry = DzFigureData::findEntry(name);
    if (!entry || entry->isProp)
        return nullptr;
    // The cast holds because create() takes the buildFigure() path for every entry that is not a
    // prop. A nullptr from there passes through unchanged.
    return static_cast<DzSkeleton *>(create(name));
}

void fitToFigure(DzSkeleton *clothing, DzSkeleton *figure)
{
    if (!clothing || !figure || clothing == figure)
        return;
    clothing->setNodeParent(figure);
    // The new parent may have been refused, so it is read back first: clothing must not follow a
    // figure it does not hang on.
    if (clothing->getNodeParent() == figure)
        clothing->setFollowTarget(figure);
}

void setDataFolder(const QString &folder) { DzFigureData::setFolder(folder); }

} // namespace DzFigureFactory

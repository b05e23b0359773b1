#pragma once

#include "dzbox3.h"
#include "dzrotationorder.h"
#include "dzvec3.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The built-in figures' data files (host/figures/, written by scripts/make_figures.py), read once
// and kept. Internal to DzFigureFactory, which builds nodes from them.
//
// - figures.json: the index, one entry per figure or prop (name, label, type, skeleton, rig,
//   origin, rotation order, geometry box).
// - skeleton_<name>.json: bones in parent-first order (name, parent or "" for the figure node,
//   rest origin, rotation order, [min, max] degrees of X, Y, Z rotation, clamped) and the
//   translation limit shared by every bone.
// - rig_<name>.json: controls (name, min, max, default, morph or figure property) and ERC links
//   (target, target channel, driver, driver channel, scalar). A node with a channel names a bone
//   and one of its channels ("lShin", "XRotate"); a node without one names a control.

struct DzFigureBoneData {
    QString name, parent;
    DzVec3 origin;
    DzRotationOrder order;
    float limits[3][2] = {};
    bool clamped = false;
};

struct DzFigureSkeletonData {
    float translationLimit = 0.0f;
    QVector<DzFigureBoneData> bones;
};

struct DzFigureControlData {
    QString name;
    float min = 0.0f, max = 0.0f, defaultValue = 0.0f;
    bool morph = false;
};

struct DzFigureLinkData {
    QString target, targetChannel, driver, driverChannel;
    double scalar = 0.0;
};

struct DzFigureRigData {
    QVector<DzFigureControlData> controls;
    QVector<DzFigureLinkData> links;
};

struct DzFigureEntryData {
    QString name, label;
    bool isProp = false;
    QString skeleton, rig; // empty: none
    QStringList withoutControls; // controls of the rig this figure does not have (a male's breast controls)
    DzVec3 origin;
    DzRotationOrder order;
    DzBox3 box; // empty: no geometry
};

namespace DzFigureData {

// The index entries in file order; empty when the index cannot be read.
const QVector<DzFigureEntryData> &entries();
// The entry of that exact name, or nullptr.
const DzFigureEntryData *findEntry(const QString &name);
// The skeleton or rig of that name, or nullptr when its file is missing or malformed (warned
// about once). Valid until setFolder().
const DzFigureSkeletonData *skeleton(const QString &name);
const DzFigureRigData *rig(const QString &name);
// Reads from folder from now on (empty: the compiled-in ":/figures"), forgetting what was read.
void setFolder(const QString &folder);

} // namespace DzFigureData

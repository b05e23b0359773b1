/*
 * Builds skeletons bone by bone for tests and fills them with repeatable pose values. addFigure()
 * walks the bone table in slot order, asks parentOf() for each bone's parent and then attaches the
 * controls of the kind read from the name; addSmallFigure() hangs a few bones straight off the
 * figure. Both end in finish(), which puts the figure into the scene and runs the kind detection.
 * poseEverything() relies on that, as it takes its control list from the current figure kind, so a
 * figure has to be built first.
 */
#include "testfigure.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "presets/posecontrol.h"

#include <dzbone.h>
#include <dzfigurefactory.h>
#include <dzfloatproperty.h>
#include <dzmodifier.h>
#include <dzobject.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>

namespace testfigure {

namespace {

// The parent of a table bone, by the anatomy drawn in the header.
QString parentOf(const QString &name, int slot)
{
    // Looked up before the slot ranges and the side rules, so that names such as "lowerTeeth" are
    // not split into a side letter "l" and a rest.
    static const QHash<QString, QString> fixed = {
        {"pelvis", "hip"}, {"abdomenLower", "hip"}, {"abdomenUpper", "abdomenLower"},
        {"chestLower", "abdomenUpper"}, {"chestUpper", "chestLower"}, {"neckLower", "chestUpper"},
        {"neckUpper", "neckLower"}, {"head", "neckUpper"}, {"lowerTeeth", "lowerJaw"}, {"tongue01", "lowerJaw"},
        {"tongue02", "tongue01"}, {"tongue03", "tongue02"}, {"tongue04", "tongue03"}, {"lowerFaceRig", "lowerJaw"},
    };
    if (fixed.contains(name))
        return fixed.value(name);
    // Face bones are placed by slot, not by name: slot 100 goes below lowerFaceRig, slot 120 below
    // upperFaceRig, and slot 117, between the two ranges, below head. This has to come before the
    // side rules, which would misread a face bone's first letter.
    if (slot >= 91 && slot <= 167) {
        if (slot >= 99 && slot <= 116)
            return QStringLiteral("lowerFaceRig");
        if (slot >= 118 && slot <= 163)
            return QStringLiteral("upperFaceRig");
        return QStringLiteral("head");
    }
    // "lShin" splits into "l" and "Shin"; the table gives "@ThighTwist", and the "@" is replaced
    // by the side, which makes "lThighTwist". Entries without "@" are central parents, such as
    // pelvis for both thighs.
    const QString side = name.left(1);
    const QString part = name.mid(1);
    static const QHash<QString, QString> sided = {
        {"ThighBend", "pelvis"}, {"ThighTwist", "@ThighBend"}, {"Shin", "@ThighTwist"}, {"Foot", "@Shin"},
        {"Metatarsals", "@Foot"}, {"Toe", "@Metatarsals"}, {"BigToe", "@Toe"}, {"Collar", "chestUpper"},
        {"ShldrBend", "@Collar"}, {"ShldrTwist", "@ShldrBend"}, {"ForearmBend", "@ShldrTwist"},
        {"ForearmTwist", "@ForearmBend"}, {"Hand", "@ForearmTwist"}, {"Thumb1", "@Hand"}, {"Carpal1", "@Hand"},
        {"Carpal2", "@Hand"}, {"Carpal3", "@Hand"}, {"Carpal4", "@Hand"}, {"Index1", "@Carpal1"},
        {"Mid1", "@Carpal2"}, {"Ring1", "@Carpal3"}, {"Pinky1", "@Carpal4"}, {"Pectoral", "chestUpper"},
    };
    if (sided.contains(part)) {
        const QString parent = sided.value(part);
        return parent.startsWith('@') ? side + parent.mid(1) : parent;
    }
    if (part.startsWith(QLatin1String("SmallToe")) && !part.contains('_'))
        return side + QStringLiteral("Toe");
    // Second joints: lSmallToe4_2 below lSmallToe4, lBigToe_2 below lBigToe.
    if (part.endsWith(QLatin1String("_2")))
        return name.left(name.size() - 2);
    // Finger joints: lIndex2 below lIndex1, lThumb3 below lThumb2.
    static const QRegularExpression joint(QStringLiteral("^(.*)([23])$"));
    // Carpals 2 to 4 also end in a digit, but the table above has already placed them below the
    // hand; here they would have become a chain.
    const QRegularExpressionMatch m = joint.match(name);
    if (m.hasMatch())
        return m.captured(1) + QString::number(m.captured(2).toInt() - 1);
    // An empty result means that no rule fits; addFigure() then reports a test failure and hangs
    // the bone on the figure itself.
    return QString();
}

// The figure is in the scene before it is selected and its kind is detected.
DzSkeleton *finish(DzSkeleton *figure)
{
    dzScene->addNode(figure);
    dzScene->setPrimarySelection(figure);
    tarnwick::detectFigureKind(figure);
    return figure;
}

} // namespace

DzSkeleton *addFigure(const QString &name)
{
    dzInitCore();
    // Has to run before boneNames() and controlNames() are read below.
    tarnwick::buildFigureTables();
    auto *figure = new DzSkeleton(name);
    // The facs_ morphs further down are added to this object, so it must be set before the control
    // loop.
    figure->setObject(new DzObject());
    QHash<QString, DzBone *> made;
    const QStringList &names = tarnwick::boneNames();
    for (int slot = 0; slot < names.size(); ++slot) {
        auto *bone = new DzBone(names.at(slot));
        const QString parent = slot == 0 ? QString() : parentOf(names.at(slot), slot);
        // Parents are looked up among the bones made so far, so the bone table must list a parent
        // before its children. The check does not stop the build.
        EXPECT_TRUE(slot == 0 || made.contains(parent)) << names.at(slot).toStdString() << " below " << parent.toStdString();
        DzNode *parentNode = made.value(parent, nullptr);
        (parentNode ? parentNode : static_cast<DzNode *>(figure))->addNodeChild(bone);
        figure->registerBone(bone);
        made.insert(names.at(slot), bone);
    }
    const bool g81 = name.startsWith(QLatin1String("Genesis8_1"));
    const tarnwick::FigureKind kind = g81 ? tarnwick::FigureKind::Genesis81 : tarnwick::FigureKind::Genesis8;
    for (const QString &control : tarnwick::controlNames(kind)) {
        if (g81 && control.startsWith(QLatin1String("facs_")))
            figure->getObject()->addModifier(new DzMorph(control));
        else
            figure->addProperty(new DzFloatProperty(control, 0.0f));
    }
    return finish(figure);
}

DzSkeleton *addSmallFigure(const QString &name, const QStringList &bones)
{
    dzInitCore();
    tarnwick::buildFigureTables();
    auto *figure = new DzSkeleton(name);
    for (const QString &boneName : bones) {
        auto *bone = new DzBone(boneName);
        figure->addNodeChild(bone);
        figure->registerBone(bone);
    }
    return finish(figure);
}

// A missing bone or a null figure fails the test but does not end it: the caller gets nullptr
// back.
DzBone *bone(DzSkeleton *figure, const QString &name)
{
    DzBone *found = figure ? figure->findBone(name) : nullptr;
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

void poseEverything(DzSkeleton *figure, int seed)
{
    const DzTime t = dzScene->getTime();
    // From seed 0, n becomes 13 and then 578, which gives -86.75 and 54.5. A seed should not be
    // negative, or the remainder can leave 0 .. 720, and must be small enough that n * 7919 fits
    // an int.
    int n = seed;
    // Quarter steps in -90 .. 90: exact in single precision and in the writer's 7 digits.
    auto next = [&n]() { n = (n * 7919 + 13) % 721; return float(n - 360) / 4.0f; };
    for (int slot = 0; slot < tarnwick::kBoneSlots; ++slot) {
        DzBone *b = tarnwick::boneAt(figure, slot);
        // A missing bone draws no values, so the bones after it get other values than on a full
        // figure.
        if (!b)
            continue;
        for (DzFloatProperty *channel : {b->getXRotControl(), b->getYRotControl(), b->getZRotControl(),
                                         b->getXPosControl(), b->getYPosControl(), b->getZPosControl()})
            channel->setValue(t, next());
    }
    for (const QString &control : tarnwick::controlNames(tarnwick::currentFigureKind())) {
        // Truncation and the remainder leave -8 .. 8, so controls get quarter steps in -2 .. 2:
        // -86.75 becomes -86, then -5, then -1.25.
        if (DzFloatProperty *p = tarnwick::findPoseControl(control, figure))
            p->setValue(t, float(int(next()) % 9) / 4.0f);
    }
}

} // namespace testfigure

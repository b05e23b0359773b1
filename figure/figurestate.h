#pragma once

#include "figure/figurekind.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tarnwick {

// The figure model's module state, all in one place: the five name tables, the look-up sets built
// from them once by buildFigureTables(), and the kind of the last recognised figure. The tables
// are empty until buildFigureTables() runs and never change afterwards; every name test answers
// "no" while they are empty.
struct FigureState {
    bool built = false;

    // The five tables. The position in boneNames is the bone slot; the per-bone lists are dotted
    // strings (".a.b." or ".") indexed by bone slot.
    QStringList boneNames;
    QStringList g8ControlNames;
    QStringList g81ControlNames;
    QStringList g8BoneControls;
    QStringList g81BoneControls;

    // Look-ups derived from the tables.
    QHash<QString, int> slotByBoneName;           // first slot of each name
    QSet<QString> g8ControlSet, g81ControlSet;
    QVector<QSet<QString>> g8ControlsOfSlot, g81ControlsOfSlot;  // the dotted lists as sets
    QStringList faceBoneNames;                    // slots 91 to 167, for the substring test
    QHash<QString, bool> faceTestOfKnownName;     // the substring test's answer for every bone name
    QSet<QString> handBoneNames, footBoneNames, translatableBoneNames;
    QStringList g8ExpressionParts;                // the 147 substrings of the Genesis 8 test
    QHash<QString, bool> g8ExpressionTestOfKnownName;  // its answer for every control name
    QSet<QString> leftHandPoseControls, rightHandPoseControls;

    // Written only by detectFigureKind, and only when it recognises a figure.
    FigureKind currentFigureKind = FigureKind::Genesis8;
};

// The one figure model state of the plug-in.
FigureState &figureState();

} // namespace tarnwick

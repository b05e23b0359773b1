#pragma once

#include "figure/figurekind.h"

#include <QString>
#include <QStringList>

// Name tests over the figure tables. All compares are case-sensitive; "exact" compares whole
// strings, "substring" looks for a table name inside the given name. Before buildFigureTables()
// every test answers false and boneSlot -1.

namespace tarnwick {

// True when name contains at least one of parts; false for an empty parts list.
bool containsAnyOf(const QString &name, const QStringList &parts);

// The slot whose bone name equals name, the lowest such slot; -1 for any other name.
int boneSlot(const QString &name);
// True when name equals an entry of that kind's control table.
bool isKnownControl(const QString &name, FigureKind kind);
// True when "." + name + "." occurs in that kind's dotted list of the slot; false for a slot
// outside 0 to 169 (so the whole name must sit between two dots of the list).
bool controlAffectsBone(const QString &name, int slot, FigureKind kind);

// True when name contains one of the 77 face-bone names (upperTeeth to rEar) as a substring.
bool isFaceBoneName(const QString &name);
// True when name is one of the 40 hand bones (lHand to lPinky3, rHand to rPinky3). Exact.
bool isHandBoneName(const QString &name);
// True when name is one of the 26 foot bones (lFoot to lBigToe_2, rFoot to rBigToe_2). Exact.
bool isFootBoneName(const QString &name);
// True when name is one of the 26 bones whose translations the tools manage. Exact.
bool isTranslatableBoneName(const QString &name);

// The expression-control test of that kind, by substring. Genesis 8: name contains one of the
// expression entries of the Genesis 8 table (positions 97-241) or "PHMBrowCompression_HD_div2"
// or "eCTRLCheeksDimpleCreaseHD". Genesis 8.1: name contains "eCTRLEyesClosedR",
// "eCTRLEyesClosedL" or "facs_".
bool isExpressionControlName(const QString &name, FigureKind kind);

// True when name is one of the 17 left-hand (pCTRLl...) pose controls. Exact.
bool isLeftHandPoseControl(const QString &name);
// True when name is one of the 17 right-hand (pCTRLr...) pose controls. Exact.
bool isRightHandPoseControl(const QString &name);
// True when name contains "pCTRLHipBend" (so also pCTRLHipBendFwd and pCTRLHipBendBck).
// Needs no tables.
bool isHipBendControlName(const QString &name);

} // namespace tarnwick

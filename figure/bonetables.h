#pragma once

#include "figure/figurekind.h"

#include <QString>
#include <QStringList>

// The bone and control tables of Genesis 8 and 8.1 figures.
//
// - Bone slot: a position 0 to 169 in boneNames(); every per-bone array of the plug-in is indexed
//   by it. Loops run it forwards (and the reset backwards), so the order is fixed.
// - Control tables: 250 names for Genesis 8, 248 for Genesis 8.1. Genesis 8: positions 0-96 the
//   "pCTRL" body pose controls, 97-241 the expression entries, 242-249 the "pJCM"/"pPBM"
//   correctives. Genesis 8.1: 0-96 the same body pose controls in another order, 97-98 the two
//   eye-closing controls, 99-247 the "facs_" controls. A control's position is also an index.
// - Per-bone control lists: one dotted string per bone slot naming the controls of the same
//   kind's table that move the bone (".pCTRLHipBend.pCTRLHipBendFwd." or "." for none).

namespace tarnwick {

constexpr int kBoneSlots = 170;
// Room for one entry per control position of the longer control table.
constexpr int kMaxControls = 250;

// Fills the tables and their look-ups; the first call does the work, later calls do nothing.
void buildFigureTables();

// The 170 bone names by slot; empty before buildFigureTables().
const QStringList &boneNames();
// The control table of that kind (250 names for Genesis8, 248 for Genesis81; any other value
// counts as Genesis8); empty before buildFigureTables().
const QStringList &controlNames(FigureKind kind);
// The 170 dotted per-bone control lists of that kind by slot; empty before buildFigureTables().
const QStringList &boneControls(FigureKind kind);

} // namespace tarnwick

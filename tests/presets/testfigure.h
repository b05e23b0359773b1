#pragma once

#include <QString>

class DzBone;
class DzFloatProperty;
class DzSkeleton;

// A hand-built Genesis 8 / 8.1 figure for the preset tests and benchmarks: every bone of the bone
// table, parented anatomically, and every control of the kind's table, so that a written preset
// is a full one (170 x 6 bone channels plus the controls). For Genesis8_1 names the "facs_"
// controls are morphs of the figure's object, like the real figure's.
//
//   hip ─ pelvis ─ {l,r}ThighBend ─ ThighTwist ─ Shin ─ Foot ─ Metatarsals ─ Toe ─ toes
//     └ abdomenLower ─ abdomenUpper ─ chestLower ─ chestUpper ─ {l,r}Collar ─ ShldrBend ─ ShldrTwist
//                                                   │            ─ ForearmBend ─ ForearmTwist ─ Hand ─ fingers
//                                                   ├ {l,r}Pectoral
//                                                   └ neckLower ─ neckUpper ─ head ─ face bones
namespace testfigure {

// Builds the figure named name ("Genesis8Female", "Genesis8_1Male", or any other name, then with
// the Genesis 8 controls), adds it to the scene, selects it and lets the figure model detect it.
DzSkeleton *addFigure(const QString &name = QStringLiteral("Genesis8Female"));
// The same, with only the named bones (each parented to the figure) and no controls.
DzSkeleton *addSmallFigure(const QString &name, const QStringList &bones);

// The figure's bone of that name; the test fails when it is missing.
DzBone *bone(DzSkeleton *figure, const QString &name);
// Sets every rotation and translation channel of every table bone and every control to a value
// of its own, different for each seed (values exactly representable as floats).
void poseEverything(DzSkeleton *figure, int seed);

} // namespace testfigure

#pragma once

#include "figure/figurekind.h"

#include <QByteArray>
#include <QString>

class DzNode;

// The text rules that turn one entry of a preset into its left/right mirror image. They work on
// single lines of the writer's layout: a "url" line and its "keys" line.

namespace tarnwick {

// The bone name of the opposite side: the first letter "l" and "r" exchanged, when the result is
// a bone of the bone table too; empty for every other name. The three bones whose names only
// happen to begin with "l" ("lowerJaw", "lowerTeeth", "lowerFaceRig") thus have no opposite:
// they are centre bones and are mirrored in place.
QString oppositeBoneName(const QString &name);

// True when the node's name begins with "l" or "r" and names a bone with an opposite (see
// oppositeBoneName); false for nullptr.
bool isSidedNode(const DzNode *node);

// The url line with its bone's side exchanged: "name://@selection/l<name>" becomes
// "name://@selection/r<name>" (every occurrence), else "name://@selection/r" becomes
// "name://@selection/l". The line is unchanged when its bone has no opposite (centre bones, and
// the three "lower..." bones, which keep their names and are mirrored in place).
QByteArray swapBoneSide(const QByteArray &urlLine);

// The keys line with the sign of its first value changed, without parsing the number: the
// character after "\"keys\" : [ [ 0, " loses or gains a leading "-". Unchanged when that text is
// missing, nothing follows it, or the value is written as a zero ("[ [ 0, 0 ] ]").
QByteArray negateFirstKey(const QByteArray &keysLine);

// True when the url line names a control of a left/right pair: the body pairs always, the face
// pairs of that figure kind only with includeFace. Substring test, case-sensitive.
bool isPairedControl(const QByteArray &urlLine, bool includeFace, FigureKind kind);

// The url line of a paired control renamed to its partner: "L:?value/value" and "R:?value/value"
// exchanged, else "Left" and "Right" (the first rule that applies, every occurrence replaced).
QByteArray swapPairedControl(const QByteArray &urlLine);

// True when the url line names a side-to-side control whose value changes sign in a mirror: the
// five body ones always, the face ones of that kind only with includeFace.
bool isSideToSideControl(const QByteArray &urlLine, bool includeFace, FigureKind kind);

// Mirrors one entry's url and keys lines in place, by the first rule that applies: bone channels
// change side (translation x and rotations about y and z also change sign); "pCTRLl"/"pCTRLr"
// controls change side; paired controls take their partner's name; side-to-side controls change
// sign; anything else is kept.
void mirrorEntryLines(QByteArray &urlLine, QByteArray &keysLine, bool includeFace, FigureKind kind);

} // namespace tarnwick

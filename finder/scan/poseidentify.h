#pragma once

#include "finder/store/finderstate.h"

#include <QByteArray>
#include <QString>

// Which installed presets are full-body Genesis 8 poses, for which sex, and which two indexed
// poses are mirror images of each other.

namespace tarnwick {

// The figure code of a preset text (up to its first NUL) found at path: the sex value (0 female,
// 256 male) plus the generation (2 for "abdomen2", else 3 for "rheel", else 8), or 0 for a text
// that is not a full-body pose (lacks "bigtoe", "pinky" or "head"). Female wins over male; no hint
// at all counts as female. Case-insensitive substring tests.
int poseCodeOf(const QByteArray &text, const QString &path);
// poseCodeOf of a text already cut at its first NUL and put in lower case (ASCII letters).
int poseCodeOfLowerText(const QByteArray &lower, const QString &path);

// The djb2 hash of bytes taken as signed 8-bit values, wrapping on 32 bits (5381 for none).
qint32 presetKeyOf(const char *bytes, int count);

// Sets key and kind of index entry i from its file (read up to the preset buffer's size): kind
// kFemalePoseKind or kMalePoseKind with the key of the bytes read, NUL included, for a full-body
// Genesis 8 pose; key and kind 0 for anything else, including an unreadable file. Does nothing for
// an i outside the allocated index.
void identifyPose(int i);

// The mirror rule: the slot of one signature that mirrors each slot of the other (hip and torso
// themselves, the sides exchanged), and the bound on each sum of mirrored components.
constexpr int kMirrorSlot[kSignatureSlots] = {0, 1, 3, 2, 5, 4, 7, 6, 9, 8};
constexpr float kMirrorTolerance = 0.1f;

// True when entries i and j (both in the allocated index) hold mirror-image signatures: each of
// the y and z components of every slot of i, added to the same component of the opposite-side
// slot of j (the same slot for hip and torso), is below 0.1 in magnitude. Kind is not compared.
// False for an i or j outside the allocated index, and when a compared rotation is not finite.
bool isMirrorPair(int i, int j);

} // namespace tarnwick

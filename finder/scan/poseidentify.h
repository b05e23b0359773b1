#pragma once

#include "finder/scan/presetfacts.h"
#include "finder/store/finderstate.h"

#include <QByteArray>
#include <QString>

// Which installed presets are full-body Genesis 8 poses, for which sex, and which two indexed
// poses are mirror images of each other.

namespace tarnwick {

// Sets key and kind of index entry i from its file (read up to the preset buffer's size, by
// PresetFactReader::identify, whatever its first bytes name): kind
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

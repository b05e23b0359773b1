#pragma once

#include "presets/presetbytes.h"

#include <QByteArray>
#include <QString>

#include <array>

// What the pose library scanner takes from one preset file, read once: whether it is a pose
// preset at all, which figure it poses, its content key, and the rotations of the bones the pose
// signature is measured from.

namespace tarnwick {

// The bones the signature is read from, posed from each preset in this order.
constexpr int kSignatureBoneCount = 16;
extern const char *const kSignatureBones[kSignatureBoneCount];

struct PresetFacts {
    bool posePreset = false;  // the file's first 1024 bytes (up to a NUL) name "preset_pose"
    qint32 kind = 0;          // kFemalePoseKind or kMalePoseKind; 0 for anything else
    qint32 key = 0;           // djb2 of the bytes read (NUL included) when kind is set, else 0
    // The X, Y and Z rotation of each signature bone in kSignatureBones order, each the first
    // key of its channel's first entry (0 where the preset has none), as a channel takes it.
    std::array<float, 3 * kSignatureBoneCount> rotations{};
};

// The figure code of a preset text (up to its first NUL) found at path: the sex value (0 female,
// 256 male) plus the generation (2 for "abdomen2", else 3 for "rheel", else 8), or 0 for a text
// that is not a full-body pose (lacks "bigtoe", "pinky" or "head"). Female wins over male; no hint
// at all counts as female. Case-insensitive substring tests.
int poseCodeOf(const QByteArray &text, const QString &path);
// poseCodeOf of a text already cut at its first NUL and put in lower case (ASCII letters).
int poseCodeOfLowerText(const QByteArray &lower, const QString &path);

// The djb2 hash of bytes taken as signed 8-bit values, wrapping on 32 bits (5381 for none).
qint32 presetKeyOf(const char *bytes, int count);

// Reads presets one after another into bytes it keeps for the next one: the one identification
// of a preset, for the scan and for a single file indexed on its own. Not shared between threads:
// each reading thread has its own.
class PresetFactReader {
public:
    // The facts of the preset at path: the first 1024 bytes decide whether it is a pose preset,
    // and only a pose preset is read on (up to 512 KiB, through gzip or plain, inflated once).
    // A missing, empty or unreadable file gives facts with posePreset false.
    PresetFacts read(const QString &path);
    // The facts of the whole preset at path (up to 512 KiB), whatever its first bytes name:
    // posePreset tells what they name, kind, key and rotations are set for a full-body Genesis 8
    // pose either way. A missing, empty or unreadable file gives empty facts.
    PresetFacts identify(const QString &path);
    // The facts of bytes already read the way the loader reads them (count bytes, the last one
    // taken as NUL), for a file at path, as read() gives them.
    PresetFacts factsOf(const char *bytes, int count, const QString &path);

private:
    // kind, key and rotations of count bytes of a full-body Genesis 8 pose; none for another text.
    void identifyInto(PresetFacts &facts, const char *bytes, int count, const QString &path);
    char *buffer();

    PresetByteReader m_files;
    QByteArray m_bytes;  // the preset buffer of this reader
    QByteArray m_lower;  // the text in lower case, for the keyword tests
};

} // namespace tarnwick

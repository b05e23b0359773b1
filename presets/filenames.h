#pragma once

// File names whatever bytes they hold. A file name on this system is any run of bytes but "/" and
// NUL; names are meant to be UTF-8, but an archive made elsewhere brings Latin-1 names, and a name
// may be cut inside a character. A QString cannot carry such bytes through the usual decoding (it
// puts a replacement mark in their place, and the file can no longer be opened), so the plug-in
// carries every byte that is not part of well-formed UTF-8 as one character of its own escape
// range, U+F700 + the byte. The escape is undone only by the plug-in's own file access (the
// functions below, presets/regularfile.h), never by the host's, whose file-name encoding stays as
// it is. Escaped names are ordinary text: they go through UTF-8 (the pose index file) unchanged.

#include <QByteArray>
#include <QString>

namespace tarnwick {

// The first and last characters of the escape range: U+F700 + byte, for bytes 0x00 to 0xFF.
constexpr char16_t kEscapedByteFirst = 0xF700;
constexpr char16_t kEscapedByteLast = 0xF7FF;

// A name or path from its bytes: well-formed UTF-8 is decoded (shortest forms only, no surrogate
// halves, at most U+10FFFF); every other byte, and each byte of a character that itself falls in
// the escape range, becomes U+F700 + the byte. Lossless: encodeFileName gives the bytes back.
QString decodeFileName(const QByteArray &bytes);

// The bytes of a name or path: each escape-range character gives its byte, everything else its
// UTF-8 form. encodeFileName(decodeFileName(b)) == b for any bytes b.
QByteArray encodeFileName(const QString &name);

// True when name holds an escaped byte: the host cannot name that file.
bool hasEscapedBytes(const QString &name);

// The name as the user reads it: every escaped byte shown as the replacement mark U+FFFD.
QString readableFileName(const QString &name);

// Removes the file at path (escapes undone); false when it is not there or cannot be removed.
bool removeFileByName(const QString &path);

} // namespace tarnwick

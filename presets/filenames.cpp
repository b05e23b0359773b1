/*
 * Converts file names between raw bytes and text, with a strict UTF-8 reader deciding what is
 * decoded and what is escaped. decodeFileName walks the bytes through utf8CharAt; encodeFileName
 * turns the escapes back into single bytes and the text between them into UTF-8. Both must use the
 * same escape range, or removeFileByName would look for another name than the one on disk.
 */
#include "presets/filenames.h"

#include <unistd.h>

namespace tarnwick {

namespace {

bool isEscape(char16_t c) { return c >= kEscapedByteFirst && c <= kEscapedByteLast; }

// The length of the well-formed UTF-8 character at bytes[at], with its code point; 0 when the
// byte there starts none.
int utf8CharAt(const QByteArray &bytes, int at, char32_t &code)
{
    // char may be signed, so bytes from 0x80 up are made unsigned before they are compared.
    const auto b = [&](int k) { return static_cast<unsigned char>(bytes[at + k]); };
    const unsigned char lead = b(0);
    int length;
    char32_t min;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // A character cut off by the end of the name counts as malformed, so its bytes are escaped one
    // at a time.
    if (at + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((b(k) & 0xC0) != 0x80)
            return 0;
        // Each further byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (b(k) & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 AF yields 0x2F, below 0x800.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString decodeFileName(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (int at = 0; at < bytes.size();) {
        char32_t code = 0;
        const int length = utf8CharAt(bytes, at, code);
        // A character of the escape range itself is escaped byte by byte, so that decoding
        // stays one to one.
        if (length == 0 || (code >= kEscapedByteFirst && code <= kEscapedByteLast)) {
            // A stray byte E9 becomes U+F7E9, while a real U+F7E9 (EF 9F A9) becomes the three
            // characters U+F7EF, U+F79F, U+F7A9.
            const int n = length == 0 ? 1 : length;
            for (int k = 0; k < n; ++k)
                name.append(QChar(char16_t(kEscapedByteFirst + static_cast<unsigned char>(bytes[at + k]))));
            at += n;
            continue;
        }
        if (code >= 0x10000)
            name.append(QString::fromUcs4(&code, 1));
        else
            name.append(QChar(char16_t(code)));
        at += length;
    }
    return name;
}

QByteArray encodeFileName(const QString &name)
{
    if (!hasEscapedBytes(name))
        return name.toUtf8();
    QByteArray bytes;
    bytes.reserve(name.size());
    int plainFrom = 0;
    for (int i = 0; i < name.size(); ++i) {
        if (!isEscape(name.at(i).unicode()))
            continue;
        // Plain text is converted in whole runs, since the halves of a surrogate pair form a UTF-8
        // character only together.
        bytes += name.mid(plainFrom, i - plainFrom).toUtf8();
        bytes += char(name.at(i).unicode() - kEscapedByteFirst);
        plainFrom = i + 1;
    }
    bytes += name.mid(plainFrom).toUtf8();
    return bytes;
}

bool hasEscapedBytes(const QString &name)
{
    for (const QChar c : name) {
        if (isEscape(c.unicode()))
            return true;
    }
    return false;
}

QString readableFileName(const QString &name)
{
    QString readable = name;
    for (QChar &c : readable) {
        if (isEscape(c.unicode()))
            c = QChar(QChar::ReplacementCharacter);
    }
    return readable;
}

bool removeFileByName(const QString &path)
{
    // unlink takes the bytes as they are; for a symbolic link it removes the link, not its target.
    return !path.isEmpty() && ::unlink(encodeFileName(path).constData()) == 0;
}

} // namespace tarnwick

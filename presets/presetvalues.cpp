/*
 * Finds an entry's number by locating braces, commas and brackets in the raw text, without parsing
 * JSON. When a "}" follows the address before any "keys", backwardValue searches from the entry's
 * "{" up to the address; otherwise the reading goes forward. In valueAt both ways end in
 * numberAfterComma.
 */
#include "presets/presetvalues.h"

#include <cstring>

namespace tarnwick {

int NextOccurrence::find(const QByteArray &text, const TextNeedle &needle, int from)
{
    // The needle is not remembered, so one object must serve one needle in one text. After a
    // search from 10 found 40, from 25 reuses 40 and from 41 searches again.
    if (!known(from)) {
        m_found = findInText(text, needle, from);
        m_from = from;
    }
    return m_found;
}

int NextOccurrence::find(const QByteArray &text, char c, int from)
{
    if (!known(from)) {
        m_found = findInText(text, c, from);
        m_from = from;
    }
    return m_found;
}

double PresetValueReader::numberAfterComma(NumberAfterComma &role, int comma, int end)
{
    if (comma < 0 || comma >= end)
        return 0.0;
    if (comma != role.lastComma) {
        role.lastComma = comma;
        role.lastClose = role.close.find(m_text, ']', comma + 1);
        int stop = role.stop.find(m_text, ',', comma + 1);
        // The number ends at the nearer of "," and "]": in "[ 0, -47.25 ]" no comma precedes the
        // "]", so the "]" ends it.
        if (stop < 0 || stop > role.lastClose)
            stop = role.lastClose;
        role.lastValue = role.lastClose < 0 ? 0.0 : numberInText(m_text, comma + 1, stop);
    }
    // The end is not part of the remembered answer, so it is tested on every call.
    if (role.lastClose < 0 || role.lastClose >= end)
        return 0.0;
    return role.lastValue;
}

int PresetValueReader::lastOpenBrace(int at)
{
    // Going back needs a fresh search, which leaves the remembered brace alone. Callers keep this
    // position inside the text, as memrchr has no bounds check.
    if (at < m_braceScanned)
        return m_text.lastIndexOf('{', at);
    // Only the bytes after the part already looked at can hold a later "{".
    const int begin = m_braceScanned + 1;
    const void *found = at >= begin ? memrchr(m_text.constData() + begin, '{', size_t(at - begin + 1)) : nullptr;
    if (found)
        m_lastBrace = int(static_cast<const char *>(found) - m_text.constData());
    m_braceScanned = at;
    return m_lastBrace;
}

double PresetValueReader::backwardValue(int address)
{
    const int open = lastOpenBrace(address);
    if (open < 0)
        return 0.0;
    // Both "keys" and the closing "]" must lie before the address, or a later entry's value could
    // be taken.
    const int keys = m_keysAfterBrace.find(m_text, keysNeedle(), open);
    if (keys < 0 || keys >= address)
        return 0.0;
    return numberAfterComma(m_backNumber, m_commaAfterBraceKeys.find(m_text, ',', keys), address);
}

double PresetValueReader::valueOfEntry(const PresetSegment &segment)
{
    if (segment.keyPos < 0 || segment.keyPos >= m_text.size())
        return valueOfSegment(segment.text);
    // The segment's own tests cost its length; segments never overlap.
    const QByteArray &s = segment.text;
    const int close = findInText(s, '}');
    if (close >= 0) {
        const int keys = findInText(s, keysNeedle());
        if (keys < 0 || close < keys)
            return backwardValue(segment.keyPos);
    }
    return valueOfSegment(s);
}

double PresetValueReader::valueAt(int at)
{
    const int size = m_text.size();
    if (at < 0 || at >= size)
        return 0.0;
    const int close = m_closeAfterAddress.find(m_text, '}', at);
    int keys = m_keysAfterAddress.find(m_text, keysNeedle(), at);
    if (keys >= 0 && close >= 0 && close < keys)
        keys = -1;
    if (close >= 0 && keys < 0)
        return backwardValue(at);
    if (keys >= 0)
        return numberAfterComma(m_keysNumber, m_commaAfterKeys.find(m_text, ',', keys), size);
    // With neither "}" nor "keys" ahead, the number follows the second comma: in "value", [ 0, 5
    // ]" that is 5.
    const int first = m_firstComma.find(m_text, ',', at);
    if (first < 0)
        return 0.0;
    return numberAfterComma(m_secondNumber, m_secondComma.find(m_text, ',', first + 1), size);
}

double valueOfEntry(const QByteArray &text, const PresetSegment &segment)
{
    return PresetValueReader(text).valueOfEntry(segment);
}

double valueAfterKey(const QByteArray &text, const QByteArray &key)
{
    const int at = findInText(text, key);
    return at < 0 ? 0.0 : PresetValueReader(text).valueAt(at);
}

} // namespace tarnwick

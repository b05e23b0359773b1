#pragma once

#include "presets/presetsegments.h"

#include <QByteArray>

// Reading many channel values out of one preset text in time linear in the text's size. Each
// search of the reader remembers where it looked last, so a later search from further on reuses
// what the earlier one found (or did not find) instead of scanning the same bytes again; values
// must therefore be asked for in the order of their addresses in the text. A crafted text without
// the keys looked for thus costs what a normal text of its size costs.

namespace tarnwick {

// The next occurrence of a needle at or after a position, reusing the last answer when the new
// position lies between the last one and what it found.
class NextOccurrence {
public:
    // text.indexOf(needle, from), -1 when there is none.
    int find(const QByteArray &text, const TextNeedle &needle, int from);
    int find(const QByteArray &text, char c, int from);

private:
    bool known(int from) const { return m_from >= 0 && from >= m_from && (m_found < 0 || from <= m_found); }
    int m_from = -1;
    int m_found = -1;
};

class PresetValueReader {
public:
    // The text must outlive the reader and stay unchanged.
    explicit PresetValueReader(const QByteArray &text) : m_text(text) {}

    // valueOfEntry() of a segment of this text; segments in the order found.
    double valueOfEntry(const PresetSegment &segment);
    // The first key's value of the channel whose address key starts at text[at], as
    // valueAfterKey() reads it; positions in increasing order. 0 for an at outside the text.
    double valueAt(int at);

private:
    // "," then "]" after a comma, with the number between remembered for the last comma.
    struct NumberAfterComma {
        NextOccurrence close, stop;
        int lastComma = -1, lastClose = -1;
        double lastValue = 0.0;
    };
    double numberAfterComma(NumberAfterComma &role, int comma, int end);
    double backwardValue(int address);
    int lastOpenBrace(int at);

    const QByteArray &m_text;
    // Forward reading from an address: its closing "}", its "keys", the commas after them.
    NextOccurrence m_closeAfterAddress, m_keysAfterAddress, m_commaAfterKeys, m_firstComma, m_secondComma;
    NumberAfterComma m_keysNumber, m_secondNumber, m_backNumber;
    // Backward reading: the entry's "{", its "keys" and the comma after them.
    int m_braceScanned = -1, m_lastBrace = -1;
    NextOccurrence m_keysAfterBrace, m_commaAfterBraceKeys;
};

// The value of the entry whose segment this is, read like valueOfSegment. When the entry closes
// ("}") before naming "keys" after its address, its first key is looked for between the entry's
// opening "{" and the address instead, as written by tools that put "keys" first; 0 when it has
// none.
double valueOfEntry(const QByteArray &text, const PresetSegment &segment);

// The first key's value of the channel whose address key ("selection/lShin:?rotation/x/value")
// first occurs in text, read as in valueOfSegment from there to the end of the text; 0 when the
// key does not occur.
double valueAfterKey(const QByteArray &text, const QByteArray &key);

} // namespace tarnwick

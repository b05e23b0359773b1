#pragma once

#include <QByteArray>
#include <QString>

// Reading a pose preset as text rather than as JSON. An animation segment is the text from the
// opening quote of a "url" key to the first "]" after it (included), without LF characters: for
// a well-formed entry it holds the channel address and the entry's first key. This tolerates any
// layout that keeps an entry's address and its first key together (tabs, CRLF, one-line files,
// several keys, extra fields).

namespace tarnwick {

// What a segment (or one "url" line) addresses.
enum class ChannelCode : int {
    None = 0,
    RotationX = 1,
    RotationY = 2,
    RotationZ = 3,
    TranslationX = 4,
    TranslationY = 5,
    TranslationZ = 6,
    ControlValue = 7,
};

// True for the three rotation codes; isTranslation likewise for the three translation codes.
bool isRotation(ChannelCode code);
bool isTranslation(ChannelCode code);

// The channel a segment addresses: "?value/value" is a control value; "?rotation/" or
// "?translation/" with "/x/value", "/y/value" or "/z/value" a transform channel; None otherwise.
// Case-sensitive.
ChannelCode channelOfSegment(const QByteArray &segment);

// The node a segment addresses: the text from the tenth character after "selection" up to the
// next ":"; "root" when that character is "?" (the selected node itself); empty when "selection",
// that character or the ":" is missing.
QString nodeNameOfSegment(const QByteArray &segment);

// The value of the segment's first key. When the segment names "keys" before any "}", the number
// after the first comma that follows it; otherwise the number after the segment's second comma.
// The number ends at the next "," or "]" and blanks around it are ignored. 0 when a comma or the
// closing "]" is missing, and when the text is not a number or not finite in single precision.
double valueOfSegment(const QByteArray &segment);

// A short needle for findInText, with the byte of it that preset texts hold least often, by
// which it is looked for. Needles searched for again and again are made once.
class TextNeedle {
public:
    explicit TextNeedle(const QByteArray &bytes);
    const QByteArray &bytes() const { return m_bytes; }
    int pivot() const { return m_pivot; }

private:
    QByteArray m_bytes;
    int m_pivot = 0;
};

// The needle "\"keys\"", the key of a channel's values, made once.
const TextNeedle &keysNeedle();

// text.indexOf(needle, from) for a short needle (memchr on its rarest byte, then a compare): -1
// when it does not occur at or after from, or from is outside the text.
int findInText(const QByteArray &text, const TextNeedle &needle, int from = 0);
int findInText(const QByteArray &text, const QByteArray &needle, int from = 0);
// text.indexOf(c, from) through memchr.
int findInText(const QByteArray &text, char c, int from = 0);

// text[begin, end) (within the text) read as a channel number, blanks around it ignored; 0 when it
// is not a number or not finite in single precision.
double numberInText(const QByteArray &text, int begin, int end);

// True when name is one of the 170 bone names (exact), else when it is a control of the current
// figure kind's table.
bool isKnownPoseName(const QString &name);

// One animation segment found in a preset text.
struct PresetSegment {
    int keyPos = -1;   // index of the opening quote of "url" in the text
    int end = -1;      // index one past the closing "]" in the text
    QByteArray text;   // the segment, LF characters removed
};

// Finds the next segment from pos: on success fills segment, moves pos past its "]" and returns
// true; returns false when pos is not inside the text or no further "url" key with a "]" after it
// exists. pos is never moved backwards.
bool nextPresetSegment(const QByteArray &text, int &pos, PresetSegment &segment);

} // namespace tarnwick

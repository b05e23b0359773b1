/*
 * Takes a pose preset's text apart with byte searches instead of a JSON parser. A caller passes
 * the same pos to nextPresetSegment until it returns false, and asks channelOfSegment,
 * nodeNameOfSegment and valueOfSegment about each segment copied out. Those three only read the
 * segment, so their order is free. The searches rest on findInText, which looks for a needle's
 * rarest byte with memchr and compares the whole needle only there.
 */
#include "presets/presetsegments.h"

#include "figure/figuredetect.h"
#include "figure/nametests.h"

#include <array>
#include <cmath>
#include <cstring>

namespace tarnwick {

namespace {

// How often each byte occurs in a preset text, roughly, as a rank: the higher the commoner.
constexpr std::array<unsigned char, 256> kCommonness = [] {
    // Listed from commonest to rarest. With 51 bytes listed, the space ranks 51 and "q" ranks 1; a
    // byte not listed keeps 0 and so counts as the rarest. The order affects only speed, never
    // what a search finds.
    constexpr char kCommonFirst[] = " \"e/a:\nltnoirsuv,[]0123456789.-_?#@{}cmdhpkbxyzgfwq";
    std::array<unsigned char, 256> ranks{};
    const int n = int(sizeof kCommonFirst) - 1;
    for (int k = 0; k < n; ++k)
        ranks[std::size_t(static_cast<unsigned char>(kCommonFirst[k]))] = static_cast<unsigned char>(n - k);
    return ranks;
}();

inline int commonness(char c)
{
    return kCommonness[std::size_t(static_cast<unsigned char>(c))];
}

const TextNeedle &urlKey()
{
    static const TextNeedle key(QByteArrayLiteral("\"url\""));
    return key;
}

bool contains(const QByteArray &text, const TextNeedle &part)
{
    return findInText(text, part) >= 0;
}

// The number that follows the comma at index comma of text: it ends at the next "," or "]",
// and a "]" must follow before end. 0 when comma is missing or no "]" follows.
double numberAfterComma(const QByteArray &text, int comma, int end)
{
    if (comma < 0 || comma >= end)
        return 0.0;
    const int close = findInText(text, ']', comma + 1);
    if (close < 0 || close >= end)
        return 0.0;
    // The earlier of "," and "]" ends the number: "[0, 1.5]" stops at the bracket, "[0, 1.5, 2]"
    // at the second comma, and both give 1.5.
    int stop = findInText(text, ',', comma + 1);
    if (stop < 0 || stop > close)
        stop = close;
    return numberInText(text, comma + 1, stop);
}

// Where the entry's "keys" key lies in text[from, end) when it comes before the entry closes;
// -1 when it is missing or the entry closes ("}") first.
int keysBeforeClose(const QByteArray &text, int from, int end)
{
    const int keys = findInText(text, keysNeedle(), from);
    if (keys < 0 || keys >= end)
        return -1;
    // A "}" ahead of "keys" means that the key belongs to a later entry. No "}" at all is fine,
    // since a segment stops at its first "]", often before its entry closes.
    const int close = findInText(text, '}', from);
    return close >= 0 && close < keys ? -1 : keys;
}

// The first key of an entry read forwards from its address at text[from], as valueOfSegment.
double forwardValue(const QByteArray &text, int from, int end)
{
    const int keys = keysBeforeClose(text, from, end);
    if (keys >= 0)
        return numberAfterComma(text, findInText(text, ',', keys), end);
    // Without a usable "keys", the first comma is taken as the one after the address and the
    // second as the one inside the key. In "url": "a", [0, 1.5] the number after the second comma
    // is 1.5.
    const int first = findInText(text, ',', from);
    if (first < 0 || first >= end)
        return 0.0;
    return numberAfterComma(text, findInText(text, ',', first + 1), end);
}

} // namespace

TextNeedle::TextNeedle(const QByteArray &bytes) : m_bytes(bytes)
{
    // The strict comparison keeps the first of equally rare bytes. For "keys" with its quotes, "y"
    // ranks lowest (6, against 9 for "k"), so the pivot is 3.
    for (int k = 1; k < m_bytes.size(); ++k) {
        if (commonness(m_bytes.at(k)) < commonness(m_bytes.at(m_pivot)))
            m_pivot = k;
    }
}

int findInText(const QByteArray &text, const TextNeedle &needle, int from)
{
    const int n = text.size(), m = needle.bytes().size();
    // An empty needle is found at from itself, as indexOf does. For other needles this test also
    // rejects a text shorter than the needle, so the loop below starts with at least one place to
    // look.
    if (from < 0 || m == 0 || from > n - m)
        return m == 0 && from >= 0 && from <= n ? from : -1;
    const int pivot = needle.pivot();
    const char *data = text.constData();
    const char *needleData = needle.bytes().constData();
    // With 20 bytes of text, a needle of 6 and pivot 3, this is index 17, which puts the latest
    // start at 14. Staying at or below it keeps memcmp inside the text.
    const char *last = data + n - m + pivot;  // the last place the pivot byte can be
    for (const char *p = data + from + pivot; p <= last;) {
        p = static_cast<const char *>(std::memchr(p, needleData[pivot], size_t(last - p + 1)));
        if (!p)
            return -1;
        const char *start = p - pivot;
        if (std::memcmp(start, needleData, size_t(m)) == 0)
            return int(start - data);
        // Moves on by a single byte, so that overlapping candidates are not skipped.
        ++p;
    }
    return -1;
}

int findInText(const QByteArray &text, const QByteArray &needle, int from)
{
    return findInText(text, TextNeedle(needle), from);
}

const TextNeedle &keysNeedle()
{
    static const TextNeedle key(QByteArrayLiteral("\"keys\""));
    return key;
}

int findInText(const QByteArray &text, char c, int from)
{
    // Keeps the length given to memchr above zero; a negative difference would turn into a huge
    // size_t.
    if (from < 0 || from >= text.size())
        return -1;
    const void *p = std::memchr(text.constData() + from, c, size_t(text.size() - from));
    return p ? int(static_cast<const char *>(p) - text.constData()) : -1;
}

double numberInText(const QByteArray &text, int begin, int end)
{
    bool ok = false;
    // begin must not exceed end, because mid() takes a negative length as "up to the end of the
    // text". An empty range fails to parse and gives 0.
    const double value = text.mid(begin, end - begin).trimmed().toDouble(&ok);
    // The value must fit a float too: 1e39 is finite as a double but not in single precision, so
    // it gives 0. The double is returned unrounded.
    if (!ok || !std::isfinite(value) || !std::isfinite(float(value)))
        return 0.0;
    return value;
}

bool isRotation(ChannelCode code)
{
    return code == ChannelCode::RotationX || code == ChannelCode::RotationY || code == ChannelCode::RotationZ;
}

bool isTranslation(ChannelCode code)
{
    return code == ChannelCode::TranslationX || code == ChannelCode::TranslationY
        || code == ChannelCode::TranslationZ;
}

ChannelCode channelOfSegment(const QByteArray &segment)
{
    static const TextNeedle kValue(QByteArrayLiteral("?value/value")), kRotation(QByteArrayLiteral("?rotation/")),
        kTranslation(QByteArrayLiteral("?translation/")), kX(QByteArrayLiteral("/x/value")),
        kY(QByteArrayLiteral("/y/value")), kZ(QByteArrayLiteral("/z/value"));
    // The order of the tests decides when several patterns occur: a control value wins over a
    // transform, rotation over translation, and x over y over z.
    if (contains(segment, kValue))
        return ChannelCode::ControlValue;
    const bool rotation = contains(segment, kRotation);
    if (!rotation && !contains(segment, kTranslation))
        return ChannelCode::None;
    if (contains(segment, kX))
        return rotation ? ChannelCode::RotationX : ChannelCode::TranslationX;
    if (contains(segment, kY))
        return rotation ? ChannelCode::RotationY : ChannelCode::TranslationY;
    if (contains(segment, kZ))
        return rotation ? ChannelCode::RotationZ : ChannelCode::TranslationZ;
    return ChannelCode::None;
}

QString nodeNameOfSegment(const QByteArray &segment)
{
    static const TextNeedle kSelection(QByteArrayLiteral("selection"));
    const int selection = findInText(segment, kSelection);
    if (selection < 0)
        return QString();
    // "selection", one separator ("/" for bones, "#" for controls, ":" for the node itself).
    const int start = selection + 10;
    if (start >= segment.size())
        return QString();
    // In "selection/hip:?rotation/x/value" start is at the "h" and the name is "hip". In
    // "selection:?rotation/x/value" the colon is itself the separator, so start is already at the
    // "?".
    if (segment.at(start) == '?')
        return QStringLiteral("root");
    const int colon = findInText(segment, ':', start);
    if (colon < 0)
        return QString();
    return QString::fromLatin1(segment.constData() + start, colon - start);
}

double valueOfSegment(const QByteArray &segment)
{
    return forwardValue(segment, 0, segment.size());
}

bool isKnownPoseName(const QString &name)
{
    return boneSlot(name) >= 0 || isKnownControl(name, currentFigureKind());
}

bool nextPresetSegment(const QByteArray &text, int &pos, PresetSegment &segment)
{
    // Each return of false comes before pos or segment is written, so both keep their earlier
    // values.
    if (pos < 0 || pos >= text.size())
        return false;
    const char *data = text.constData();
    const int key = findInText(text, urlKey(), pos);
    if (key < 0)
        return false;
    const int close = findInText(text, ']', key + 1);
    if (close < 0)
        return false;
    // Both positions count in the original text, line feeds included. With the key at 10 and "]"
    // at 50, end is 51; if two of those 41 bytes are line feeds, segment.text holds 39.
    segment.keyPos = key;
    segment.end = close + 1;
    // Copied without its line feeds into the segment's own bytes, which keep their capacity.
    segment.text.resize(segment.end - key);
    // data points into text while segment.text is resized and overwritten, so text must not be
    // segment.text itself.
    char *out = segment.text.data();
    int length = 0;
    for (int i = key; i < segment.end; ++i) {
        if (data[i] != '\n')
            out[length++] = data[i];
    }
    segment.text.resize(length);
    pos = segment.end;
    return true;
}

} // namespace tarnwick

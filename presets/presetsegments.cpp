#include "presets/presetsegments.h"

#include "figure/figuredetect.h"
#include "figure/nametests.h"

#include <cmath>

namespace tarnwick {

namespace {

const QByteArray kUrlKey = QByteArrayLiteral("\"url\"");
const QByteArray kKeysKey = QByteArrayLiteral("\"keys\"");

bool contains(const QByteArray &text, const char *part)
{
    return text.indexOf(part) >= 0;
}

// text[begin, end) as a number, blanks around it ignored; 0 when it is no number or does not
// fit a single-precision channel.
double parseNumber(const QByteArray &text, int begin, int end)
{
    bool ok = false;
    const double value = text.mid(begin, end - begin).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || !std::isfinite(float(value)))
        return 0.0;
    return value;
}

// The number that follows the comma at index comma of text: it ends at the next "," or "]",
// and a "]" must follow before end. 0 when comma is missing or no "]" follows.
double numberAfterComma(const QByteArray &text, int comma, int end)
{
    if (comma < 0 || comma >= end)
        return 0.0;
    const int close = text.indexOf(']', comma + 1);
    if (close < 0 || close >= end)
        return 0.0;
    int stop = text.indexOf(',', comma + 1);
    if (stop < 0 || stop > close)
        stop = close;
    return parseNumber(text, comma + 1, stop);
}

// Where the entry's "keys" key lies in text[from, end) when it comes before the entry closes;
// -1 when it is missing or the entry closes ("}") first.
int keysBeforeClose(const QByteArray &text, int from, int end)
{
    const int keys = text.indexOf(kKeysKey, from);
    if (keys < 0 || keys >= end)
        return -1;
    const int close = text.indexOf('}', from);
    return close >= 0 && close < keys ? -1 : keys;
}

bool closesBeforeKeys(const QByteArray &text, int from, int end)
{
    const int close = text.indexOf('}', from);
    return close >= 0 && close < end && keysBeforeClose(text, from, end) < 0;
}

// The first key of an entry read forwards from its address at text[from], as valueOfSegment.
double forwardValue(const QByteArray &text, int from, int end)
{
    const int keys = keysBeforeClose(text, from, end);
    if (keys >= 0)
        return numberAfterComma(text, text.indexOf(',', keys), end);
    const int first = text.indexOf(',', from);
    if (first < 0 || first >= end)
        return 0.0;
    return numberAfterComma(text, text.indexOf(',', first + 1), end);
}

// The first key of an entry that names "keys" before its address at text[address].
double backwardValue(const QByteArray &text, int address)
{
    const int open = text.lastIndexOf('{', address);
    if (open < 0)
        return 0.0;
    const int keys = text.indexOf(kKeysKey, open);
    if (keys < 0 || keys >= address)
        return 0.0;
    return numberAfterComma(text, text.indexOf(',', keys), address);
}

} // namespace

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
    if (contains(segment, "?value/value"))
        return ChannelCode::ControlValue;
    const bool rotation = contains(segment, "?rotation/");
    if (!rotation && !contains(segment, "?translation/"))
        return ChannelCode::None;
    if (contains(segment, "/x/value"))
        return rotation ? ChannelCode::RotationX : ChannelCode::TranslationX;
    if (contains(segment, "/y/value"))
        return rotation ? ChannelCode::RotationY : ChannelCode::TranslationY;
    if (contains(segment, "/z/value"))
        return rotation ? ChannelCode::RotationZ : ChannelCode::TranslationZ;
    return ChannelCode::None;
}

QString nodeNameOfSegment(const QByteArray &segment)
{
    const int selection = segment.indexOf("selection");
    if (selection < 0)
        return QString();
    // "selection", one separator ("/" for bones, "#" for controls, ":" for the node itself).
    const int start = selection + 10;
    if (start >= segment.size())
        return QString();
    if (segment.at(start) == '?')
        return QStringLiteral("root");
    const int colon = segment.indexOf(':', start);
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
    if (pos < 0 || pos >= text.size())
        return false;
    const int key = text.indexOf(kUrlKey, pos);
    if (key < 0)
        return false;
    const int close = text.indexOf(']', key + 1);
    if (close < 0)
        return false;
    segment.keyPos = key;
    segment.end = close + 1;
    segment.text = text.mid(key, segment.end - key);
    if (segment.text.contains('\n'))
        segment.text.replace('\n', "");
    pos = segment.end;
    return true;
}

double valueOfEntry(const QByteArray &text, const PresetSegment &segment)
{
    if (closesBeforeKeys(segment.text, 0, segment.text.size()))
        return backwardValue(text, segment.keyPos);
    return valueOfSegment(segment.text);
}

double valueAfterKey(const QByteArray &text, const QByteArray &key)
{
    const int at = text.indexOf(key);
    if (at < 0)
        return 0.0;
    if (closesBeforeKeys(text, at, text.size()))
        return backwardValue(text, at);
    return forwardValue(text, at, text.size());
}

} // namespace tarnwick

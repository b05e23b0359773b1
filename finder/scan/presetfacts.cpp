#include "finder/scan/presetfacts.h"

#include "finder/store/finderstate.h"
#include "presets/presetloader.h"
#include "presets/presetsegments.h"
#include "presets/presetstate.h"
#include "presets/presetvalues.h"

#include <algorithm>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tarnwick {

const char *const kSignatureBones[kSignatureBoneCount] = {
    "lShin", "rShin", "lThighBend", "rThighBend", "pelvis", "lForearmBend", "rForearmBend", "lShldrBend",
    "rShldrBend", "lCollar", "rCollar", "chestUpper", "chestLower", "abdomenUpper", "abdomenLower", "hip",
};

namespace {

// Only the first bytes of a file are read to tell whether it is a pose preset at all.
constexpr int kProbeBytes = 1024;

// Text up to its first NUL.
int textLength(const char *bytes, int count)
{
    const void *nul = std::memchr(bytes, '\0', size_t(count));
    return nul ? int(static_cast<const char *>(nul) - bytes) : count;
}

void lowerInto(const char *bytes, int count, QByteArray &lower)
{
    lower.resize(count);
    char *out = lower.data();
    int i = 0;
#ifdef __SSE2__
    // Sixteen bytes a step: a byte from 'A' to 'Z' gets the 0x20 bit. Every pose text is lowered
    // whole, so this is a good part of reading one.
    const __m128i below = _mm_set1_epi8('A' - 1), above = _mm_set1_epi8('Z' + 1), bit = _mm_set1_epi8(0x20);
    for (; i + 16 <= count; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        // Signed compares: bytes from 0x80 up are negative, below 'A', and stay as they are.
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(x, below), _mm_cmplt_epi8(x, above));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_or_si128(x, _mm_and_si128(upper, bit)));
    }
#endif
    for (; i < count; ++i) {
        const char c = bytes[i];
        out[i] = c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
    }
}

// The probe: the first count bytes with the last one taken as NUL name "preset_pose", in any case.
bool namesPosePreset(const char *bytes, int count, QByteArray &lower)
{
    if (count < 1)
        return false;
    lowerInto(bytes, textLength(bytes, count - 1), lower);
    static const TextNeedle kPosePreset(QByteArrayLiteral("preset_pose"));
    return findInText(lower, kPosePreset) >= 0;
}

// The bone slot (into kSignatureBones) named by the length bytes at name, or -1.
int signatureBoneOf(const char *name, int length)
{
    static const auto kLengths = [] {
        std::array<int, kSignatureBoneCount> lengths{};
        for (int b = 0; b < kSignatureBoneCount; ++b)
            lengths[std::size_t(b)] = int(std::strlen(kSignatureBones[b]));
        return lengths;
    }();
    for (int b = 0; b < kSignatureBoneCount; ++b) {
        if (kLengths[std::size_t(b)] == length && std::memcmp(kSignatureBones[b], name, size_t(length)) == 0)
            return b;
    }
    return -1;
}

// The first occurrence of every "selection/<bone>:?rotation/<axis>/value" key of the signature
// bones, in one forward pass over the text; -1 for a key that does not occur.
std::array<int, 3 * kSignatureBoneCount> rotationKeys(const QByteArray &text)
{
    static const TextNeedle kSelection(QByteArrayLiteral("selection/"));
    static const QByteArray kRotation = QByteArrayLiteral(":?rotation/");
    static const int kLongestBone = [] {
        std::size_t longest = 0;
        for (const char *b : kSignatureBones)
            longest = std::max(longest, std::strlen(b));
        return int(longest);
    }();
    std::array<int, 3 * kSignatureBoneCount> at;
    at.fill(-1);
    int missing = int(at.size());
    const char *data = text.constData();
    const int size = text.size();
    for (int s = findInText(text, kSelection); s >= 0 && missing > 0; s = findInText(text, kSelection, s + 1)) {
        const int name = s + kSelection.bytes().size();
        const int window = std::min(size, name + kLongestBone + 1);
        const void *colon = name < window ? std::memchr(data + name, ':', size_t(window - name)) : nullptr;
        if (!colon)
            continue;
        const int c = int(static_cast<const char *>(colon) - data);
        const int bone = signatureBoneOf(data + name, c - name);
        // ":?rotation/" + axis + "/value"
        const int axisAt = c + kRotation.size();
        if (bone < 0 || axisAt + 7 > size || std::memcmp(data + c, kRotation.constData(), size_t(kRotation.size())) != 0
            || std::memcmp(data + axisAt + 1, "/value", 6) != 0)
            continue;
        const char axis = data[axisAt];
        if (axis < 'x' || axis > 'z')
            continue;
        int &slot = at[std::size_t(3 * bone + (axis - 'x'))];
        if (slot < 0) {
            slot = s;
            --missing;
        }
    }
    return at;
}

constexpr int kMaleValue = 256;

bool hasAny(const QString &haystack, std::initializer_list<const char *> needles)
{
    for (const char *n : needles)
        if (haystack.contains(QLatin1String(n), Qt::CaseInsensitive))
            return true;
    return false;
}

bool textHas(const QByteArray &lowerText, const char *needle)
{
    return findInText(lowerText, QByteArray::fromRawData(needle, int(std::strlen(needle)))) >= 0;
}

} // namespace

int poseCodeOf(const QByteArray &text, const QString &path)
{
    const int nul = text.indexOf('\0');
    return poseCodeOfLowerText((nul < 0 ? text : text.left(nul)).toLower(), path);
}

int poseCodeOfLowerText(const QByteArray &lower, const QString &path)
{
    if (!textHas(lower, "bigtoe") || !textHas(lower, "pinky") || !textHas(lower, "head"))
        return 0;
    // The maker names its own poses with a sex letter; the last four characters are ".duf".
    QString hint;
    if (path.contains(QLatin1String(kMakerPoseFolder), Qt::CaseInsensitive)) {
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        hint = name.left(qMax(0, name.size() - 4));
    }
    const bool female = textHas(lower, "breast") || hasAny(path, {"g8f", "female"})
                        || hint.contains(QLatin1Char('f'), Qt::CaseInsensitive);
    const bool male = !female
                      && (hasAny(path, {"g8m", "male"}) || hint.contains(QLatin1Char('m'), Qt::CaseInsensitive));
    const int generation = textHas(lower, "abdomen2") ? 2 : textHas(lower, "rheel") ? 3 : 8;
    return (male ? kMaleValue : 0) + generation;
}

namespace {

// h = h * 33 + b over the bytes is, in blocks of kLanes bytes, kLanes independent chains (lane j
// takes bytes j, j + kLanes, ...; each steps by 33^kLanes) summed with the weights
// 33^(kLanes - 1 - j) at the end: the chains are worked on side by side rather than one multiply
// after another. Inlined into each of its two callers below, which the compiler builds for two
// instruction sets.
inline __attribute__((always_inline)) qint32 laneKeyOf(const char *bytes, int count)
{
    constexpr int kLanes = 16;
    const auto power = [](quint32 exponent) {
        quint32 result = 1, base = 33;
        for (; exponent; exponent >>= 1, base *= base)
            if (exponent & 1)
                result *= base;
        return result;
    };
    const auto b = [bytes](int k) { return quint32(qint32(static_cast<signed char>(bytes[k]))); };
    const int blocks = std::max(0, count) / kLanes;
    const quint32 step = power(kLanes);
    std::array<quint32, kLanes> lanes{};
    for (int m = 0; m < blocks; ++m) {
        for (int j = 0; j < kLanes; ++j)
            lanes[std::size_t(j)] = lanes[std::size_t(j)] * step + b(m * kLanes + j);
    }
    quint32 h = 5381u * power(quint32(blocks) * kLanes);
    quint32 weight = 1;
    for (int j = kLanes - 1; j >= 0; --j, weight *= 33u)
        h += lanes[std::size_t(j)] * weight;
    for (int k = blocks * kLanes; k < count; ++k)
        h = h * 33u + b(k);
    return qint32(h);
}

qint32 baselineKeyOf(const char *bytes, int count) { return laneKeyOf(bytes, count); }

#if defined(__x86_64__) || defined(__i386__)
// Every pose text is hashed whole, so the hash is a large part of a scan: with AVX2 the lanes go
// eight at a time instead of four. Chosen at run time by a plain test, not an ifunc, which the
// sanitizers' runtimes do not survive.
__attribute__((target("avx2"))) qint32 avx2KeyOf(const char *bytes, int count) { return laneKeyOf(bytes, count); }
#endif

} // namespace

qint32 presetKeyOf(const char *bytes, int count)
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        return avx2KeyOf(bytes, count);
#endif
    return baselineKeyOf(bytes, count);
}

PresetFacts PresetFactReader::factsOf(const char *bytes, int count, const QString &path)
{
    PresetFacts facts;
    if (count < 1 || !namesPosePreset(bytes, std::min(count, kProbeBytes), m_lower))
        return facts;
    facts.posePreset = true;
    identifyInto(facts, bytes, count, path);
    return facts;
}

void PresetFactReader::identifyInto(PresetFacts &facts, const char *bytes, int count, const QString &path)
{
    const int length = textLength(bytes, count);
    lowerInto(bytes, length, m_lower);
    const int code = poseCodeOfLowerText(m_lower, path);
    if (code != kFemalePoseKind && code != kMalePoseKind)
        return;
    facts.kind = code;
    facts.key = presetKeyOf(bytes, count);

    // The values in the order of their keys in the text, so one reader serves them all.
    const QByteArray text = QByteArray::fromRawData(bytes, length);
    const auto at = rotationKeys(text);
    std::array<std::pair<int, int>, 3 * kSignatureBoneCount> order;
    for (std::size_t k = 0; k < at.size(); ++k)
        order[k] = {at[k], int(k)};
    std::sort(order.begin(), order.end());
    PresetValueReader values(text);
    for (const auto &[pos, k] : order)
        facts.rotations[std::size_t(k)] = pos < 0 ? 0.0f : float(values.valueAt(pos));
}

char *PresetFactReader::buffer()
{
    if (m_bytes.size() != kPresetBufferSize)
        m_bytes = QByteArray(kPresetBufferSize, '\0');
    return m_bytes.data();
}

PresetFacts PresetFactReader::read(const QString &path)
{
    char *data = buffer();
    const int count = loadPresetBytesInto(m_files, path, data, kProbeBytes, kPresetBufferSize, [&](const char *bytes, int n) {
        return namesPosePreset(bytes, n, m_lower);
    });
    return factsOf(data, count, path);
}

PresetFacts PresetFactReader::identify(const QString &path)
{
    char *data = buffer();
    const int count = loadPresetBytesInto(m_files, path, data, kPresetBufferSize, kPresetBufferSize, nullptr);
    PresetFacts facts;
    if (count < 1)
        return facts;
    facts.posePreset = namesPosePreset(data, std::min(count, kProbeBytes), m_lower);
    identifyInto(facts, data, count, path);
    return facts;
}

} // namespace tarnwick

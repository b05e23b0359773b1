#include "finder/scan/poseidentify.h"

#include "finder/geometry/posesignature.h"
#include "finder/store/finderstate.h"
#include "presets/presetloader.h"
#include "presets/presetsegments.h"
#include "presets/presetstate.h"

#include <cmath>
#include <cstring>

namespace tarnwick {

namespace {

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

bool validSlot(int i)
{
    return i >= 0 && std::size_t(i) < finderState().entries.size();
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

qint32 presetKeyOf(const char *bytes, int count)
{
    // h = h * 33 + b, four bytes a step: h * 33^4 + b0 * 33^3 + b1 * 33^2 + b2 * 33 + b3.
    auto b = [bytes](int k) { return quint32(qint32(static_cast<signed char>(bytes[k]))); };
    quint32 h = 5381;
    int k = 0;
    for (; k + 4 <= count; k += 4)
        h = h * 1185921u + b(k) * 35937u + b(k + 1) * 1089u + b(k + 2) * 33u + b(k + 3);
    for (; k < count; ++k)
        h = h * 33u + b(k);
    return qint32(h);
}

void identifyPose(int i)
{
    if (!validSlot(i))
        return;
    PoseIndexEntry &e = finderState().entries[std::size_t(i)];
    e.key = 0;
    e.kind = 0;
    const int n = loadPresetBytes(e.path, kPresetBufferSize);
    if (n <= 0)
        return;
    setPresetTextFromBuffer(n);
    const int code = poseCodeOf(presetText(), e.path);
    if (code != kFemalePoseKind && code != kMalePoseKind)
        return;
    e.kind = code;
    e.key = presetKeyOf(presetBuffer().constData(), n);
}

bool isMirrorPair(int i, int j)
{
    if (!validSlot(i) || !validSlot(j))
        return false;
    const auto &a = finderState().entries[std::size_t(i)].signature;
    const auto &b = finderState().entries[std::size_t(j)].signature;
    for (int s = 0; s < kSignatureSlots; ++s) {
        const DzQuat &p = a[std::size_t(s)];
        const DzQuat &q = b[std::size_t(kMirrorSlot[s])];
        if (!isFiniteRotation(p) || !isFiniteRotation(q)
            || std::fabs(float(p.m_y) + float(q.m_y)) >= kMirrorTolerance
            || std::fabs(float(p.m_z) + float(q.m_z)) >= kMirrorTolerance)
            return false;
    }
    return true;
}

} // namespace tarnwick

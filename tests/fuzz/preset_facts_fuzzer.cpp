// Fuzzes the scan's one-pass preset reader against the full reader it stands for: on any bytes
// (gunzipped when they are gzip, as the loader takes them) both must find the same pose preset,
// figure kind, content key and signature-bone rotations. A difference aborts.
#include "finder/scan/presetfacts.h"
#include "finder/store/finderstate.h"
#include "presets/presetsegments.h"
#include "presets/presetstate.h"
#include "presets/presetvalues.h"
#include "tests/fuzz/loadedbytes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void expect(bool same)
{
    if (!same)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QByteArray read = loadedPresetBytes(bytes);
    if (read.isEmpty())
        return 0;
    read[read.size() - 1] = '\0';  // the loader's last byte
    // The maker's folder gives a name hint; the first byte chooses whether the file lies there.
    const QString path = (size > 0 && (data[0] & 1)) ? QStringLiteral("/c/data/KWEN/poses/001/G8 m 01.duf")
                                                     : QStringLiteral("/c/People/Pose.duf");
    tarnwick::PresetFactReader reader;
    const tarnwick::PresetFacts facts = reader.factsOf(read.constData(), read.size(), path);

    QByteArray probe = read.left(std::min(read.size(), 1024));
    probe[probe.size() - 1] = '\0';
    const bool posePreset = QByteArray(probe.constData()).toLower().contains("preset_pose");
    expect(facts.posePreset == posePreset);
    const QByteArray text(read.constData());  // up to the first NUL
    const int code = posePreset ? tarnwick::poseCodeOf(text, path) : 0;
    const bool indexed = code == tarnwick::kFemalePoseKind || code == tarnwick::kMalePoseKind;
    expect(facts.kind == (indexed ? code : 0));
    expect(facts.key == (indexed ? tarnwick::presetKeyOf(read.constData(), read.size()) : 0));
    for (int b = 0; b < tarnwick::kSignatureBoneCount; ++b) {
        for (int axis = 0; axis < 3; ++axis) {
            const QByteArray key = QByteArrayLiteral("selection/") + tarnwick::kSignatureBones[b] + ":?rotation/"
                                   + char('x' + axis) + "/value";
            const float full = indexed ? float(tarnwick::valueAfterKey(text, key)) : 0.0f;
            expect(std::memcmp(&full, &facts.rotations[std::size_t(3 * b + axis)], sizeof full) == 0);
        }
    }
    return 0;
}

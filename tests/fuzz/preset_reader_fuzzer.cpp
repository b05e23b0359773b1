// Fuzzes everything that reads a preset from outside: the gzip device, the segment walk and its
// readings, applying to a full figure, the rotations-only reader and the mirror's line rules.
#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "presets/mirrorrules.h"
#include "presets/presetapplier.h"
#include "presets/presetloader.h"
#include "presets/presetsegments.h"
#include "presets/presetstate.h"
#include "presets/presetvalues.h"
#include "tests/fuzz/loadedbytes.h"

#include <dzfigurefactory.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <cstddef>
#include <cstdint>

namespace {

// Built once before the first input and shared by every run; nothing here resets it, so an input
// is applied to whatever the ones before it left.
DzSkeleton *g_figure = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    dzInitCore();
    tarnwick::buildFigureTables();
    g_figure = DzFigureFactory::createFigure(QStringLiteral("Genesis8Female"));
    dzScene->addNode(g_figure);
    dzScene->setPrimarySelection(g_figure);
    tarnwick::detectFigureKind(g_figure);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Wraps the fuzzer's buffer without copying it, so these bytes last only as long as this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const QByteArray text = loadedPresetBytes(bytes);
    // Stored first because the next line reads the text back through presetText().
    tarnwick::setPresetText(text);
    tarnwick::applyPresetText(g_figure, tarnwick::presetText(), 0);
    tarnwick::applyBoneRotationsFromText(g_figure, QStringLiteral("lShin"), 0);

    int pos = 0;
    tarnwick::PresetSegment segment;
    // The walk ends at the first false return or after 64 segments, which bounds the work per
    // input.
    for (int n = 0; n < 64 && tarnwick::nextPresetSegment(text, pos, segment); ++n) {
        tarnwick::nodeNameOfSegment(segment.text);
        tarnwick::valueOfEntry(text, segment);
    }
    // Lines go in as url and keys pairs: five lines give pairs 0-1 and 2-3, and the fifth is
    // dropped. Text without a newline gives no pair.
    const QList<QByteArray> lines = text.left(8192).split('\n');
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        QByteArray url = lines.at(i), keys = lines.at(i + 1);
        tarnwick::mirrorEntryLines(url, keys, true, tarnwick::FigureKind::Genesis8);
    }
    return 0;
}

/*
 * Builds a pose preset as text in memory and saves it, plain or gzip-compressed. writePosePreset
 * takes the selection and time from the scene, posePresetText puts the entries between a fixed
 * header and footer, and writePresetText sends the result into the temporary file that
 * writeFileSafely supplies. The two entry loops share one buffer and one first flag: bones go
 * before controls, and the flag tells whether an entry is still open when the footer comes.
 */
#include "presets/presetwriter.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "presets/posecontrol.h"
#include "presets/presetnumber.h"
#include "presets/safewrite.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzgzio.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <QFile>

namespace tarnwick {

namespace {

constexpr int kGzipLevel = 6;
constexpr int kGzipBuffer = 65536;

const char kHeaderStart[] =
    "{\n"
    "   \"file_version\" : \"0.6.0.0\",\n"
    "   \"asset_info\" : {\n"
    "      \"id\" : \"";
const char kHeaderEnd[] =
    "\",\n"
    "      \"type\" : \"preset_pose\",\n"
    "      \"contributor\" : {\n"
    "         \"author\" : \"Unknown\",\n"
    "         \"email\" : \"\",\n"
    "         \"website\" : \"\"\n"
    "      },\n"
    "      \"revision\" : \"1.0\",\n"
    "      \"modified\" : \"\"\n"
    "   },\n"
    "   \"scene\" : {\n"
    "      \"animations\" : [\n";
const char kFooter[] =
    "      ]\n"
    "   }\n"
    "}\n";

// Appends one entry; every entry but the first closes the one before it.
void appendEntry(QByteArray &out, bool &first, const QByteArray &url, float value)
{
    if (!first)
        out += "         },\n";
    first = false;
    // The entry is left open on return. The next call closes it with a comma, posePresetText
    // closes the last one without, so the array gets no trailing comma.
    out += "         {\n            \"url\" : \"";
    out += url;
    out += "\",\n            \"keys\" : [ [ 0, ";
    out += presetNumber(value);
    out += " ] ]\n";
}

void appendBoneEntries(QByteArray &out, bool &first, const DzSkeleton *figure, DzTime t)
{
    for (int slot = 0; slot < kBoneSlots; ++slot) {
        // A slot without a bone on this figure is skipped, and the later slots still run.
        const DzBone *bone = boneAt(figure, slot);
        if (!bone)
            continue;
        const QByteArray prefix = "name://@selection/" + bone->getName().toUtf8() + ":?";
        for (int i = 0; i < bone->getNumProperties(); ++i) {
            // Only numeric channels can hold a pose value.
            const auto *property = qobject_cast<const DzFloatProperty *>(bone->getProperty(i));
            if (!property)
                continue;
            const QString name = property->getName();
            // A coarse filter ahead of the exact table: "Scale" stops here although channelPathOf
            // knows it, while "xrotate" passes here and is then dropped as notTransform, because
            // the table compares case.
            if (!name.contains(QLatin1String("rotate"), Qt::CaseInsensitive)
                && !name.contains(QLatin1String("translate"), Qt::CaseInsensitive))
                continue;
            const ChannelPath channel = channelPathOf(name);
            if (channel.notTransform)
                continue;
            appendEntry(out, first, prefix + channel.path.toLatin1() + "/value", property->getValue(t));
        }
    }
}

void appendControlEntries(QByteArray &out, bool &first, const DzSkeleton *figure, DzTime t)
{
    // The control table follows currentFigureKind(), not the kind given to posePresetText, which
    // only chooses the "id".
    for (const QString &name : controlNames(currentFigureKind())) {
        const DzFloatProperty *control = findPoseControl(name, figure);
        if (control)
            appendEntry(out, first, "name://@selection#" + name.toUtf8() + ":?value/value", control->getValue(t));
    }
}

} // namespace

ChannelPath channelPathOf(const QString &propertyName)
{
    static const struct { const char *name; const char *path; } kTable[] = {
        {"Scale", "scale/general"},      {"XScale", "scale/x"},         {"YScale", "scale/y"},
        {"ZScale", "scale/z"},           {"XRotate", "rotation/x"},     {"YRotate", "rotation/y"},
        {"ZRotate", "rotation/z"},       {"XTranslate", "translation/x"}, {"YTranslate", "translation/y"},
        {"ZTranslate", "translation/z"},
    };
    for (const auto &row : kTable) {
        if (propertyName == QLatin1String(row.name))
            return {QString::fromLatin1(row.path), false};
    }
    return {propertyName, true};
}

QByteArray posePresetText(const DzNode *selection, int kind, DzTime t)
{
    // 1300 entries of 120 bytes make 156,000, which fits the 196,608 reserved, so a usual figure
    // needs no regrowing.
    QByteArray out;
    // A full figure writes about 1300 entries of some 120 bytes.
    out.reserve(192 * 1024);
    out += kHeaderStart;
    out += kind == 0 ? "G8F" : "G8M";
    out += kHeaderEnd;
    bool first = true;
    if (const DzSkeleton *figure = figureOf(selection)) {
        appendBoneEntries(out, first, figure, t);
        appendControlEntries(out, first, figure, t);
    }
    // If first is still true nothing is open, and a brace here would break the empty array.
    if (!first)
        out += "         }\n";
    out += kFooter;
    return out;
}

bool writePosePreset(const QString &path, int kind, bool compressed)
{
    // Without a scene, a null selection and time 0 go on to posePresetText.
    const DzNode *selection = dzScene ? dzScene->getPrimarySelection() : nullptr;
    const DzTime t = dzScene ? dzScene->getTime() : 0;
    return writePresetText(path, posePresetText(selection, kind, t), compressed);
}

bool writePresetText(const QString &path, const QByteArray &text, bool compressed)
{
    return writeFileSafely(path, [&](QIODevice &file) {
        // write returns the bytes taken or -1, so comparing with the size catches short writes as
        // well as errors.
        if (!compressed)
            return file.write(text) == text.size();
        DzGzIO gzip(&file, kGzipLevel, kGzipBuffer);
        if (!gzip.open(QIODevice::WriteOnly))
            return false;
        // The result is kept rather than returned at once, so that close also runs after a short
        // write.
        const bool written = gzip.write(text) == text.size();
        gzip.close();  // the trailer: a failure here shows in hasError
        return written && !gzip.hasError();
    });
}

} // namespace tarnwick

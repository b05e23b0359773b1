/*
 * Poses one figure over and over and saves each result as a preset file, with the choices drawn
 * from one seeded generator. Each round of the main loop copies an earlier file, or mirrors,
 * nudges or invents a set of angles; angles are set on the figure, turned into text and written
 * plain or compressed. Two growing lists, file paths and poses, feed the copies and the twins.
 * Since the generator is shared, adding, dropping or moving a draw changes what comes after it.
 */
#include "poselibrary.h"

#include "presets/posereset.h"
#include "presets/presetwriter.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzskeleton.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <random>
#include <vector>

namespace tarnwick {

namespace {

struct Angles {
    const char *bone;
    float x, y, z;
};
using Pose = std::vector<Angles>;

// hip must stay last, since randomPose overwrites the last entry with the hip's angles. Left and
// right partners differ in their first letter alone, which is how mirroredPose pairs them.
const char *const kPosedBones[] = {"lShin", "rShin", "lThighBend", "rThighBend", "lShldrBend", "rShldrBend",
                                   "lForearmBend", "rForearmBend", "chestUpper", "abdomenLower", "lCollar",
                                   "rCollar", "pelvis", "hip"};

// Folder names that order differently by character code, without case and by locale; the
// hidden one is never walked.
const char *const kFolders[] = {"b", "B", "a_b", "A", "Zed", "apple", "\xc3\x84pfel", "Pose 1", "a b", "_x",
                                "Set/Inner", "Set/inner", "set", "Deep/Er/Est", "10", "9", ".hidden"};

Pose randomPose(std::mt19937 &random)
{
    std::uniform_real_distribution<float> angle(-60.0f, 60.0f);
    std::uniform_int_distribution<int> lying(0, 5);
    Pose pose;
    for (const char *bone : kPosedBones)
        pose.push_back({bone, angle(random), angle(random), angle(random)});
    // Some lie on the back, the belly or a side.
    static const float kHip[][3] = {{0, 0, 0}, {0, 0, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 90}, {0, 0, -90}};
    // l picks one of six base attitudes, two of them upright. The hip then leans up to 10 degrees
    // in x and z (60 / 6) and turns up to 60 in y, so l = 2 gives x between -100 and -80.
    const int l = lying(random);
    pose.back() = {"hip", kHip[l][0] + angle(random) / 6, kHip[l][1] + angle(random), kHip[l][2] + angle(random) / 6};
    return pose;
}

Pose mirroredPose(const Pose &pose)
{
    Pose out;
    for (const Angles &a : pose) {
        QByteArray name(a.bone);
        const char *partner = a.bone;
        for (const char *bone : kPosedBones) {
            QByteArray other(bone);
            // There is no break, so the last match wins. Without other != name, rShin would match
            // lShin and then itself, and so keep its own side. Names without a partner, such as
            // chestUpper, stay as they are.
            if ((name.startsWith('l') || name.startsWith('r')) && other.mid(1) == name.mid(1) && other != name)
                partner = bone;
        }
        // x is kept while y and z change sign: lShin at (10, 20, -5) becomes rShin at (10, -20,
        // 5). The entry order is unchanged, so hip is still last.
        out.push_back({partner, a.x, -a.y, -a.z});
    }
    return out;
}

Pose nudgedPose(const Pose &pose, std::mt19937 &random)
{
    std::uniform_real_distribution<float> nudge(-2.0f, 2.0f);
    Pose out = pose;
    for (Angles &a : out)
        a = {a.bone, a.x + nudge(random), a.y + nudge(random), a.z + nudge(random)};
    return out;
}

// A preset that is not a pose, as installed content holds thousands of them: its asset type,
// then channels of made-up values up to about bytes long.
QByteArray otherPresetText(int n, std::mt19937 &random)
{
    static const char *const kTypes[] = {"preset_material", "preset_shader", "wearable", "preset_hierarchical_material",
                                         "preset_properties", "preset_dform"};
    std::uniform_int_distribution<int> sizeOf(2000, 40000);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    const int bytes = sizeOf(random);
    QByteArray text = QByteArrayLiteral("{\n\t\"file_version\" : \"0.6.0.0\",\n\t\"asset_info\" : {\n\t\t\"id\" : \"/Other ")
                      + QByteArray::number(n) + QByteArrayLiteral(".duf\",\n\t\t\"type\" : \"")
                      + kTypes[std::size_t(n) % std::size(kTypes)]
                      + QByteArrayLiteral("\",\n\t\t\"contributor\" : {\n\t\t\t\"author\" : \"Someone\"\n\t\t}\n\t},\n"
                                          "\t\"scene\" : {\n\t\t\"materials\" : [\n");
    // The size is tested before each line is added, so the text ends a little over the drawn byte
    // count. Surface names repeat after 40: c = 41 gives Surface_1 and Channel 41.
    for (int c = 0; text.size() < bytes; ++c)
        text += QByteArrayLiteral("\t\t\t{ \"url\" : \"#Surface_") + QByteArray::number(c % 40)
                + QByteArrayLiteral(":?extra/studio_material_channels/channels/Channel ") + QByteArray::number(c)
                + QByteArrayLiteral("/value\", \"value\" : ") + QByteArray::number(value(random), 'f', 6)
                + QByteArrayLiteral(" },\n");
    return text + QByteArrayLiteral("\t\t]\n\t}\n}\n");
}

QByteArray presetOf(DzSkeleton *figure, const Pose &pose, int kind)
{
    // Clears what the previous call left on the figure, as bones outside this pose would otherwise
    // carry old angles into the text.
    resetWholePose(figure, 0);
    for (const Angles &a : pose) {
        DzBone *bone = figure->findBone(QLatin1String(a.bone));
        if (!bone)
            continue;
        bone->getXRotControl()->setValue(0, a.x);
        bone->getYRotControl()->setValue(0, a.y);
        bone->getZRotControl()->setValue(0, a.z);
    }
    return posePresetText(figure, kind, 0);
}

void writeBytes(const QString &path, const QByteArray &bytes, bool compressed)
{
    QDir().mkpath(QFileInfo(path).path());
    writePresetText(path, bytes, compressed);
}

// The text a figure without breast controls would write: a male pose by its folder.
QByteArray asMale(QByteArray text)
{
    return text.replace("Breast", "Chest").replace("\"G8F\"", "\"G8M\"");
}

} // namespace

int writePoseLibrary(const QString &root, DzSkeleton *figure, const PoseLibraryPlan &plan)
{
    if (!figure)
        return 0;
    std::mt19937 random(plan.seed);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> folderOf(0, int(std::size(kFolders)) - 1);
    std::vector<Pose> poses;
    std::vector<QString> written;
    int files = 0;
    auto folder = [&](bool male) {
        return root + QLatin1Char('/') + QString::fromUtf8(kFolders[folderOf(random)]) + (male ? "/Male" : "");
    };
    auto write = [&](const QString &path, const QByteArray &text) {
        // percent gives 0 to 99, so a plan of 80 compresses the draws 0 to 79, 0 compresses
        // nothing and 100 everything.
        writeBytes(path, text, percent(random) < plan.compressedPercent);
        written.push_back(path);
        ++files;
    };

    for (int p = 0; p < plan.poses; ++p) {
        const int variant = percent(random);
        const bool male = percent(random) < 25;
        // p makes the name unique, so poses landing in the same folder don't overwrite each other.
        // 7 is tested before 5: p = 5 gives "Pose 5 B", p = 35 gives "Pose 35 a".
        const QString name = QStringLiteral("/Pose %1%2.duf").arg(p).arg(QLatin1String(p % 7 == 0 ? " a" : p % 5 == 0 ? " B" : ""));
        for (int o = 0; o < plan.otherPresetsPerPose; ++o) {
            // n runs on across poses: with 3 per pose, p = 4 and o = 1 give 13, hence Content
            // 6/Set 0/Other 13.duf. These files stay out of written, so they are never copied.
            const int n = p * plan.otherPresetsPerPose + o;
            const QString other = root + QStringLiteral("/Content %1/Set %2/Other %3.duf").arg(n % 7).arg(n / 40).arg(n);
            writeBytes(other, otherPresetText(n, random), percent(random) < plan.compressedPercent);
            ++files;
        }
        // Variants 0 to 7 copy, 8 to 15 mirror, 16 to 25 nudge, and the rest are new. The first
        // round has nothing to build on and ends in randomPose whatever it drew. Sources are
        // picked by a draw of at most 99, so they come from the first hundred entries.
        if (variant < 8 && !written.empty() && !plan.distinct) {
            // An exact copy of an earlier file, elsewhere.
            const QString from = written[std::size_t(percent(random)) % written.size()];
            QFile in(from);
            if (in.open(QIODevice::ReadOnly)) {
                const QString to = folder(false) + QStringLiteral("/Copies") + name;
                QDir().mkpath(QFileInfo(to).path());
                QFile out(to);
                if (out.open(QIODevice::WriteOnly))
                    out.write(in.readAll());
                written.push_back(to);
                ++files;
            }
            continue;
        }
        Pose pose;
        if (plan.distinct)
            pose = randomPose(random);
        else if (variant < 16 && !poses.empty())
            pose = mirroredPose(poses[std::size_t(percent(random)) % poses.size()]);
        else if (variant < 26 && !poses.empty())
            pose = nudgedPose(poses[std::size_t(percent(random)) % poses.size()], random);
        else
            pose = randomPose(random);
        // Stored before the male choice is applied, so a twin may be of the other sex than its
        // source.
        poses.push_back(pose);
        const QByteArray text = presetOf(figure, pose, male ? 1 : 0);
        write(folder(male) + name, male ? asMale(text) : text);
    }

    if (plan.oddFiles) {
        const QByteArray plain = presetOf(figure, randomPose(random), 0);
        QByteArray shape = plain;
        write(root + QStringLiteral("/A/Shape.duf"), shape.replace("preset_pose", "preset_shape"));
        QByteArray hand = plain;
        write(root + QStringLiteral("/a_b/Hand Only.duf"), hand.replace("Toe", "Tip"));
        QByteArray old = plain;
        write(root + QStringLiteral("/b/Older.DUF"), old.replace("lShin", "rHeel"));
        write(root + QStringLiteral("/data/KWEN/poses/001/Pose NoExpression.duf"), presetOf(figure, randomPose(random), 0));
        write(root + QStringLiteral("/data/KWEN/poses/001/mirror/Pose m.duf"), presetOf(figure, randomPose(random), 0));
        write(root + QStringLiteral("/data/KWEN/poses/002/Pose m.duf"), presetOf(figure, randomPose(random), 0));
        // The same text goes to two paths, but compression is drawn for each file, so their bytes
        // can differ.
        const QByteArray custom = presetOf(figure, randomPose(random), 0);
        write(root + QStringLiteral("/data/KWEN/Tarnwick/custom/Mine.duf"), custom);
        write(root + QStringLiteral("/data/KWEN/Tarnwick/custom/Mine Again.duf"), custom);
        write(root + QStringLiteral("/Zed/Not A Preset.txt"), custom);
        write(root + QStringLiteral("/Zed/Empty.duf"), QByteArray());
    }
    resetWholePose(figure, 0);
    return files;
}

} // namespace tarnwick

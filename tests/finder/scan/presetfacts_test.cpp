// The scan's one-pass reader against the full reader it stands for: the probe of the first 1024
// bytes, then the text read up to the preset buffer, taken apart by the identification and the
// rotation reading of a preset that is applied. Both must give the same facts on the preset
// fixtures and on generated texts (a pose written by the plug-in, cut, turned to other cases, with
// its keys repeated or missing, plain and gzip'd).

#include "finder/scan/presetfacts.h"

#include "common/files.h"
#include "finder/scan/poseidentify.h"
#include "presets/presetloader.h"
#include "presets/presetsegments.h"
#include "presets/presetstate.h"
#include "presets/presetvalues.h"
#include "presets/presetwriter.h"
#include "scannerfixture.h"

#include <QDirIterator>

#include <random>

using namespace tarnwick;

namespace {

// What the full reader takes from the file at path.
PresetFacts fullReaderFacts(const QString &path)
{
    PresetFacts facts;
    const int head = loadPresetBytes(path, 1024);
    if (head < 1)
        return facts;
    setPresetTextFromBuffer(head);
    facts.posePreset = presetText().toLower().contains("preset_pose");
    if (!facts.posePreset)
        return facts;
    const int n = loadPresetBytes(path, kPresetBufferSize);
    setPresetTextFromBuffer(n);
    const int code = poseCodeOf(presetText(), path);
    if (code != kFemalePoseKind && code != kMalePoseKind)
        return facts;
    facts.kind = code;
    facts.key = presetKeyOf(presetBuffer().constData(), n);
    for (int b = 0; b < kSignatureBoneCount; ++b) {
        for (int axis = 0; axis < 3; ++axis) {
            const QByteArray key = QByteArrayLiteral("selection/") + kSignatureBones[b] + ":?rotation/" + char('x' + axis)
                                   + "/value";
            facts.rotations[std::size_t(3 * b + axis)] = float(valueAfterKey(presetText(), key));
        }
    }
    return facts;
}

void expectSameFacts(const QString &path)
{
    PresetFactReader reader;
    const PresetFacts one = reader.read(path), full = fullReaderFacts(path);
    EXPECT_EQ(one.posePreset, full.posePreset) << path.toStdString();
    EXPECT_EQ(one.kind, full.kind) << path.toStdString();
    EXPECT_EQ(one.key, full.key) << path.toStdString();
    for (std::size_t k = 0; k < one.rotations.size(); ++k) {
        // Bits, not values: a NaN must meet a NaN.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&one.rotations[k]), 4),
                  QByteArray(reinterpret_cast<const char *>(&full.rotations[k]), 4))
            << path.toStdString() << " rotation " << k;
    }
}

class PresetFactsTest : public ScannerTest {};

TEST_F(PresetFactsTest, TheFixturesGiveTheFullReadersFacts)
{
    int files = 0;
    for (const char *folder : {"/tests/presets/fixtures", "/tests/finder/browse/fixtures"}) {
        QDirIterator it(QStringLiteral(TARNWICK_SOURCE_DIR) + QLatin1String(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            expectSameFacts(it.next());
            ++files;
        }
    }
    EXPECT_GT(files, 20);
}

// A pose text written by the plug-in, changed the ways real and damaged files differ.
TEST_F(PresetFactsTest, GeneratedTextsGiveTheFullReadersFacts)
{
    const QByteArray pose = posePresetText(m_figure, 0, 0);
    ASSERT_TRUE(pose.contains("preset_pose"));
    std::mt19937 random(18);
    std::uniform_int_distribution<int> cut(0, pose.size());
    std::vector<QByteArray> texts = {pose, pose.toUpper(), QByteArray(pose).replace("lShin", "rHeel"),
                                     QByteArray(pose).replace("\n", "\r\n"), QByteArray(pose).replace("\n", ""),
                                     QByteArray(pose).replace("preset_pose", "preset_shape"),
                                     QByteArray(2000, ' ') + pose, QByteArray(pose).replace("Toe", "Tip"),
                                     pose + pose, QByteArray(pose).replace("\"keys\"", "\"kays\""),
                                     QByteArray(pose).insert(pose.indexOf("lShin"), '\0')};
    for (int k = 0; k < 24; ++k)
        texts.push_back(pose.left(cut(random)));
    for (int k = 0; k < 24; ++k) {
        // Bytes of the text dropped or doubled at random places.
        QByteArray t = pose;
        for (int n = 0; n < 8; ++n) {
            const int at = std::uniform_int_distribution<int>(0, t.size() - 1)(random);
            const int len = std::uniform_int_distribution<int>(1, 40)(random);
            t = (n % 2) ? t.remove(at, len) : t.insert(at, t.mid(at, len));
        }
        texts.push_back(t);
    }
    const QString folder = contentDir(QStringLiteral("texts"));
    for (std::size_t k = 0; k < texts.size(); ++k) {
        for (bool gzip : {false, true}) {
            const QString path = folder + QStringLiteral("/%1 %2.duf").arg(k).arg(gzip ? "gz" : "plain");
            ASSERT_TRUE(writePresetText(path, texts[k], gzip));
            expectSameFacts(path);
        }
    }
}

// A file indexed on its own is identified by the same reader, whatever its first bytes name.
TEST_F(PresetFactsTest, IdentifyGivesTheFactsOfTheWholeFile)
{
    const QString folder = contentDir(QStringLiteral("one"));
    const QByteArray pose = posePresetText(m_figure, 0, 0);
    const QString named = folder + QStringLiteral("/named.duf"), unnamed = folder + QStringLiteral("/unnamed.duf");
    ASSERT_TRUE(writePresetText(named, pose, true));
    ASSERT_TRUE(writePresetText(unnamed, QByteArray(pose).replace("preset_pose", "preset_other"), true));
    PresetFactReader reader;
    const PresetFacts a = reader.identify(named), b = reader.identify(unnamed);
    EXPECT_TRUE(a.posePreset);
    EXPECT_FALSE(b.posePreset);
    EXPECT_EQ(a.kind, kFemalePoseKind);
    EXPECT_EQ(b.kind, kFemalePoseKind);
    EXPECT_EQ(a.key, reader.read(named).key);
    EXPECT_EQ(a.rotations, reader.read(named).rotations);
    EXPECT_FALSE(reader.read(unnamed).posePreset);
}

} // namespace

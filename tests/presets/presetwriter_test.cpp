// The writer: the exact layout, the figures and selections it writes for, and both storages.
#include "presets/presetwriter.h"

#include "scenetest.h"
#include "testfigure.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzgzio.h>
#include <dzskeleton.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

using tarnwick::posePresetText;
using tarnwick::writePosePreset;

// Checks the pose preset text byte by byte and as parsed JSON, then the files written from it.
// posePresetText takes a node, a kind and a time and returns the text; writePosePreset takes the
// figure and time from the scene and stores the text plain or gzip-compressed, so its tests set up
// selection and scene time first. The expected layout is built from this header, one block per
// channel and a fixed ending. A last table checks how property names turn into channel paths.
const char kHeader[] = "{\n"
                       "   \"file_version\" : \"0.6.0.0\",\n"
                       "   \"asset_info\" : {\n"
                       "      \"id\" : \"%1\",\n"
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

QByteArray header(const char *id)
{
    // The header holds a single %1, the id, so one arg() call completes it.
    return QString::fromLatin1(kHeader).arg(QLatin1String(id)).toLatin1();
}

// A parse error is reported but does not stop the caller: the missing objects then read as empty,
// and the result is an empty array.
QJsonArray animationsOf(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object().value("scene").toObject().value("animations").toArray();
}

using PresetWriterTest = SceneTest;

TEST_F(PresetWriterTest, WritesTheLayoutToTheByte)
{
    // Only two of the table's bones exist in this figure, and the expected text has entries for
    // just these two: bones the figure lacks are left out.
    DzSkeleton *figure = testfigure::addSmallFigure("Genesis8Female", {"hip", "lShldrBend"});
    figure->addProperty(new DzFloatProperty("pCTRLWaistSide", 0.0f));
    // This property is in no control table and must not appear in the text.
    figure->addProperty(new DzFloatProperty("NotAControl", 0.0f));
    testfigure::bone(figure, "lShldrBend")->getZRotControl()->setValue(0, -47.25f);
    testfigure::bone(figure, "hip")->getYPosControl()->setValue(0, 100.5f);
    // The cast is valid because the property was added above as a DzFloatProperty; findProperty
    // only promises the base type.
    static_cast<DzFloatProperty *>(figure->findProperty("pCTRLWaistSide"))->setValue(0, 1.5e-05f);

    QByteArray expected = header("G8F");
    const char *channels[] = {"rotation/x", "rotation/y", "rotation/z", "translation/x", "translation/y", "translation/z"};
    const char *hipValues[] = {"0", "0", "0", "0", "100.5", "0"};
    const char *shoulderValues[] = {"0", "0", "-47.25", "0", "0", "0"};
    // Appends one entry to the expected text. JSON allows no comma after the last element, so the
    // caller has to say which entry ends the list.
    auto entry = [&expected](const QByteArray &url, const char *value, bool last) {
        expected += "         {\n            \"url\" : \"" + url + "\",\n            \"keys\" : [ [ 0, " + value
            + " ] ]\n" + (last ? "         }\n" : "         },\n");
    };
    // The order is part of the layout: bone by bone, three rotations before three translations,
    // and controls after the bones. That makes 6 + 6 + 1 = 13 entries, of which only the control
    // is the last.
    for (int i = 0; i < 6; ++i)
        entry(QByteArray("name://@selection/hip:?") + channels[i] + "/value", hipValues[i], false);
    for (int i = 0; i < 6; ++i)
        entry(QByteArray("name://@selection/lShldrBend:?") + channels[i] + "/value", shoulderValues[i], false);
    entry("name://@selection#pCTRLWaistSide:?value/value", "1.5e-05", true);
    expected += "      ]\n   }\n}\n";

    EXPECT_EQ(posePresetText(figure, 0, 0), expected);
}

TEST_F(PresetWriterTest, RestPoseOfAFullFigureWritesEveryChannelOnceAtZero)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8Female");
    const QByteArray text = posePresetText(figure, 0, 0);
    const QJsonArray animations = animationsOf(text);
    // Six channels for each bone slot, plus 250 entries that are not bone channels.
    EXPECT_EQ(animations.size(), tarnwick::kBoneSlots * 6 + 250);
    QSet<QString> urls;
    for (const QJsonValue &entry : animations) {
        const QString url = entry.toObject().value("url").toString();
        // The count alone would still be right if one address were written twice and another left
        // out.
        EXPECT_FALSE(urls.contains(url)) << url.toStdString();
        urls.insert(url);
        EXPECT_EQ(entry.toObject().value("keys").toArray().at(0).toArray().at(1).toDouble(-1), 0.0);
    }
    EXPECT_FALSE(text.contains('\t'));
    EXPECT_FALSE(text.contains('\r'));
    EXPECT_TRUE(text.endsWith("         }\n      ]\n   }\n}\n"));
}

TEST_F(PresetWriterTest, Genesis81WritesItsOwnTableAndFacsMorphs)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8_1Male");
    // The kind decides which tables the writer uses, so the counts and names below mean nothing
    // unless the figure was recognised as this kind.
    ASSERT_EQ(tarnwick::currentFigureKind(), tarnwick::FigureKind::Genesis81);
    const QByteArray text = posePresetText(figure, 1, 0);
    // Argument 1 gives the same id as for a Genesis 8 male: the kind of figure changes the
    // channels but not the id.
    EXPECT_TRUE(text.contains("\"id\" : \"G8M\""));
    EXPECT_EQ(animationsOf(text).size(), tarnwick::kBoneSlots * 6 + 248);
    EXPECT_TRUE(text.contains("name://@selection#facs_bs_MouthLeft_div2:?value/value"));
    EXPECT_FALSE(text.contains("eCTRLSmileFullFace_HD"));
}

// The figure is a male one, yet argument 0 writes the female id. Zero means G8F, and the other
// values tried, 1 and -3, mean G8M.
TEST_F(PresetWriterTest, IdFollowsTheKindArgumentOnly)
{
    DzSkeleton *figure = testfigure::addSmallFigure("Genesis8Male", {"hip"});
    EXPECT_TRUE(posePresetText(figure, 0, 0).contains("\"id\" : \"G8F\""));
    EXPECT_TRUE(posePresetText(figure, 1, 0).contains("\"id\" : \"G8M\""));
    EXPECT_TRUE(posePresetText(figure, -3, 0).contains("\"id\" : \"G8M\""));
}

TEST_F(PresetWriterTest, WithoutAFigureTheAnimationsAreEmptyButValid)
{
    const QByteArray expected = header("G8F") + "      ]\n   }\n}\n";
    EXPECT_EQ(posePresetText(nullptr, 0, 0), expected);
    // A node that belongs to no skeleton is treated like no node at all.
    auto *prop = new DzNode("Box");
    dzScene->addNode(prop);
    EXPECT_EQ(posePresetText(prop, 0, 0), expected);

    // writePosePreset gets no node and starts from the scene's selection. With nothing selected it
    // still creates the file, with an empty animation list.
    dzScene->setPrimarySelection(nullptr);
    writePosePreset(path("empty.duf"), 0, false);
    const QByteArray written = fileBytes(path("empty.duf"));
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(animationsOf(written).isEmpty());
}

TEST_F(PresetWriterTest, SelectedBoneLeadsToItsFigureAtTheSceneTime)
{
    DzSkeleton *figure = testfigure::addSmallFigure("Genesis3Female", {"hip", "lShin"});
    DzBone *shin = testfigure::bone(figure, "lShin");
    shin->getXRotControl()->setKey(0, 5.0f);
    shin->getXRotControl()->setKey(4800, 25.0f);
    dzScene->setPrimarySelection(shin);
    // Halfway between the keys at 0 and 4800, so the value is (5 + 25) / 2 = 15. The key in the
    // file still has time 0: a preset stores one pose, not the moment it was taken from.
    dzScene->setTime(2400);
    writePosePreset(path("pose.duf"), 0, false);
    EXPECT_TRUE(fileBytes(path("pose.duf")).contains(
        "\"url\" : \"name://@selection/lShin:?rotation/x/value\",\n            \"keys\" : [ [ 0, 15 ] ]"));
}

TEST_F(PresetWriterTest, CompressedFileHoldsTheSameBytes)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8Female");
    testfigure::poseEverything(figure, 3);
    writePosePreset(path("plain.duf"), 0, false);
    writePosePreset(path("packed.duf"), 0, true);
    const QByteArray plain = fileBytes(path("plain.duf"));
    const QByteArray packed = fileBytes(path("packed.duf"));
    // Makes sure there is a large, repetitive text to compress; on a short one the factor of four
    // below would say little.
    ASSERT_GT(plain.size(), 100000);
    EXPECT_LT(packed.size(), plain.size() / 4);
    // Read back through the gzip device, the content must equal the plain file, so compression
    // changes the storage and not the text.
    DzGzIO gzip(path("packed.duf"));
    ASSERT_TRUE(gzip.open(QIODevice::ReadOnly));
    EXPECT_EQ(gzip.readAll(), plain);
}

TEST_F(PresetWriterTest, AnUnopenableFileWritesNothing)
{
    testfigure::addSmallFigure("Genesis8Female", {"hip"});
    for (bool compressed : {false, true}) {
        writePosePreset(path("missing-folder/pose.duf"), 0, compressed);
        // The missing folder is not created on the way either.
        EXPECT_FALSE(QFile::exists(path("missing-folder/pose.duf")));
        // A folder cannot be opened for writing. No result is checked here, only that the call
        // returns.
        writePosePreset(m_dir.path(), 0, compressed);  // a folder
    }
}

struct ChannelCase {
    const char *property;
    const char *path;
    bool notTransform;
};

class ChannelPathTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelPathTest, MapsHostNames)
{
    const tarnwick::ChannelPath got = tarnwick::channelPathOf(GetParam().property);
    // The paths carry no "/value" ending. A name outside the table comes back unchanged with
    // notTransform set, and the match is exact: "XRotate" becomes rotation/x, while "xrotate" and
    // the axis-less "Rotate" stay as they are.
    EXPECT_EQ(got.path, QString::fromLatin1(GetParam().path));
    EXPECT_EQ(got.notTransform, GetParam().notTransform);
}

INSTANTIATE_TEST_SUITE_P(Table, ChannelPathTest,
                         ::testing::Values(ChannelCase{"Scale", "scale/general", false}, ChannelCase{"XScale", "scale/x", false},
                                           ChannelCase{"YScale", "scale/y", false}, ChannelCase{"ZScale", "scale/z", false},
                                           ChannelCase{"XRotate", "rotation/x", false}, ChannelCase{"YRotate", "rotation/y", false},
                                           ChannelCase{"ZRotate", "rotation/z", false},
                                           ChannelCase{"XTranslate", "translation/x", false},
                                           ChannelCase{"YTranslate", "translation/y", false},
                                           ChannelCase{"ZTranslate", "translation/z", false},
                                           ChannelCase{"xrotate", "xrotate", true}, ChannelCase{"Rotate", "Rotate", true},
                                           ChannelCase{"", "", true}));

} // namespace

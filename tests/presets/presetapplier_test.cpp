// Reading and applying presets: our own files round trip, presets as other tools save them, the
// selected node's own entries, the hip, the limits and the whole-figure reset.
#include "presets/presetapplier.h"

#include "scenetest.h"
#include "testfigure.h"

#include "figure/bonetables.h"
#include "figure/figuredetect.h"
#include "presets/posecontrol.h"
#include "presets/posereset.h"
#include "presets/presetloader.h"
#include "presets/presetstate.h"
#include "presets/presetwriter.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzgzio.h>
#include <dzmodifier.h>
#include <dzobject.h>
#include <dzskeleton.h>

#include <vector>

namespace {

using tarnwick::applyPosePreset;

// The test data macro has to expand to a string literal, because it is joined to the path at
// compile time.
QString fixture(const char *name)
{
    return QStringLiteral(TARNWICK_TEST_DATA "/presets/fixtures/") + QLatin1String(name);
}

// Every bone channel and control value of a figure, in a fixed order.
std::vector<float> poseOf(DzSkeleton *figure)
{
    // Six values per bone slot, then one per control, so a channel sits at slot * 6 + its place in
    // the list below. The figure needs every table bone and control, since neither lookup is
    // checked for null; figures with only a few bones are read through channel() instead.
    std::vector<float> values;
    for (int slot = 0; slot < tarnwick::kBoneSlots; ++slot) {
        DzBone *b = tarnwick::boneAt(figure, slot);
        for (DzFloatProperty *c : {b->getXRotControl(), b->getYRotControl(), b->getZRotControl(), b->getXPosControl(),
                                   b->getYPosControl(), b->getZPosControl()})
            values.push_back(c->getValue(0));
    }
    // The names come from the current figure kind and not from the argument, so this has to run
    // while the given figure is the one that kind belongs to.
    for (const QString &name : tarnwick::controlNames(tarnwick::currentFigureKind()))
        values.push_back(tarnwick::findPoseControl(name, figure)->getValue(0));
    return values;
}

// A missing control fails the test but does not crash it. The -1 returned then matches no value
// that the tests expect from this helper.
float control(DzSkeleton *figure, const char *name)
{
    DzFloatProperty *p = tarnwick::findPoseControl(name, figure);
    EXPECT_NE(p, nullptr) << name;
    return p ? p->getValue(0) : -1.0f;
}

// Reads one bone channel at time 0. axis runs from 0 to 2 for x, y and z, and translation moves it
// on by three: axis 1 with translation set reads index 4, the y position.
float channel(DzSkeleton *figure, const char *bone, int axis, bool translation = false)
{
    DzBone *b = testfigure::bone(figure, bone);
    DzFloatProperty *channels[] = {b->getXRotControl(), b->getYRotControl(), b->getZRotControl(),
                                   b->getXPosControl(), b->getYPosControl(), b->getZPosControl()};
    return channels[axis + (translation ? 3 : 0)]->getValue(0);
}

using PresetApplierTest = SceneTest;

// SceneTest takes no parameter itself, so the parameter interface is mixed in beside it.
class RoundTripTest : public SceneTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(RoundTripTest, WrittenPoseComesBackExceptTheHipTranslation)
{
    DzSkeleton *figure = testfigure::addFigure(GetParam());
    testfigure::poseEverything(figure, 11);
    // The pose is recorded before anything is written, and each pass has to bring it back. The
    // second pass writes what the first one restored, so the packed file starts from the same pose
    // with the hip translations already at zero.
    std::vector<float> expected = poseOf(figure);
    DzBone *hip = testfigure::bone(figure, "hip");
    // These indexes rely on the hip being bone slot 0: its rotations are values 0 to 2 and its
    // translations 3 to 5.
    expected[3] = expected[4] = expected[5] = 0.0f;  // hip translations: reset, never applied
    for (bool compressed : {false, true}) {
        const QString file = path(compressed ? "packed.duf" : "plain.duf");
        tarnwick::writePosePreset(file, 0, compressed);
        // The figure is posed differently after writing, so values equal to the expected ones have
        // to come from the file and not from what was left on the figure.
        testfigure::poseEverything(figure, 29);
        // The reader is not told whether the file is packed; it has to find that out from the
        // file.
        ASSERT_TRUE(applyPosePreset(file, true));
        EXPECT_EQ(poseOf(figure), expected) << (compressed ? "compressed" : "plain");
        EXPECT_EQ(hip->getYPosControl()->getValue(0), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, RoundTripTest, ::testing::Values("Genesis8Female", "Genesis8_1Male"));

// Presets as other tools save them all carry the same pose (see fixtures/): lShin x 35.5,
// rShldrBend z -42, hip y 15, hip translation y 50 (never applied), the selected node's own
// translation y 8, pCTRLWaistSide 0.5, and two entries for names no figure has.
class OtherToolsTest : public SceneTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(OtherToolsTest, AppliesTheSamePose)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8Female");
    // The figure starts out posed, so the zeros checked below are the work of the reset and not
    // the state of a new figure.
    testfigure::poseEverything(figure, 5);
    ASSERT_TRUE(applyPosePreset(fixture(GetParam()), true));
    // Exact comparison is fine here, because 35.5, -42, 15, 8 and 0.5 all have exact float values.
    EXPECT_EQ(channel(figure, "lShin", 0), 35.5f);
    EXPECT_EQ(channel(figure, "rShldrBend", 2), -42.0f);
    EXPECT_EQ(channel(figure, "hip", 1), 15.0f);
    EXPECT_EQ(channel(figure, "hip", 1, true), 0.0f);
    // The entry for the selected node lands on the figure itself, which is a node with channels of
    // its own. It is therefore read from the figure and not through channel(), which looks up
    // bones.
    EXPECT_EQ(figure->getYPosControl()->getValue(0), 8.0f);
    EXPECT_EQ(control(figure, "pCTRLWaistSide"), 0.5f);
    // Everything else was reset and nothing else was set.
    EXPECT_EQ(channel(figure, "lShin", 1), 0.0f);
    EXPECT_EQ(control(figure, "pCTRLHipBend"), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OtherToolsTest,
                         ::testing::Values("daz_tabs_crlf.duf", "daz_tabs_crlf_gzip.duf", "spaces_two.duf", "one_line.duf",
                                           "keys_first.duf", "several_keys.duf", "extra_fields.duf"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             std::string name = info.param;
                             // Cuts off the four characters of ".duf", so "one_line.duf" becomes
                             // "one_line". GoogleTest allows no dot in a test name.
                             return name.substr(0, name.size() - 4);
                         });

TEST_F(PresetApplierTest, SelectedBoneLeadsToItsFigureAndTimeIsTheScenes)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8Male");
    // The selected hand only leads to the figure; the preset still moves lShin, which is not below
    // the hand.
    dzScene->setPrimarySelection(testfigure::bone(figure, "lHand"));
    dzScene->setTime(4800);
    ASSERT_TRUE(applyPosePreset(fixture("one_line.duf"), false));
    EXPECT_EQ(testfigure::bone(figure, "lShin")->getXRotControl()->getValue(4800), 35.5f);
}

TEST_F(PresetApplierTest, ControlsOutsideTheKindsTableAreIgnored)
{
    // A hip is the least a figure needs for a preset to be accepted. Both controls exist on this
    // figure, so whether they are set depends on the table of the 8.1 kind alone, not on whether
    // the lookup finds them.
    DzSkeleton *figure = testfigure::addSmallFigure("Genesis8_1Female", {"hip"});
    auto *g8Only = new DzFloatProperty("eCTRLSmileFullFace_HD", 0.0f);
    auto *shared = new DzFloatProperty("pCTRLWaistSide", 0.0f);
    figure->addProperty(g8Only);
    figure->addProperty(shared);
    writeFile(path("p.duf"), "{ \"url\" : \"name://@selection#eCTRLSmileFullFace_HD:?value/value\", \"keys\" : [ [ 0, 1 ] ] }\n"
                             "{ \"url\" : \"name://@selection#pCTRLWaistSide:?value/value\", \"keys\" : [ [ 0, 2 ] ] }\n");
    ASSERT_TRUE(applyPosePreset(path("p.duf"), false));
    EXPECT_EQ(g8Only->getValue(0), 0.0f);
    EXPECT_EQ(shared->getValue(0), 2.0f);
}

TEST_F(PresetApplierTest, MorphControlsAreFoundThroughTheFiguresObject)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8_1Female");
    writeFile(path("p.duf"), "{ \"url\" : \"name://@selection#facs_bs_MouthLeft_div2:?value/value\", \"keys\" : [ [ 0, 0.75 ] ] }\n");
    ASSERT_TRUE(applyPosePreset(path("p.duf"), false));
    EXPECT_EQ(control(figure, "facs_bs_MouthLeft_div2"), 0.75f);
}

TEST_F(PresetApplierTest, BadValuesApplyAsZeroAndTheFirstKeyWins)
{
    DzSkeleton *figure = testfigure::addSmallFigure("Genesis8Female", {"hip", "lShin"});
    // Starting from 9 makes the outcome visible: the unreadable "abc" must write a 0 over it, not
    // leave the old value in place. For y the file offers 3 and then 4 in one key list, and the
    // first is taken. Several keys in one entry and several entries for one channel thus follow
    // opposite rules.
    testfigure::bone(figure, "lShin")->getXRotControl()->setValue(0, 9.0f);
    testfigure::bone(figure, "lShin")->getYRotControl()->setValue(0, 9.0f);
    writeFile(path("p.duf"), "{ \"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0, abc ] ] },\n"
                             "{ \"url\" : \"name://@selection/lShin:?rotation/y/value\", \"keys\" : [ [ 0, 3 ], [ 1, 4 ] ] },\n"
                             "{ \"url\" : \"name://@selection/lShin:?rotation/z/value\", \"keys\" : [ [ 0, 1 ] ] },\n"
                             "{ \"url\" : \"name://@selection/lShin:?rotation/z/value\", \"keys\" : [ [ 0, 2 ] ] }\n");
    ASSERT_TRUE(applyPosePreset(path("p.duf"), false));
    EXPECT_EQ(channel(figure, "lShin", 0), 0.0f);
    EXPECT_EQ(channel(figure, "lShin", 1), 3.0f);
    EXPECT_EQ(channel(figure, "lShin", 2), 2.0f);  // named twice: the later entry wins
}

TEST_F(PresetApplierTest, LockedChannelsKeepTheirValues)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8Female");
    DzFloatProperty *locked = testfigure::bone(figure, "lShin")->getXRotControl();
    locked->setValue(0, 12.0f);
    // The lock comes after the value is set, as a locked property would refuse it. Both the reset
    // to 0 and the preset's 35.5 then have to leave the 12 alone.
    locked->lock(true);
    ASSERT_TRUE(applyPosePreset(fixture("daz_tabs_crlf.duf"), true));
    EXPECT_EQ(locked->getValue(0), 12.0f);
}

TEST_F(PresetApplierTest, WithoutUrlKeysOnlyTheResetHappens)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8Female");
    testfigure::poseEverything(figure, 2);
    // The key is matched with its case, so "URL" names no entry. Finding nothing to apply still
    // counts as success, and the pose is left at zero.
    writeFile(path("p.duf"), "{ \"scene\" : { \"animations\" : [ { \"URL\" : \"name://@selection/lShin:?rotation/x/value\", "
                             "\"keys\" : [ [ 0, 5 ] ] } ] } }\n");
    EXPECT_TRUE(applyPosePreset(path("p.duf"), true));
    const std::vector<float> pose = poseOf(figure);
    // std::count returns a signed number, so the size is cast to compare like with like.
    EXPECT_EQ(std::count(pose.begin(), pose.end(), 0.0f), long(pose.size()));
}

TEST_F(PresetApplierTest, RefusesWithoutAFigureOrAHipAndChangesNothing)
{
    DzSkeleton *figure = testfigure::addSmallFigure("Genesis8Female", {"lShin"});
    // The 9 shows that the checks come before the reset: a refused call must not cost the user the
    // current pose.
    testfigure::bone(figure, "lShin")->getXRotControl()->setValue(0, 9.0f);
    EXPECT_FALSE(applyPosePreset(fixture("one_line.duf"), true));  // no hip
    EXPECT_EQ(channel(figure, "lShin", 0), 9.0f);
    dzScene->setPrimarySelection(nullptr);
    EXPECT_FALSE(applyPosePreset(fixture("one_line.duf"), true));
    // A plain node is neither a figure nor part of one, so this selection is refused just as an
    // empty one is.
    auto *box = new DzNode("Box");
    dzScene->addNode(box);
    dzScene->setPrimarySelection(box);
    EXPECT_FALSE(applyPosePreset(fixture("one_line.duf"), true));
    EXPECT_EQ(channel(figure, "lShin", 0), 9.0f);
}

TEST_F(PresetApplierTest, UnreadableFilesFailAfterTheResetAndClearThePresetText)
{
    DzSkeleton *figure = testfigure::addSmallFigure("Genesis8Female", {"hip", "lShin"});
    // Text left from an earlier preset would set lShin to 7 if a failed load went on to apply it.
    // The expected 0 and the empty text rule that out.
    tarnwick::setPresetText("\"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0, 7 ] ]");
    writeFile(path("empty.duf"), QByteArray());
    // A missing file, a file with no bytes and a directory all have to fail in the same way. The
    // reset runs before the file is read, so the pose is zeroed even though the call returns
    // false.
    for (const QString &file : {path("missing.duf"), path("empty.duf"), m_dir.path()}) {
        // Set again on each pass, because the pass before has already zeroed it.
        testfigure::bone(figure, "lShin")->getXRotControl()->setValue(0, 9.0f);
        EXPECT_FALSE(applyPosePreset(file, true)) << file.toStdString();
        EXPECT_EQ(channel(figure, "lShin", 0), 0.0f);
        EXPECT_TRUE(tarnwick::presetText().isEmpty());
    }
}

TEST_F(PresetApplierTest, ReadsNoFurtherThanTheBufferAndANul)
{
    DzSkeleton *figure = testfigure::addSmallFigure("Genesis8Female", {"hip", "lShin", "rShin"});
    const QByteArray entry = "{ \"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0, 1 ] ] }\n";
    const QByteArray late = "{ \"url\" : \"name://@selection/rShin:?rotation/x/value\", \"keys\" : [ [ 0, 6 ] ] }\n";
    QByteArray big = entry;
    big += QByteArray(tarnwick::kPresetBufferSize - big.size() - 20, ' ');
    big += late;  // starts inside the limit, ends past it
    writeFile(path("big.duf"), big);
    ASSERT_TRUE(applyPosePreset(path("big.duf"), true));
    EXPECT_EQ(channel(figure, "lShin", 0), 1.0f);
    EXPECT_EQ(channel(figure, "rShin", 0), 0.0f);
    // The buffer is filled completely, and one byte is dropped when its content becomes the preset
    // text.
    EXPECT_EQ(tarnwick::presetText().size(), tarnwick::kPresetBufferSize - 1);

    // The NUL is built with a count and a character, since a "\0" literal would be taken as an
    // empty string. The text ends there, so the complete entry behind it is not applied.
    writeFile(path("nul.duf"), entry + QByteArray(1, '\0') + late);
    ASSERT_TRUE(applyPosePreset(path("nul.duf"), true));
    EXPECT_EQ(channel(figure, "lShin", 0), 1.0f);
    EXPECT_EQ(channel(figure, "rShin", 0), 0.0f);
}

TEST_F(PresetApplierTest, LoaderLosesOnlyTheLastByteAndHonoursItsLimit)
{
    writeFile(path("p.duf"), "abcdef\n");
    EXPECT_EQ(tarnwick::loadPresetBytes(path("p.duf"), 1024), 7);
    // The loader leaves its bytes in a shared buffer and returns only their number, so this call
    // has to follow the load it belongs to. Of the 7 bytes it keeps 6, dropping the newline; with
    // a limit of 3, "abc" becomes "ab".
    tarnwick::setPresetTextFromBuffer(7);
    EXPECT_EQ(tarnwick::presetText(), QByteArray("abcdef"));
    EXPECT_EQ(tarnwick::loadPresetBytes(path("p.duf"), 3), 3);
    tarnwick::setPresetTextFromBuffer(3);
    EXPECT_EQ(tarnwick::presetText(), QByteArray("ab"));
    // A limit of zero or below reads nothing and returns 0, not an error code.
    EXPECT_EQ(tarnwick::loadPresetBytes(path("p.duf"), 0), 0);
    EXPECT_EQ(tarnwick::loadPresetBytes(path("p.duf"), -5), 0);
    EXPECT_EQ(tarnwick::loadPresetBytes(path("p.duf"), 1 << 30), 7);
}

TEST_F(PresetApplierTest, LoaderReadsGzipUpToItsLimitAndKeepsTheGoodPartOfABrokenStream)
{
    QByteArray plain;
    // Twice the buffer size once unpacked, so the limit has to cut the data off in the middle.
    while (plain.size() < 2 * tarnwick::kPresetBufferSize)
        plain += "{ \"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0, 1 ] ] }\n";
    {
        // The inner block ends the writer's life before the file is read; until it is closed, the
        // last packed bytes may not be on disk.
        DzGzIO gzip(path("big.duf"));
        ASSERT_TRUE(gzip.open(QIODevice::WriteOnly));
        gzip.write(plain);
    }
    // Limit and count are in unpacked bytes, not in bytes of the packed file.
    EXPECT_EQ(tarnwick::loadPresetBytes(path("big.duf"), tarnwick::kPresetBufferSize), tarnwick::kPresetBufferSize);
    QByteArray broken = fileBytes(path("big.duf"));
    // Half a gzip file breaks off within the packed data. What was unpacked before that point is
    // kept, and the bound of 1000 makes sure that it is a real piece of text.
    broken.truncate(broken.size() / 2);
    writeFile(path("broken.duf"), broken);
    const int count = tarnwick::loadPresetBytes(path("broken.duf"), tarnwick::kPresetBufferSize);
    EXPECT_GT(count, 1000);
    tarnwick::setPresetTextFromBuffer(count);
    // Where the text stops depends on how the data was packed, so only a matching start can be
    // expected.
    EXPECT_TRUE(plain.startsWith(tarnwick::presetText()));
}

TEST_F(PresetApplierTest, StopsAfterTheSegmentLimit)
{
    DzSkeleton *figure = testfigure::addSmallFigure("Genesis8Female", {"hip", "lShin"});
    QByteArray text;
    // Each six-byte filler uses up one segment without naming a channel. With the full number of
    // them, the real entry comes one segment too late.
    for (int i = 0; i < tarnwick::kMaxPresetSegments; ++i)
        text += "\"url\"]";
    text += "\"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0, 5 ] ]";
    EXPECT_EQ(tarnwick::applyPresetText(figure, text, 0), 0);
    EXPECT_EQ(channel(figure, "lShin", 0), 0.0f);
    // Removing one filler brings the entry back within the limit. The returned count goes from 0
    // to 1 with it, so fillers are not counted as applied.
    text.remove(0, 6);
    EXPECT_EQ(tarnwick::applyPresetText(figure, text, 0), 1);
    EXPECT_EQ(channel(figure, "lShin", 0), 5.0f);
}

TEST_F(PresetApplierTest, BoneRotationsFromTheTextSetAllThreeAxes)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8Female");
    testfigure::poseEverything(figure, 4);
    // Read before the figure is posed again, as the shared text must bring back exactly these
    // three values.
    const float x = channel(figure, "lShin", 0), y = channel(figure, "lShin", 1), z = channel(figure, "lShin", 2);
    tarnwick::writePosePreset(path("p.duf"), 0, false);
    const int count = tarnwick::loadPresetBytes(path("p.duf"), tarnwick::kPresetBufferSize);
    tarnwick::setPresetTextFromBuffer(count);
    testfigure::poseEverything(figure, 8);
    // Taken after the second posing, to show that the right shin keeps its new value although the
    // text holds an entry for it too.
    const float otherX = channel(figure, "rShin", 0);
    tarnwick::applyBoneRotationsFromText(figure, "lShin", 0);
    EXPECT_EQ(channel(figure, "lShin", 0), x);
    EXPECT_EQ(channel(figure, "lShin", 1), y);
    EXPECT_EQ(channel(figure, "lShin", 2), z);
    EXPECT_EQ(channel(figure, "rShin", 0), otherX);

    // With no text there is nothing to find for rShin, and its rotation becomes 0 instead of
    // staying as it was.
    tarnwick::setPresetText(QByteArray());
    tarnwick::applyBoneRotationsFromText(figure, "rShin", 0);
    EXPECT_EQ(channel(figure, "rShin", 0), 0.0f);
    // An unknown bone and a null figure are simply passed over; these two calls pass if they
    // return.
    tarnwick::applyBoneRotationsFromText(figure, "noSuchBone", 0);
    tarnwick::applyBoneRotationsFromText(nullptr, "rShin", 0);
}

using PoseResetTest = SceneTest;

TEST_F(PoseResetTest, ZeroesAboveTheThresholdOnly)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8Female");
    DzBone *shin = testfigure::bone(figure, "lShin");
    // The threshold lies between these two values: 1e-08 is left as it is and 1e-06 is zeroed. It
    // applies to the size of a value, so the -3 below is zeroed as well.
    shin->getXRotControl()->setValue(0, 1e-08f);
    shin->getYRotControl()->setValue(0, 1e-06f);
    shin->getZPosControl()->setValue(0, -3.0f);
    static_cast<DzFloatProperty *>(figure->findProperty("pCTRLHipBend"))->setValue(0, 1e-09f);
    tarnwick::resetWholePose(figure, 0);
    EXPECT_EQ(shin->getXRotControl()->getValue(0), 1e-08f);
    EXPECT_EQ(shin->getYRotControl()->getValue(0), 0.0f);
    EXPECT_EQ(shin->getZPosControl()->getValue(0), 0.0f);
    EXPECT_EQ(control(figure, "pCTRLHipBend"), 0.0f);  // controls are set whatever their value
    tarnwick::resetWholePose(nullptr, 0);
}

TEST_F(PoseResetTest, Genesis81AlsoResetsFacsMorphsButNotOtherMorphs)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8_1Female");
    auto *other = new DzMorph("pJCMSomething");
    figure->getObject()->addModifier(other);
    // This morph is in no control table. It has to keep its 0.5 through both the posing and the
    // reset, while the facs morphs, which poseOf reads among the controls of this kind, go to
    // zero.
    other->getValueChannel()->setValue(0, 0.5f);
    testfigure::poseEverything(figure, 6);
    tarnwick::resetWholePose(figure, 0);
    const std::vector<float> pose = poseOf(figure);
    EXPECT_EQ(std::count(pose.begin(), pose.end(), 0.0f), long(pose.size()));
    EXPECT_EQ(other->getValueChannel()->getValue(0), 0.5f);
}

TEST_F(PoseResetTest, Genesis8LeavesFacsMorphsAlone)
{
    DzSkeleton *figure = testfigure::addFigure("Genesis8Female");
    auto *facs = new DzMorph("facs_bs_MouthLeft_div2");
    figure->getObject()->addModifier(facs);
    facs->getValueChannel()->setValue(0, 0.5f);
    // The figure's kind is what keeps the morph out of the whole reset. resetFacsMorphs itself
    // does not ask for the kind, so calling it directly on the same figure zeroes the morph.
    tarnwick::resetWholePose(figure, 0);
    EXPECT_EQ(facs->getValueChannel()->getValue(0), 0.5f);
    tarnwick::resetFacsMorphs(figure, 0);
    EXPECT_EQ(facs->getValueChannel()->getValue(0), 0.0f);
}

} // namespace

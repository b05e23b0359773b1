// Taking a preset apart as text: what each segment addresses and the value it carries, and the
// walk that cuts a text into segments.
#include "presets/presetsegments.h"

#include "presets/presetvalues.h"

#include "figure/bonetables.h"

#include <gtest/gtest.h>

namespace {

using tarnwick::ChannelCode;

// Checks how preset text is read back without a JSON parser. nextPresetSegment walks the text from
// a position it advances and yields segments; the channel code, node name and value are then read
// from a segment alone, or the value from the whole text when the entry's keys may lie outside the
// segment. Tables cover single segments and compare a PresetValueReader that is reused with fresh
// ones. The last test needs the figure tables built before it asks which names are known.
struct SegmentCase {
    const char *name;
    const char *segment;
    ChannelCode code;
    const char *node;
    double value;
};

class SegmentTest : public ::testing::TestWithParam<SegmentCase> {};

// The three readers are checked independently on the same segment, because a failure in one does
// not stop the others: "?scale/x" gives no channel code, yet its node is still lShin and its value
// still 1.
TEST_P(SegmentTest, ReadsCodeNodeAndValue)
{
    const SegmentCase &c = GetParam();
    const QByteArray segment(c.segment);
    EXPECT_EQ(tarnwick::channelOfSegment(segment), c.code);
    // The name starts one character after "selection" and ends at the next colon, so
    // "selection|lShin:" gives lShin just as a slash does. A colon directly after "selection"
    // means the selected node itself and gives "root". With no colon to end the name, or no
    // "selection" at all, the result is empty.
    EXPECT_EQ(tarnwick::nodeNameOfSegment(segment), QString::fromLatin1(c.node));
    // The value is the second item of the first key: "[ 4800, 6 ]" gives 6. Counting commas from
    // the start of the segment would not do, since the case with an "interp" field has one comma
    // more before its 9. Text that is no finite float, such as abc, nan or 1e300, gives 0, as does
    // a missing value.
    EXPECT_DOUBLE_EQ(tarnwick::valueOfSegment(segment), c.value);
}

// Segments as the walk cuts them: from the quote of "url" to the first "]", without LFs.
const SegmentCase kSegments[] = {
    {"bone_rotation_x", "\"url\" : \"name://@selection/lShin:?rotation/x/value\",            \"keys\" : [ [ 0, 12.5 ]",
     ChannelCode::RotationX, "lShin", 12.5},
    {"bone_rotation_y", "\"url\" : \"name://@selection/hip:?rotation/y/value\", \"keys\" : [ [ 0, -20 ]",
     ChannelCode::RotationY, "hip", -20},
    {"bone_rotation_z_exponent", "\"url\" : \"name://@selection/head:?rotation/z/value\", \"keys\" : [ [ 0, 1.5e-05 ]",
     ChannelCode::RotationZ, "head", 1.5e-05},
    {"bone_translation_x", "\"url\" : \"name://@selection/lHand:?translation/x/value\", \"keys\" : [ [ 0, 3 ]",
     ChannelCode::TranslationX, "lHand", 3},
    {"bone_translation_y", "\"url\" : \"name://@selection/hip:?translation/y/value\", \"keys\" : [ [ 0, 100.25 ]",
     ChannelCode::TranslationY, "hip", 100.25},
    {"bone_translation_z", "\"url\" : \"name://@selection/pelvis:?translation/z/value\", \"keys\" : [ [ 0, -0.5 ]",
     ChannelCode::TranslationZ, "pelvis", -0.5},
    {"control_value", "\"url\" : \"name://@selection#pCTRLWaistSide:?value/value\", \"keys\" : [ [ 0, 0.75 ]",
     ChannelCode::ControlValue, "pCTRLWaistSide", 0.75},
    {"selected_node_itself", "\"url\" : \"name://@selection:?translation/y/value\", \"keys\" : [ [ 0, 8 ]",
     ChannelCode::TranslationY, "root", 8},
    {"selected_node_rotation", "\"url\" : \"name://@selection:?rotation/y/value\", \"keys\" : [ [ 0, 90 ]",
     ChannelCode::RotationY, "root", 90},
    {"tabs_and_carriage_returns", "\"url\"\t:\t\"name://@selection/lShin:?rotation/x/value\",\r\t\t\t\"keys\"\t:\t[ [ 0,\t7.5\t]",
     ChannelCode::RotationX, "lShin", 7.5},
    {"one_line_json", "\"url\":\"name://@selection/lShin:?rotation/x/value\",\"keys\":[[0,-3.25]",
     ChannelCode::RotationX, "lShin", -3.25},
    {"first_of_several_keys", "\"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0, 5 ]",
     ChannelCode::RotationX, "lShin", 5},
    {"key_time_is_not_read", "\"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 4800, 6 ]",
     ChannelCode::RotationX, "lShin", 6},
    {"interpolation_after_the_value", "\"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0, 6, \"linear\" ]",
     ChannelCode::RotationX, "lShin", 6},
    {"field_between_url_and_keys", "\"url\" : \"name://@selection/lShin:?rotation/x/value\", \"interp\" : \"tcb\", \"keys\" : [ [ 0, 9 ]",
     ChannelCode::RotationX, "lShin", 9},
    {"not_a_number", "\"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0, abc ]",
     ChannelCode::RotationX, "lShin", 0},
    {"nan_is_no_number", "\"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0, nan ]",
     ChannelCode::RotationX, "lShin", 0},
    {"beyond_float_range", "\"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0, 1e300 ]",
     ChannelCode::RotationX, "lShin", 0},
    {"empty_value", "\"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0, ]",
     ChannelCode::RotationX, "lShin", 0},
    {"no_second_comma", "\"url\" : \"name://@selection/lShin:?rotation/x/value\", \"keys\" : [ [ 0 ]",
     ChannelCode::RotationX, "lShin", 0},
    {"no_comma_at_all", "\"url\" : \"name://@selection/lShin:?rotation/x/value\" ]", ChannelCode::RotationX, "lShin", 0},
    {"scale_is_no_channel", "\"url\" : \"name://@selection/lShin:?scale/x/value\", \"keys\" : [ [ 0, 1 ]",
     ChannelCode::None, "lShin", 1},
    {"rotation_without_axis", "\"url\" : \"name://@selection/lShin:?rotation/w/value\", \"keys\" : [ [ 0, 1 ]",
     ChannelCode::None, "lShin", 1},
    {"translation_without_axis", "\"url\" : \"name://@selection/lShin:?translation/value\", \"keys\" : [ [ 0, 1 ]",
     ChannelCode::None, "lShin", 1},
    {"no_selection_word", "\"url\" : \"#lShin:?rotation/x/value\", \"keys\" : [ [ 0, 2 ]", ChannelCode::RotationX, "", 2},
    {"ends_after_selection", "\"url\" : \"name://@selection", ChannelCode::None, "", 0},
    {"ends_on_separator", "\"url\" : \"name://@selection/", ChannelCode::None, "", 0},
    {"no_colon_after_name", "\"url\" : \"name://@selection/lShin\" ]", ChannelCode::None, "", 0},
    {"empty_name", "\"url\" : \"name://@selection/:?rotation/x/value\", \"keys\" : [ [ 0, 4 ]",
     ChannelCode::RotationX, "", 4},
    {"separator_not_examined", "\"url\" : \"name://@selection|lShin:?rotation/x/value\", \"keys\" : [ [ 0, 4 ]",
     ChannelCode::RotationX, "lShin", 4},
    {"empty_segment", "", ChannelCode::None, "", 0},
};

INSTANTIATE_TEST_SUITE_P(Table, SegmentTest, ::testing::ValuesIn(kSegments),
                         [](const ::testing::TestParamInfo<SegmentCase> &info) { return std::string(info.param.name); });

// Cuts the text into segments the way the applier walks it.
QList<QByteArray> segmentsOf(const QByteArray &text)
{
    QList<QByteArray> out;
    int pos = 0;
    tarnwick::PresetSegment segment;
    // The walk keeps its place in pos, which is passed by reference, so the same variable must go
    // into each call. The loop ends on the first call that finds no further segment.
    while (tarnwick::nextPresetSegment(text, pos, segment))
        out << segment.text;
    return out;
}

// The bracket opening "animations" comes before any "url" and plays no part. The second entry has
// two keys, but its segment ends at the first closing bracket, after "[ 0, 2 ", so the key with 3
// is never in it.
TEST(SegmentWalk, CutsFromUrlToTheFirstBracketAndDropsLineFeeds)
{
    const QByteArray text = "{ \"animations\" : [\n"
                            " { \"url\" : \"name://@selection/hip:?rotation/x/value\",\n"
                            "   \"keys\" : [ [ 0, 1 ] ] },\n"
                            " { \"url\" : \"name://@selection/hip:?rotation/y/value\",\n"
                            "   \"keys\" : [ [ 0, 2 ], [ 1, 3 ] ] }\n"
                            "] }\n";
    const QList<QByteArray> segments = segmentsOf(text);
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(segments.size(), 2);
    // Only the line feed is dropped. The three spaces before "keys" are the indentation of the
    // next line, and the closing bracket is part of the segment.
    EXPECT_EQ(segments[0], QByteArray("\"url\" : \"name://@selection/hip:?rotation/x/value\",   \"keys\" : [ [ 0, 1 ]"));
    EXPECT_EQ(tarnwick::valueOfSegment(segments[1]), 2.0);
}

TEST(SegmentWalk, StopsWithoutUrlOrBracketAndNeverMovesBack)
{
    EXPECT_TRUE(segmentsOf("").isEmpty());
    // The search for the key is case-sensitive, so "URL" starts no segment.
    EXPECT_TRUE(segmentsOf("{ \"URL\" : \"x\", \"keys\" : [ [ 0, 1 ] ] }").isEmpty());
    // A "url" with no closing bracket after it gives no segment, not one that runs to the end of
    // the text.
    EXPECT_TRUE(segmentsOf("{ \"url\" : \"name://@selection/hip:?rotation/x/value\", \"keys\" : 1 }").isEmpty());
    // The text holds both the key and a bracket, so what these two calls test is the start
    // position: one before the text and one beyond its seven characters.
    int pos = -5;
    tarnwick::PresetSegment segment;
    EXPECT_FALSE(tarnwick::nextPresetSegment("\"url\" ]", pos, segment));
    pos = 100;
    EXPECT_FALSE(tarnwick::nextPresetSegment("\"url\" ]", pos, segment));
    // A failed call leaves a position beyond the end as it was instead of pulling it back to the
    // text's length.
    EXPECT_EQ(pos, 100);
}

TEST(SegmentWalk, ReadsEntriesThatNameTheirKeysFirst)
{
    // Writers that sort an object's keys put "keys" before "url".
    const QByteArray text = "[ { \"keys\" : [ [ 0, 5 ] ], \"url\" : \"name://@selection/hip:?rotation/x/value\" },\n"
                            "  { \"keys\" : [ [ 0, 7 ] ], \"url\" : \"name://@selection/hip:?rotation/y/value\" } ]";
    QList<double> values;
    QList<ChannelCode> codes;
    int pos = 0;
    tarnwick::PresetSegment segment;
    while (tarnwick::nextPresetSegment(text, pos, segment)) {
        codes << tarnwick::channelOfSegment(segment.text);
        // The segment alone would mislead here. The first one runs from its "url" to the first
        // closing bracket, which lies in the second entry after "[ 0, 7", so valueOfSegment would
        // find 7. valueOfEntry gets the whole text as well and can look back to the keys in the
        // same braces, which gives 5.
        values << tarnwick::valueOfEntry(text, segment);
    }
    EXPECT_EQ(codes, (QList<ChannelCode>{ChannelCode::RotationX, ChannelCode::RotationY}));
    EXPECT_EQ(values, (QList<double>{5.0, 7.0}));
}

// The segment of the only "url" reaches into the next object and contains its 7. The entry's own
// brace closes before that, so the value must be 0 and not a neighbour's.
TEST(SegmentWalk, EntryWithoutKeysReadsAsZero)
{
    const QByteArray text = "[ { \"url\" : \"name://@selection/hip:?rotation/x/value\" }, { \"keys\" : [ [ 0, 7 ] ] } ]";
    int pos = 0;
    tarnwick::PresetSegment segment;
    ASSERT_TRUE(tarnwick::nextPresetSegment(text, pos, segment));
    EXPECT_EQ(tarnwick::valueOfEntry(text, segment), 0.0);
}

TEST(ValueAfterKey, FindsAChannelAnywhereInTheText)
{
    const QByteArray text = "{\n \"url\" : \"name://@selection/lShin:?rotation/x/value\",\n \"keys\" : [ [ 0, 11 ] ]\n},\n"
                            "{\n \"url\" : \"name://@selection/lShin:?rotation/y/value\",\n \"keys\" : [ [ 0, -2.5 ] ]\n}\n";
    EXPECT_EQ(tarnwick::valueAfterKey(text, "selection/lShin:?rotation/x/value"), 11.0);
    EXPECT_EQ(tarnwick::valueAfterKey(text, "selection/lShin:?rotation/y/value"), -2.5);
    // An address that is not in the text gives 0, so a caller cannot tell a missing channel from
    // one stored as 0.
    EXPECT_EQ(tarnwick::valueAfterKey(text, "selection/lShin:?rotation/z/value"), 0.0);
    EXPECT_EQ(tarnwick::valueAfterKey(QByteArray(), "selection/lShin:?rotation/z/value"), 0.0);
}

// One reader asked for every value of a text in order remembers its searches; each value must
// still be the one a reader that starts afresh gives. Texts with keys first, keys missing, entries
// closing early and values shared by several addresses.
struct ReaderCase {
    const char *name;
    const char *text;
};

class ReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderTest, InOrderReadsMatchFreshReads)
{
    const QByteArray text = GetParam().text;
    // Two readers, so that what one remembers from valueOfEntry calls cannot help or disturb the
    // valueAt calls of the other.
    tarnwick::PresetValueReader entries(text), keys(text);
    int pos = 0, count = 0;
    tarnwick::PresetSegment segment;
    while (tarnwick::nextPresetSegment(text, pos, segment)) {
        // The temporary reader on the right has no earlier searches to draw on, so it supplies the
        // reference. The test compares the two results and does not state the value itself; the
        // count names the failing segment.
        EXPECT_EQ(entries.valueOfEntry(segment), tarnwick::PresetValueReader(text).valueOfEntry(segment)) << count;
        EXPECT_EQ(keys.valueAt(segment.keyPos), tarnwick::PresetValueReader(text).valueAt(segment.keyPos)) << count;
        ++count;
    }
    // With a single segment nothing remembered would ever be used again, and with none the loop
    // would pass without checking anything.
    EXPECT_GT(count, 1);
}

// Apart from "Written", the texts are irregular on purpose, to catch a remembered position that is
// used beyond its reach. "OneBraceManyEntries" has three addresses but one opening brace and one
// "keys"; "NoKeysAnywhere" offers only a stray ", 4 ]" at the end; "NothingClosesAfter" has no
// closing brace at all.
const ReaderCase kReaderCases[] = {
    {"Written", "{ \"url\" : \"a:?rotation/x/value\",\n \"keys\" : [ [ 0, 1.5 ] ] },\n"
                "{ \"url\" : \"b:?rotation/y/value\",\n \"keys\" : [ [ 0, -2 ] ] }"},
    {"KeysFirst", "[ { \"keys\" : [ [ 0, 5 ] ], \"url\" : \"a\" }, { \"keys\" : [ [ 0, 7 ] ], \"url\" : \"b\" },"
                  " { \"url\" : \"c\" } ]"},
    {"OneBraceManyEntries", "{ \"keys\" : [ [ 0, 3 ] ], \"url\" : \"a\" }, ] \"url\" : \"b\" }, ] \"url\" : \"c\" } ]"},
    {"NoKeysAnywhere", "{ \"url\" : \"a\" } ] \"url\" : \"b\" } ] { \"url\" : \"c\" } ] , 4 ]"},
    {"SharedCommas", "\"url\" \"url\" ] , , 9 ] \"url\" , 2 ] \"url\" ]"},
    {"NothingClosesAfter", "{ \"url\" : \"a\", \"keys\" : [ [ 0, 8 ] \"url\" : \"b\" ] \"url\" ]"},
};

INSTANTIATE_TEST_SUITE_P(Texts, ReaderTest, ::testing::ValuesIn(kReaderCases),
                         [](const ::testing::TestParamInfo<ReaderCase> &info) { return std::string(info.param.name); });

class KnownPoseNameTest : public ::testing::Test {
protected:
    // isKnownPoseName looks names up in the figure tables, so they are built before the test body
    // asks.
    void SetUp() override { tarnwick::buildFigureTables(); }
};

TEST_F(KnownPoseNameTest, AcceptsTableBonesAndControlsOfTheCurrentKind)
{
    EXPECT_TRUE(tarnwick::isKnownPoseName(QStringLiteral("hip")));
    EXPECT_TRUE(tarnwick::isKnownPoseName(QStringLiteral("rPectoral")));
    EXPECT_TRUE(tarnwick::isKnownPoseName(QStringLiteral("pCTRLWaistSide")));
    // Names are compared with case: "hip" is known and "Hip" is not.
    EXPECT_FALSE(tarnwick::isKnownPoseName(QStringLiteral("Hip")));
    // nodeNameOfSegment gives "root" for the selected node itself, but that is no bone of the
    // table, so this check alone does not accept the figure's own channels.
    EXPECT_FALSE(tarnwick::isKnownPoseName(QStringLiteral("root")));
    EXPECT_FALSE(tarnwick::isKnownPoseName(QStringLiteral("Genesis8Female")));
    EXPECT_FALSE(tarnwick::isKnownPoseName(QStringLiteral("facs_bs_TongueIn")));
    // The empty name is what nodeNameOfSegment returns when it cannot read one, so such a segment
    // does not pass as a known bone or control.
    EXPECT_FALSE(tarnwick::isKnownPoseName(QString()));
}

} // namespace

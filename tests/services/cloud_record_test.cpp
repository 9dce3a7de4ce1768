/*
 * Checks how text from the cloud becomes a save record and how a record becomes the bytes of a
 * snapshot. cloudRecordFromText returns an object whatever it is given: an empty one when the text
 * has no numeric tcoin, otherwise one cut down to known fields with their values brought into
 * range. isAdoptable then decides whether that object may replace local progress, and
 * snapshotBytes writes the text that the same reader has to accept again.
 */
#include <gtest/gtest.h>

#include "runtime/text/json_reader.h"
#include "services/cloud_record.h"

namespace qv::svc {
namespace {

class NoRecord : public ::testing::TestWithParam<const char*> {};

TEST_P(NoRecord, ReadsAsAnEmptyRecord) {
    rt::Value r = cloudRecordFromText(GetParam());
    ASSERT_TRUE(r.isObject());
    EXPECT_TRUE(r.object()->members.empty());
    EXPECT_FALSE(isAdoptable(r));
}

// A record counts only if its tcoin is a number. With tcoin missing, null, a string or an object,
// the other fields go too: the totalCoins of 50 is not kept.
INSTANTIATE_TEST_SUITE_P(Texts, NoRecord,
                         ::testing::Values("", "not json", "[1,2]", "42", "{}", R"({"totalCoins":50})",
                                           R"({"tcoin":null,"totalCoins":50})", R"({"tcoin":"many"})",
                                           R"({"tcoin":{"a":1}})"));

TEST(CloudRecord, ARecordThatHoldsItselfIsNeverAdopted) {
    rt::Value r = rt::Value::newObject();
    r.set("tcoin", rt::Value(5));
    EXPECT_TRUE(isAdoptable(r));
    // The record is adoptable up to this line and differs afterwards only by the reference to
    // itself. The check therefore has to notice the cycle and still return.
    r.set("again", r);
    EXPECT_FALSE(isAdoptable(r));
    r.object()->members.clear(); // lets the cycle go
}

TEST(CloudRecord, KeepsOnlyWhatASaveRecordCanHoldInItsFieldsTypeAndRange) {
    // Two treatments are mixed here. A number out of range is pulled to the nearest limit, so
    // LeaderVal_Heaven 1e9 becomes 75 and SessionNumber 0 becomes 1, while a value of the wrong
    // type is dropped, like the string "7" in LearderValue or the number 1 in effctsound.
    rt::Value r = cloudRecordFromText(R"({
        "tcoin": -4, "totalCoins": 12.9, "unknownKey": 1, "isLoading": true,
        "LearderValue": "7", "LeaderVal_Heaven": 1e9, "LeaderVal_Hell": -3,
        "effctsound": 1, "bgsoundon": false,
        "RewardStance": 9, "LifeFill_Count": 8, "LifeFill_3": 7, "LifeFill_4": -1,
        "SessionNumber": 0, "GsaveTime": 1234.5,
        "Language": "french", "Langstr": "7",
        "ZSarrShownHint": ["13", {"deep": 1}, "22"],
        "completed": {"Game1": true, "Game2": false, "Game151": true, "Other": true},
        "Game3": {"x": 1}, "Game0": {},
        "Object1to10": {"Game4": {"saved": "saved", "timeCount": 30, "nested": {"a": 1}}, "Game11": {}},
        "data": {"anything": 1}
    })");
    ASSERT_TRUE(isAdoptable(r));
    // A negative tcoin still makes a valid record, because it is a number; it is only raised to 0.
    EXPECT_EQ(r.get("tcoin").toInt(), 0);
    EXPECT_TRUE(r.get("totalCoins").isInt());
    EXPECT_EQ(r.get("totalCoins").toInt(), 12);
    for (const char* gone : {"unknownKey", "isLoading", "LearderValue", "effctsound", "Game0"})
        EXPECT_FALSE(r.has(gone)) << gone;
    EXPECT_EQ(r.get("LeaderVal_Heaven").toInt(), 75);
    EXPECT_EQ(r.get("LeaderVal_Hell").toInt(), 0);
    EXPECT_FALSE(r.get("bgsoundon").toBoolean());
    EXPECT_EQ(r.get("RewardStance").toInt(), 3);
    // A count out of range follows the flags: hearts 3 and 4 are the broken ones.
    EXPECT_EQ(r.get("LifeFill_Count").toInt(), 2);
    // The flags are not clamped: 7 and -1 both become 1, so whatever is not zero marks a broken
    // heart. Two such flags give the count of 2 that replaces the 8.
    EXPECT_EQ(r.get("LifeFill_3").toInt(), 1);
    EXPECT_EQ(r.get("LifeFill_4").toInt(), 1);
    EXPECT_EQ(r.get("SessionNumber").toInt(), 1);
    EXPECT_DOUBLE_EQ(r.get("GsaveTime").toNumber(), 1234.5);
    EXPECT_EQ(r.get("Language").toString(), "french");
    EXPECT_EQ(r.get("Langstr").toString(), "3"); // the index names the language it goes with
    ASSERT_TRUE(r.get("ZSarrShownHint").isArray());
    // The object between the two strings is left out, so three entries become two.
    EXPECT_EQ(r.get("ZSarrShownHint").array()->dense.size(), 2u);
    rt::Value done = r.get("completed");
    EXPECT_TRUE(done.get("Game1").toBoolean());
    // A false mark (a chapter reset's) stays: it keeps the level's stars from counting again.
    EXPECT_TRUE(done.has("Game2"));
    EXPECT_FALSE(done.get("Game2").toBoolean());
    // Game151 and Other are gone, since levels run from 1 to 150.
    EXPECT_EQ(done.object()->members.size(), 2u);
    EXPECT_TRUE(r.get("Game3").isObject());
    EXPECT_TRUE(r.get("Game3").object()->members.empty());
    rt::Value decade = r.get("Object1to10");
    EXPECT_EQ(decade.get("Game4").get("timeCount").toInt(), 30);
    EXPECT_FALSE(decade.get("Game4").has("nested"));
    EXPECT_FALSE(decade.has("Game11")); // another decade's level
    EXPECT_TRUE(r.get("data").object()->members.empty());
}

TEST(CloudRecord, LanguagesOutsideTheTableAreDroppedWithTheirIndex) {
    rt::Value r = cloudRecordFromText(R"({"tcoin":1,"Language":"klingon","Langstr":"4"})");
    EXPECT_FALSE(r.has("Language"));
    EXPECT_FALSE(r.has("Langstr"));
    // An index of 99 is removed, whereas the "7" that came with french in the test above was
    // replaced by the right one. The language itself stays in both cases.
    r = cloudRecordFromText(R"({"tcoin":1,"Language":"german","Langstr":"99"})");
    EXPECT_EQ(r.get("Language").toString(), "german");
    EXPECT_FALSE(r.has("Langstr"));
    r = cloudRecordFromText(R"({"tcoin":1,"Language":"english","Langstr":""})");
    EXPECT_EQ(r.get("Langstr").toString(), ""); // no language chosen yet
}

TEST(CloudRecord, PerLevelArraysHoldExactlyOneEntryPerLevel) {
    // One empty string and 400 nines make 401 entries, well over the 151 that are kept: slot 0,
    // which belongs to no level, and one for each of 150 levels.
    std::string longList = "[\"\"";
    for (int i = 0; i < 400; ++i)
        longList += ",9";
    longList += "]";
    rt::Value r =
        cloudRecordFromText(R"({"tcoin":1,"StarArray":)" + longList +
                            R"(,"arrWaitingRemove":["",1,"x",null],"LevelBonusNo":)" + longList + "}");
    const auto& stars = r.get("StarArray").array()->dense;
    ASSERT_EQ(stars.size(), 151u);
    EXPECT_EQ(stars[0].toString(), "");
    EXPECT_EQ(stars[150].toInt(), 4); // at most three stars, plus one
    const auto& open = r.get("arrWaitingRemove").array()->dense;
    ASSERT_EQ(open.size(), 151u);
    // The array came with four entries. The 1 is kept, the string "x" turns into 0, and the slots
    // up to 150 are filled with 0.
    EXPECT_EQ(open[1].toInt(), 1);
    EXPECT_EQ(open[2].toInt(), 0);
    EXPECT_EQ(open[150].toInt(), 0);
    EXPECT_EQ(r.get("LevelBonusNo").array()->dense.size(), 151u);
}

TEST(CloudRecord, TheSnapshotIsTheRecordAsJsonTextThatReadsBackTheSame) {
    rt::Value rec = rt::Value::newObject();
    // Without a numeric tcoin the text would read back as an empty record and the comparisons at
    // the end would fail.
    rec.set("tcoin", 25);
    rec.set("totalCoins", 25);
    rec.set("Language", "Hindi");
    rec.set("Langstr", "22");
    rec.set("GsaveTime", 1.5);
    // One character outside ASCII and one quote, so both the encoding and the escaping have to
    // survive the round trip.
    rec.set("CurChange", "é\"");
    rec.set("RewardShown", rt::Value());
    rt::Value done = rt::Value::newObject();
    done.set("Game2", true);
    rec.set("completed", done);
    std::vector<uint8_t> bytes = snapshotBytes(rec);
    std::string text(bytes.begin(), bytes.end());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), '{');                           // no byte-order mark, no length in front
    EXPECT_EQ(text.find("RewardShown"), std::string::npos); // undefined keys are absent
    EXPECT_NE(text.find("é"), std::string::npos);           // UTF-8 as it is
    rt::Value back = cloudRecordFromText(text);
    EXPECT_EQ(back.get("totalCoins").toInt(), 25);
    EXPECT_EQ(back.get("Langstr").toString(), "22");
    EXPECT_DOUBLE_EQ(back.get("GsaveTime").toNumber(), 1.5);
    EXPECT_EQ(back.get("CurChange").toString(), "é\"");
    EXPECT_TRUE(back.get("completed").get("Game2").toBoolean());
}

} // namespace
} // namespace qv::svc

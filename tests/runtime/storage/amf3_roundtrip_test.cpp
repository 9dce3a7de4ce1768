// Whatever the game writes it must read back: kinds, key order, and which objects are shared.

#include <gtest/gtest.h>

#include <limits>

#include "runtime/storage/amf3.h"
#include "runtime/storage/amf3_test_util.h"
#include "runtime/storage/sample_save_record.h"
#include "runtime/storage/value_graph.h"

namespace qv::rt {
namespace {

using test::arr;
using test::obj;

Value roundTrip(const Value& v) {
    Amf3Bytes enc = encodeAmf3(v);
    EXPECT_TRUE(enc.ok()) << enc.error;
    Amf3Result dec = decodeAmf3(enc.bytes);
    EXPECT_TRUE(dec.ok()) << dec.error;
    return dec.value;
}

TEST(Amf3RoundTrip, SaveRecordComesBackWithKindsAndOrder) {
    Value record = test::sampleSaveRecord();
    Value back = roundTrip(record);
    EXPECT_TRUE(sameGraph(back, record));

    const auto& keys = back.object()->members.entries();
    ASSERT_EQ(keys.size(), record.object()->members.size());
    EXPECT_EQ(keys.front().key.view(), "data");
    EXPECT_EQ(keys.back().key.view(), "isNotificationDenied");
    EXPECT_TRUE(back.get("totalCoins").isInt());
    EXPECT_TRUE(back.get("GtaotalRtime").isNumber()); // a whole Number stays a Number
    EXPECT_EQ(back.get("arrWaitingRemove").array()->dense.size(), 151u);
    EXPECT_EQ(back.get("arrWaitingRemove").at(0).rawString(), "");
    EXPECT_TRUE(back.get("completed").get("Game150").rawBool());
    EXPECT_EQ(back.get("Object71to80").get("Game75").get("labelname").rawString(), "main1");
}

TEST(Amf3RoundTrip, EqualObjectsStayDistinctAndSharedOnesStayShared) {
    Value shared = obj({{"saved", true}});
    Value record =
        obj({{"a", obj({{"saved", true}})}, {"b", obj({{"saved", true}})}, {"c", shared}, {"d", shared}});
    Value back = roundTrip(record);
    EXPECT_TRUE(sameGraph(back, record));
    EXPECT_NE(back.get("a").object(), back.get("b").object());
    EXPECT_EQ(back.get("c").object(), back.get("d").object());
    // A change through one name shows through the other, as it did before the save.
    back.get("c").set("saved", false);
    EXPECT_FALSE(back.get("d").get("saved").rawBool());
}

TEST(Amf3RoundTrip, MemberReferringToItsUnfinishedHolder) {
    Value decade = Value::newObject();
    Value record = obj({{"Object1to10", decade}});
    decade.set("owner", record);
    decade.set("Game1", obj({{"saved", true}}));

    Amf3Result back = decodeAmf3(encodeAmf3(record).bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_TRUE(back.cyclic);
    EXPECT_TRUE(sameGraph(back.value, record));
    EXPECT_EQ(back.value.get("Object1to10").get("owner").object(), back.value.object());
    releaseGraph(back.value);
    releaseGraph(record);
}

TEST(Amf3RoundTrip, EveryKindAndLongTexts) {
    Value sparse = arr({1, Value(), 3});
    sparse.array()->assoc.set("151", "beyond");
    sparse.array()->assoc.set("name", 2.5);
    std::string longText(70000, 'x'); // a three-byte length
    Value bytes = Value::bytes({0, 255, 7});
    Value v =
        arr({Value(), Value::null(), false, true, -5, 0.1, "", longText, longText, Value::date(-1.5), bytes,
             bytes, Value::xml("<feed/>"), sparse, obj({{"x", 1}}, "Hint"), obj({{"y", 2}}, "Hint"), obj({}),
             std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()});
    Value back = roundTrip(v);
    EXPECT_TRUE(sameGraph(back, v));
    EXPECT_EQ(back.at(10).bytesData(), back.at(11).bytesData());
}

TEST(Amf3RoundTrip, WhatTheFormatCannotHoldIsLeftOut) {
    // The empty name would end the member list early and garble everything after it.
    Value o = obj({{"", 1}, {"kept", 2}});
    Value back = roundTrip(o);
    EXPECT_FALSE(back.has(""));
    EXPECT_EQ(back.get("kept").rawInt(), 2);

    // Value::get reads "0" of an array from its dense part; the file says the same.
    Value a = arr({7});
    a.array()->assoc.set("0", 9);
    a.array()->assoc.set("", 9);
    Value backArray = roundTrip(a);
    EXPECT_TRUE(backArray.array()->assoc.empty());
    EXPECT_EQ(backArray.get("0").rawInt(), 7);
}

// What one decode makes shares a few blocks of memory; any part must stay whole on its own, grow past
// the room it was given, and survive later decodes that reuse blocks let go of. Large enough that the
// blocks reach their largest kind.
TEST(Amf3RoundTrip, DecodedPartsOutliveTheRestAndGrow) {
    Value list = Value::newArray();
    for (int i = 0; i < 20000; ++i)
        list.array()->dense.push_back(
            obj({{"id", i}, {"name", "entry " + std::to_string(i)}, {"stars", arr({1, 2})}}));
    const Amf3Bytes bytes = encodeAmf3(list);
    ASSERT_TRUE(bytes.ok()) << bytes.error;

    Value first, last, stars, name;
    {
        Amf3Result r = decodeAmf3(bytes.bytes);
        ASSERT_TRUE(r.ok()) << r.error;
        first = r.value.at(0);
        last = r.value.at(19999);
        stars = r.value.at(1500).get("stars");
        name = r.value.at(700).get("name");
    }
    for (int i = 0; i < 40; ++i) {
        first.set("extra" + std::to_string(i), i);
        stars.array()->dense.push_back(Value(i));
    }
    for (int round = 0; round < 3; ++round) {
        Amf3Result again = decodeAmf3(bytes.bytes);
        ASSERT_TRUE(again.ok()) << again.error;
        EXPECT_EQ(again.value.at(19999).get("name").rawString(), "entry 19999");
    }
    EXPECT_EQ(first.get("id").rawInt(), 0);
    EXPECT_EQ(first.get("extra39").rawInt(), 39);
    EXPECT_EQ(first.object()->members.size(), 43u);
    EXPECT_EQ(last.get("name").rawString(), "entry 19999");
    EXPECT_EQ(stars.array()->dense.size(), 42u);
    EXPECT_EQ(stars.at(1).rawInt(), 2);
    EXPECT_EQ(name.rawString(), "entry 700");
}

// Runs of numbers and flags are read apart from other values, and their last bytes are read apart
// from the rest of the file: every width of integer, in a run, after a text and at the very end,
// comes back, and a file cut anywhere in them is an error, not a value.
TEST(Amf3RoundTrip, NumbersOfEveryWidthInAndAtTheEndOfARun) {
    const int ints[] = {0, 1, 127, 128, 16383, 16384, 2097151, 2097152, 268435455, -1, -268435456};
    Value list = Value::newArray();
    for (int round = 0; round < 2; ++round) {
        for (int i : ints)
            list.array()->dense.push_back(Value(i));
        list.array()->dense.push_back(Value(true));
        list.array()->dense.push_back(Value(-0.5));
        list.array()->dense.push_back(Value(false));
        list.array()->dense.push_back(Value("between"));
    }
    for (int i : ints) // the last, so that the file ends inside the run
        list.array()->dense.push_back(Value(i));
    const Amf3Bytes bytes = encodeAmf3(list);
    ASSERT_TRUE(bytes.ok()) << bytes.error;

    Amf3Result back = decodeAmf3(bytes.bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_TRUE(sameGraph(back.value, list));
    for (size_t cut = 0; cut < bytes.bytes.size(); ++cut) {
        // A copy of its own, so that the sanitizer build sees any read past the cut.
        const std::vector<uint8_t> part(bytes.bytes.begin(),
                                        bytes.bytes.begin() + static_cast<ptrdiff_t>(cut));
        Amf3Result r = decodeAmf3(part);
        EXPECT_FALSE(r.ok()) << "cut at " << cut;
        EXPECT_TRUE(r.value.isUndefined());
    }
}

} // namespace
} // namespace qv::rt

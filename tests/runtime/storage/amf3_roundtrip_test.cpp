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

} // namespace
} // namespace qv::rt

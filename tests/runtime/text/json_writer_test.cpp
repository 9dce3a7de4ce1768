/*
 * Checks the text that writeJson and jsonQuote produce, mostly against exact strings, and reads
 * much of it back with readJson to show that kind, value and order survive. Failures such as
 * cycles or too much depth come back as an error in the result. The json() helper covers values
 * that are expected to succeed, and tests of failure call writeJson directly.
 */
#include "runtime/text/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/text/json_reader.h"

namespace qv::rt {
namespace {

// Uses EXPECT because the fatal ASSERT macros return without a value and so do not compile in a
// function that returns a string.
std::string json(const Value& v) {
    auto r = writeJson(v);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.value;
}

TEST(JsonWriter, NumbersKeepTheirKindThroughText) {
    // A Number always shows a fraction or an exponent, so 3.0 is written "3.0" and comes back as a
    // Number, while Int 3 is written "3".
    struct Case {
        Value value;
        const char* text;
    } cases[] = {
        {Value(3), "3"},
        {Value(-2147483647 - 1), "-2147483648"},
        {Value(3.0), "3.0"},
        {Value(0.5), "0.5"},
        {Value(-0.0), "-0.0"},
        {Value(3000000000.0), "3000000000.0"},
        {Value(1e21), "1e+21"},
        {Value(1e-7), "1e-7"},
        {Value(std::nan("")), "null"},
        {Value(std::numeric_limits<double>::infinity()), "null"},
        {Value(-std::numeric_limits<double>::infinity()), "null"},
    };
    for (const auto& c : cases) {
        std::string text = json(c.value);
        EXPECT_EQ(text, c.text);
        auto back = readJson(text);
        ASSERT_TRUE(back.ok()) << text;
        // NaN and the infinities are written as null, so they cannot come back and are left out of
        // the round trip.
        if (c.value.isInt() || std::isfinite(c.value.rawNumber())) {
            EXPECT_EQ(back.value.kind(), c.value.kind()) << text;
            EXPECT_EQ(back.value.toNumber(), c.value.toNumber()) << text;
            // 0.0 and -0.0 compare equal, so a lost sign shows up only through signbit.
            EXPECT_EQ(std::signbit(back.value.toNumber()), std::signbit(c.value.toNumber())) << text;
        }
    }
}

TEST(JsonWriter, RecordsKeepOrderAndLeaveOutUndefinedMembers) {
    Value rec = Value::newObject();
    rec.set("totalCoins", Value(120));
    rec.set("gone", Value());
    Value completed = Value::newObject();
    completed.set("1", Value(true));
    rec.set("completed", completed);
    Value list = Value::newArray();
    // An undefined element becomes null instead of being dropped like an undefined member, because
    // dropping it would shift the later elements.
    list.array()->dense = {Value(1), Value(), Value::null(), Value("x")};
    rec.set("list", list);
    rec.set("ratio", Value(0.25));

    std::string text = json(rec);
    EXPECT_EQ(text, R"({"totalCoins":120,"completed":{"1":true},"list":[1,null,null,"x"],"ratio":0.25})");

    auto back = readJson(text);
    ASSERT_TRUE(back.ok()) << back.error;
    // Texts are compared, not values, since the undefined element has become null for good.
    EXPECT_EQ(json(back.value), text);
}

TEST(JsonWriter, StringsAreEscapedAndAlwaysValidUtf8) {
    EXPECT_EQ(jsonQuote("a\"b\\c\n\t\x01"), R"("a\"b\\c\n\t\u0001")");
    EXPECT_EQ(jsonQuote("\xD0\xBF\xD1\x80\xD0\xB8 \xE4\xBD\xA0"),
              "\"\xD0\xBF\xD1\x80\xD0\xB8 \xE4\xBD\xA0\"");
    // Broken or overlong sequences, and encoded surrogates, would make the text unreadable.
    EXPECT_EQ(jsonQuote("a\xFF"
                        "b\xC0\xAF"
                        "c\xED\xA0\x80"),
              "\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD"
              "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
    // A sequence cut off by the end of the string must still give text that the reader accepts.
    EXPECT_TRUE(readJson(jsonQuote("x\xE2\x82")).ok());
}

TEST(JsonWriter, CyclesAndExcessDepthFailInsteadOfHanging) {
    Value self = Value::newObject();
    // Copying a Value of object kind shares the object, so this member refers back to the object
    // that holds it.
    self.set("me", self);
    EXPECT_FALSE(writeJson(self).ok());

    Value outer = Value::newArray();
    Value inner = Value::newObject();
    inner.set("back", outer);
    outer.array()->dense.push_back(inner);
    auto r = writeJson(outer);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error.empty());

    // The same record twice side by side is no cycle.
    Value shared = Value::newObject();
    shared.set("n", Value(1));
    Value pair = Value::newArray();
    pair.array()->dense = {shared, shared};
    EXPECT_EQ(json(pair), R"([{"n":1},{"n":1}])");

    // Ten arrays wrapped around a 1: a depth limit of 10 accepts them and 9 does not, so the limit
    // is inclusive and the number inside does not count as a level.
    Value deep = Value(1);
    for (int i = 0; i < 10; ++i) {
        Value a = Value::newArray();
        a.array()->dense.push_back(deep);
        deep = a;
    }
    JsonWriteOptions opts;
    opts.maxDepth = 10;
    EXPECT_TRUE(writeJson(deep, opts).ok());
    opts.maxDepth = 9;
    EXPECT_FALSE(writeJson(deep, opts).ok());

    // Break the cycles so the values are freed.
    self.object()->members.clear();
    inner.object()->members.clear();
}

TEST(JsonWriter, OtherKindsAndIndentation) {
    Value v = Value::newObject();
    // Kinds that JSON lacks fall back to plain ones: a date to its number, bytes to a list of
    // numbers and XML to a string. Reading the text back therefore does not restore them.
    v.set("when", Value::date(1500.0));
    v.set("raw", Value::bytes({1, 255}));
    v.set("feed", Value::xml("<a/>"));
    v.set("empty", Value::newArray());
    EXPECT_EQ(json(v), R"({"when":1500.0,"raw":[1,255],"feed":"<a/>","empty":[]})");

    Value small = Value::newObject();
    small.set("a", Value(1));
    Value list = Value::newArray();
    list.array()->dense = {Value(true)};
    small.set("b", list);
    JsonWriteOptions opts;
    opts.indent = 2;
    // The indented form ends without a line break; with default options everything stays on one
    // line, as above.
    EXPECT_EQ(writeJson(small, opts).value, "{\n  \"a\": 1,\n  \"b\": [\n    true\n  ]\n}");
}

} // namespace
} // namespace qv::rt

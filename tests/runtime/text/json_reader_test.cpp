/*
 * Pins down how JSON text becomes Value trees: member order, the choice between Int and Number,
 * and the refusal of bad or oversized input. readJson returns a result that holds either a value
 * or an error text, so the tests look at ok() before using the value. Limits on bytes and depth
 * are passed per call or left at their defaults.
 */
#include "runtime/text/json_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qv::rt {
namespace {

TEST(JsonReader, ObjectsKeepKeyOrderAndNest) {
    auto r = readJson(R"({"z":1,"a":{"k":[true,null,"t\u00e9\n"]},"m":-2.5,"z":9})");
    ASSERT_TRUE(r.ok()) << r.error;
    const auto& entries = r.value.object()->members.entries();
    // Four members are written but z occurs twice, so three entries remain.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key.view(), "z");
    EXPECT_EQ(entries[1].key.view(), "a");
    EXPECT_EQ(entries[2].key.view(), "m");
    // A repeated key keeps its first place and takes the last value.
    EXPECT_EQ(r.value.get("z").toInt(), 9);

    Value list = r.value.get("a").get("k");
    ASSERT_TRUE(list.isArray());
    ASSERT_EQ(list.array()->dense.size(), 3u);
    EXPECT_TRUE(list.at(0).isBool());
    EXPECT_TRUE(list.at(1).isNull());
    EXPECT_EQ(list.at(2).rawString(), "t\xC3\xA9\n");
}

TEST(JsonReader, WholeNumbersThatFit32BitsAreInt) {
    // The kind depends on spelling as well as size: 3 would be an Int, but 3.0 and 1e2 are Numbers
    // although they are whole. One step past either end of the 32-bit range also gives a Number
    // instead of wrapping.
    struct Case {
        const char* text;
        Kind kind;
        double value;
    } cases[] = {
        {"0", Kind::Int, 0},
        {"2147483647", Kind::Int, 2147483647.0},
        {"-2147483648", Kind::Int, -2147483648.0},
        {"2147483648", Kind::Number, 2147483648.0},
        {"-2147483649", Kind::Number, -2147483649.0},
        {"18446744073709551615", Kind::Number, 18446744073709551615.0},
        {"3.0", Kind::Number, 3.0},
        {"1e2", Kind::Number, 100.0},
        {"-0.5", Kind::Number, -0.5},
    };
    for (const auto& c : cases) {
        auto r = readJson(c.text);
        ASSERT_TRUE(r.ok()) << c.text << ": " << r.error;
        EXPECT_EQ(r.value.kind(), c.kind) << c.text;
        EXPECT_EQ(r.value.toNumber(), c.value) << c.text;
    }
}

TEST(JsonReader, BadTextIsAnErrorNotAnException) {
    JsonLimits limits;
    limits.maxBytes = 200;
    limits.maxDepth = 4;
    // Two entries are valid JSON that only the limits refuse: five nested arrays against a depth
    // of 4, and 301 bytes against 200. 1e400 is well formed but too large for a double.
    const std::string cases[] = {
        "",      "{",        "[1,]",    "{\"a\":1} trailing", "NaN",
        "1e400", "\"\xFF\"", "{'a':1}", "[[[[[1]]]]]",        std::string(300, ' ') + "1",
    };
    for (const auto& text : cases) {
        auto r = readJson(text, limits);
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_FALSE(r.error.empty()) << text;
    }
    EXPECT_TRUE(readJson("[[[[1]]]]", limits).ok());
}

TEST(JsonReader, DeepInputStopsAtTheLimitWithoutExhaustingTheStack) {
    std::string deep(200000, '[');
    auto r = readJson(deep);
    EXPECT_FALSE(r.ok());
    // The text never closes its brackets, so a failure alone would prove little; the message shows
    // that it was the depth limit that stopped the reader.
    EXPECT_NE(r.error.find("deeper"), std::string::npos) << r.error;
}

} // namespace
} // namespace qv::rt

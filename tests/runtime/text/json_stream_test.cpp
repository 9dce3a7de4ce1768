// JsonStream writes what the JSON library's pretty printer writes for the same document, byte for
// byte: the tools that moved from building a document to streaming must print what they printed.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/text/json_stream.h"

namespace qv::rt {
namespace {

using Json = nlohmann::ordered_json;

// Non-ASCII text is left unescaped, and broken UTF-8 is replaced instead of raising an exception,
// which the library does by default.
std::string libraryText(const Json& j) {
    return j.dump(2, ' ', false, Json::error_handler_t::replace);
}

// Streams a document the way a walk of values would.
void stream(JsonStream& s, const Json& j) {
    // Recurses once per nesting level and turns each container into a begin and end pair; inside
    // an object, key() must come before the value it names.
    switch (j.type()) {
    case Json::value_t::object:
        s.beginObject();
        for (const auto& [k, v] : j.items()) {
            s.key(k);
            stream(s, v);
        }
        s.endObject();
        break;
    case Json::value_t::array:
        s.beginArray();
        for (const auto& v : j)
            stream(s, v);
        s.endArray();
        break;
    case Json::value_t::string:
        s.string(j.get_ref<const std::string&>());
        break;
    case Json::value_t::boolean:
        s.boolean(j.get<bool>());
        break;
    // Both integer kinds pass through int64_t, so test documents have to keep unsigned numbers at
    // or below 9223372036854775807.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        s.integer(j.get<int64_t>());
        break;
    case Json::value_t::number_float:
        s.number(j.get<double>());
        break;
    default:
        s.null();
    }
}

// The inner block destroys the writer before out.str() takes the result, so text that goes out on
// destruction is included.
std::string streamedText(const Json& j) {
    std::ostringstream out;
    {
        JsonStream s(out, 2);
        stream(s, j);
    }
    return out.str();
}

TEST(JsonStream, WritesWhatTheLibraryWrites) {
    Json numbers = Json::array();
    // Picks values where the notation changes or digits are easily lost: negative zero, the step
    // from 1e15 to 1e16, the smallest subnormal and the largest double.
    for (double d : {0.0, -0.0, 1.0, 2.5, 0.1, 1e15, 1e16, 1e21, 1e-4, 1e-5, 5e-324, 1.7976931348623157e308,
                     0.30000000000000004, 123456789012345680000.0, -1e-7, 1700000000000.0})
        numbers.push_back(d);
    numbers.push_back(std::numeric_limits<double>::quiet_NaN()); // no JSON form: null
    numbers.push_back(-2147483648LL);
    numbers.push_back(7);
    Json texts = Json::array();
    // Covers sequences cut short in the middle and at the end, stray bytes, overlong forms,
    // surrogates and code points past U+10FFFF. The literal is split before the A because a hex
    // escape would otherwise swallow it as another digit.
    for (const char* t :
         {"plain", "quote \" back \\ slash", "ctl \x01\x1f\x7f\b\f\n\r\t", "\xe4\xb8\xad\xf0\x9f\x98\x80",
          "cut \xe2\x82"
          "A",
          "cut at the end \xf0\x90\x80", "lone \x80 and \xff", "overlong \xc0\xaf \xe0\x80",
          "surrogate \xed\xa0\x80", "past the last \xf4\x90\x80\x80", ""})
        texts.push_back(std::string(t));
    Json doc = Json::object();
    doc["numbers"] = numbers;
    doc["texts"] = texts;
    doc["empty array"] = Json::array();
    doc["empty object"] = Json::object();
    doc["nested"] = {{"a", Json::array({Json::object(), Json::array({true, false, nullptr})})}, {"b", "x"}};
    // Keys need the same repair as string values, so one of them carries a broken byte too.
    doc["broken \xc3( key"] = 1;
    EXPECT_EQ(streamedText(doc), libraryText(doc));
    // Lines indented past every short cut the writer takes, in arrays and objects.
    Json deep = 5;
    // Odd steps wrap the document in an array and even ones in an object, so i = 299 leaves an
    // array outermost. At 300 levels of two spaces each, the innermost lines are indented by 600.
    for (int i = 0; i < 300; ++i)
        deep = i % 2 ? Json::array({deep, i}) : Json({{"k", deep}, {"i", i}});
    EXPECT_EQ(streamedText(deep), libraryText(deep));
    EXPECT_EQ(streamedText(Json(5)), "5");
    EXPECT_EQ(streamedText(Json::array()), "[]");
}

TEST(JsonStream, LargeOutputGoesOutInPiecesWhole) {
    Json list = Json::array();
    // The result is about 2.3 MB of text; comparing it whole would reveal a piece lost, repeated
    // or swapped where one output chunk meets the next.
    for (int i = 0; i < 50000; ++i)
        list.push_back({{"n", i}, {"t", "text " + std::to_string(i)}});
    EXPECT_EQ(streamedText(list), libraryText(list));
}

} // namespace
} // namespace qv::rt

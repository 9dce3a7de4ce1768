// Exact bytes of every kind of value, worked out by hand from AMF3's rules: the writer must produce
// them and the reader must turn them back into the same value.

#include <gtest/gtest.h>

#include <optional>

#include "runtime/storage/amf3.h"
#include "runtime/storage/amf3_test_util.h"
#include "runtime/storage/value_graph.h"

namespace qv::rt {
namespace {

using test::arr;
using test::hex;
using test::obj;
using test::toHex;

// One value with the bytes the writer must give for it, as spaced hex. The same bytes are then fed
// to the reader, so a row tests both directions.
struct ByteCase {
    const char* name;
    Value value;
    const char* bytes;
    // Set where the value returns as another kind: the int 1 << 28 is written as a double and
    // reads back as the Number 268435456.0. Left empty, the original value is expected.
    std::optional<Value> readsBackAs = std::nullopt;
};

// Both elements hold one object, not two equal ones, so the second must be written as the
// reference 0A 02: slot 1 of the object table, shifted left by one bit.
Value sharedTwice() {
    Value o = Value::newObject();
    return arr({o, o});
}

// The object owns itself through its member, so it is not freed when the last outside handle goes.
// Whoever calls this must pass the value to releaseGraph.
Value selfHolding() {
    Value o = Value::newObject();
    o.set("self", o);
    return o;
}

// The array takes slot 0, the date slot 1 and the object slot 2, so the repeated object is written
// as 0A 04. A writer that forgot the date would give 0A 02.
Value dateThenSharedObject() {
    Value o = Value::newObject();
    return arr({Value::date(0), o, o});
}

// Gives an array with both a dense and a named part. The header 03 counts the one dense element,
// then come "k" with null, the empty name 01 that ends the named part, and at last the element.
Value withAssoc() {
    Value a = arr({1});
    a.array()->assoc.set("k", Value::null());
    return a;
}

// Integers and lengths are stored seven bits to a byte, high bits first, with the top bit saying
// that more follows; a fourth byte carries eight bits. So 128 is 81 00, and 2097152 is 80 C0 80
// 00, where 0x40 << 15 gives the value. Lengths are shifted left with the low bit set: one byte of
// text has the header 03. A clear low bit marks a reference instead, so 06 00 is the first string
// of the table.
std::vector<ByteCase> writtenCases() {
    return {
        {"undefined", Value(), "00"},
        {"null", Value::null(), "01"},
        {"false", Value(false), "02"},
        {"true", Value(true), "03"},
        {"int zero", Value(0), "04 00"},
        {"int one byte top", Value(127), "04 7F"},
        {"int two bytes", Value(128), "04 81 00"},
        {"int two bytes top", Value(16383), "04 FF 7F"},
        {"int three bytes", Value(16384), "04 81 80 00"},
        {"int three bytes top", Value(2097151), "04 FF FF 7F"},
        {"int four bytes", Value(2097152), "04 80 C0 80 00"},
        {"int largest", Value((1 << 28) - 1), "04 BF FF FF FF"},
        {"int minus one", Value(-1), "04 FF FF FF FF"},
        {"int smallest", Value(-(1 << 28)), "04 C0 80 80 00"},
        {"int above 29 bits is a double", Value(1 << 28), "05 41 B0 00 00 00 00 00 00", Value(268435456.0)},
        {"int below 29 bits is a double", Value(-(1 << 28) - 1), "05 C1 B0 00 00 01 00 00 00",
         Value(-268435457.0)},
        {"whole Number stays a double", Value(2.0), "05 40 00 00 00 00 00 00 00"},
        {"negative zero", Value(-0.0), "05 80 00 00 00 00 00 00 00"},
        {"empty string", Value(""), "06 01"},
        {"string", Value("a"), "06 03 61"},
        {"length counts UTF-8 bytes", Value("\xC3\xA9"), "06 05 C3 A9"},
        {"string reference, empty never referenced", arr({"ab", "", "ab", ""}),
         "09 09 01 06 05 61 62 06 01 06 00 06 01"},
        {"member name shares the string table", obj({{"a", "a"}}), "0A 0B 01 03 61 06 00 01"},
        {"date", Value::date(1700000000000.0), "08 01 42 78 BC FE 56 80 00 00"},
        {"byte array", Value::bytes({1, 2}), "0C 05 01 02"},
        {"xml", Value::xml("<a/>"), "0B 09 3C 61 2F 3E"},
        {"dense array", arr({1, true}), "09 05 01 04 01 03"},
        {"associative part first", withAssoc(), "09 03 03 6B 01 01 04 01"},
        {"anonymous object", obj({{"a", 1}}), "0A 0B 01 03 61 04 01 01"},
        {"second object refers to the traits", arr({obj({{"a", 1}}), obj({{"a", 2}})}),
         "09 05 01 0A 0B 01 03 61 04 01 01 0A 01 00 04 02 01"},
        {"typed object", obj({{"x", 1}}, "Foo"), "0A 0B 07 46 6F 6F 03 78 04 01 01"},
        {"class name enters the string table", arr({obj({}, "Foo"), "Foo"}),
         "09 05 01 0A 0B 07 46 6F 6F 01 06 00"},
        // The array holds slot 0 of the object table, so the object is slot 1.
        {"object reference", sharedTwice(), "09 05 01 0A 0B 01 01 0A 02"},
        {"self reference", selfHolding(), "0A 0B 01 09 73 65 6C 66 0A 00 01"},
        // A date takes an object slot too.
        {"date counts in the object table", dateThenSharedObject(),
         "09 07 01 08 01 00 00 00 00 00 00 00 00 0A 0B 01 01 0A 04"},
    };
}

TEST(Amf3Bytes, WriterProducesExactBytesAndReaderAgrees) {
    const std::vector<ByteCase> cases = writtenCases();
    for (const ByteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Amf3Bytes enc = encodeAmf3(c.value);
        ASSERT_TRUE(enc.ok()) << enc.error;
        // Passing the table's text through hex and toHex evens out case and spacing, and a
        // mismatch prints as readable bytes.
        EXPECT_EQ(toHex(enc.bytes), toHex(hex(c.bytes)));
        Amf3Result dec = decodeAmf3(hex(c.bytes));
        ASSERT_TRUE(dec.ok()) << dec.error;
        EXPECT_TRUE(sameGraph(dec.value, c.readsBackAs.value_or(c.value)));
        // The reader must stop exactly at the end of the value, not just return the right one.
        EXPECT_EQ(dec.consumed, hex(c.bytes).size());
        // The decoded copy of the self reference row is a cycle of its own, apart from the one in
        // the table.
        releaseGraph(dec.value);
    }
    for (const ByteCase& c : cases)
        releaseGraph(c.value); // the table's own cycle
}

TEST(Amf3Bytes, FullRangeIntsReadBackAsNumbersOfTheSameValue) {
    // Both lie outside -268435456..268435455, the range of a 29-bit signed integer, so they travel
    // as doubles. A double holds every 32-bit integer exactly, which is why the comparison below
    // needs no tolerance.
    for (int32_t in : {INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(in);
        Amf3Result r = decodeAmf3(encodeAmf3(Value(in)).bytes);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_TRUE(r.value.isNumber());
        EXPECT_EQ(r.value.rawNumber(), static_cast<double>(in));
    }
}

// Bytes tested in the reading direction alone, with the value they must give. Nothing is encoded
// here, since the writer picks another form for the same value.
struct ReadCase {
    const char* name;
    const char* bytes;
    Value expected;
};

// The bytes FF FF FF FF are unsigned here, so they mean 4294967295, which no int32_t can hold; the
// element is expected as a Number. The 1 beside it stays an int.
Value vectorUint() {
    Value a = arr({1});
    a.array()->dense.push_back(Value(4294967295.0));
    return a;
}

// Sits on both sides of the limit: F0 00 00 00 is -268435456, the smallest 29-bit integer, and
// stays an int, while 7F FF FF FF is 2147483647 and becomes a Number.
Value vectorIntBeyond29Bits() {
    Value a = arr({-(1 << 28)});
    a.array()->dense.push_back(Value(2147483647.0));
    return a;
}

// Sealed members have their names in the traits, and their values follow without names. The header
// 13 means one sealed member and no dynamic ones, so no empty name closes the object; 1B adds the
// dynamic part, which does end with 01. An object header of 01 reuses traits 0, so just the values
// follow.
std::vector<ReadCase> readOnlyCases() {
    return {
        {"legacy XML document", "07 09 3C 61 2F 3E", Value::xml("<a/>")},
        {"sealed typed object", "0A 13 07 46 6F 6F 03 78 04 05", obj({{"x", 5}}, "Foo")},
        {"sealed then dynamic members", "0A 1B 07 46 6F 6F 03 78 04 05 03 79 04 06 01",
         obj({{"x", 5}, {"y", 6}}, "Foo")},
        {"sealed traits reference", "09 05 01 0A 13 07 46 6F 6F 03 78 04 05 0A 01 04 07",
         arr({obj({{"x", 5}}, "Foo"), obj({{"x", 7}}, "Foo")})},
        {"vector of int", "0D 05 00 00 00 00 01 FF FF FF FF", arr({1, -1})},
        {"vector of uint", "0E 05 00 00 00 00 01 FF FF FF FF", vectorUint()},
        {"vector int beyond 29 bits reads as a double", "0D 05 00 F0 00 00 00 7F FF FF FF",
         vectorIntBeyond29Bits()},
        {"vector of Number", "0F 03 01 40 04 00 00 00 00 00 00", arr({2.5})},
        {"vector of objects", "10 05 00 03 2A 04 01 06 03 61", arr({1, "a"})},
        {"dictionary keys become text", "11 05 00 06 03 61 04 01 04 02 03", obj({{"a", 1}, {"2", true}})},
        {"key naming a dense slot yields to the element", "09 03 03 30 04 09 01 04 01", arr({1})},
        {"key beyond the dense part stays", "09 03 03 31 04 09 01 04 01",
         [] {
             // With one dense element, index 1 is past the dense part, so the key "1" names
             // nothing there and is kept. The row before has the key "0", which loses to element
             // 0.
             Value a = arr({1});
             a.array()->assoc.set("1", 9);
             return a;
         }()},
        {"date reference", "09 05 01 08 01 00 00 00 00 00 00 00 00 08 02",
         arr({Value::date(0), Value::date(0)})},
        {"byte array reference shares", "09 05 01 0C 03 07 0C 02",
         [] {
             // One byte array in two places, since the second entry, 0C 02, refers to slot 1 and
             // must not become a copy.
             Value b = Value::bytes({7});
             return arr({b, b});
         }()},
        {"negative integer is sign-extended", "04 FF FF FF F0", Value(-16)},
    };
}

TEST(Amf3Bytes, ReaderTakesTheKindsTheWriterNeverMakes) {
    for (const ReadCase& c : readOnlyCases()) {
        SCOPED_TRACE(c.name);
        Amf3Result r = decodeAmf3(hex(c.bytes));
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_TRUE(sameGraph(r.value, c.expected));
        // Sharing alone, as in the byte array row, must not set the flag. No expected value holds
        // itself, so nothing needs releaseGraph.
        EXPECT_FALSE(r.cyclic);
    }
}

// The array takes slot 0 before its elements are read, so 09 00 inside it can already refer to it.
TEST(Amf3Bytes, ArrayHoldingItselfIsReportedCyclic) {
    Amf3Result r = decodeAmf3(hex("09 03 01 09 00"));
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_TRUE(r.value.isArray());
    EXPECT_TRUE(r.cyclic);
    // Compares the storage itself, as equal contents would not prove that the element is the
    // array.
    EXPECT_EQ(r.value.at(0).array(), r.value.array());
    // The array keeps itself alive until its cycle is cut here.
    releaseGraph(r.value);
}

// The inner object is slot 1, and its member "b" refers back to it with 0A 02. The name "a" then
// returns as string reference 00 with a null value, which drops the last outside hold on that
// object.
TEST(Amf3Bytes, OverwrittenSelfHoldingObjectIsFreed) {
    // {a: <object holding itself>, a: null}: the first "a" is gone, and the sanitizer build's leak
    // checker would see its cycle if the reader left it holding itself.
    Amf3Result r = decodeAmf3(hex("0A 0B 01 03 61 0A 01 03 62 0A 02 01 00 01 01"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.value.get("a").isNull());
    EXPECT_EQ(r.value.object()->members.size(), 1u);
}

// The object has been read to its end before 0A 02 refers to it, so this is sharing. A cycle needs
// a reference to something still being read.
TEST(Amf3Bytes, SharedButFinishedObjectIsNotCyclic) {
    Amf3Result r = decodeAmf3(hex("09 05 01 0A 0B 01 01 0A 02"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_FALSE(r.cyclic);
    EXPECT_EQ(r.value.at(0).object(), r.value.at(1).object());
}

TEST(Amf3Bytes, ANameRepeatedInOneObjectReplacesItsValueWhereverItFirstStood) {
    // {a: 1, b: {a: 2}, a: 3} and then a sibling {a: 4}: the outer "a" is met again after the inner
    // object used the same name; the sibling uses it for the first time.
    Amf3Result r = decodeAmf3(hex("09 05 01"                   // array of two
                                  "0A 0B 01 03 61 04 01 03 62" // {a: 1, b:
                                  "0A 01 00 04 02 01"          //   {a: 2}  (same traits)
                                  "00 04 03 01"                // a: 3}
                                  "0A 01 00 04 04 01"));       // {a: 4}
    ASSERT_TRUE(r.ok()) << r.error;
    const Value outer = r.value.at(0);
    ASSERT_EQ(outer.object()->members.size(), 2u);
    // Replacing the value keeps the member's first place: "a" stays ahead of "b" although its last
    // value came after it.
    EXPECT_EQ(outer.object()->members.entries()[0].key, "a");
    EXPECT_EQ(outer.get("a").toInt(), 3);
    EXPECT_EQ(outer.get("b").get("a").toInt(), 2);
    EXPECT_EQ(r.value.at(1).object()->members.size(), 1u);
    EXPECT_EQ(r.value.at(1).get("a").toInt(), 4);
    // The same name written out twice, not by reference, is still one member.
    Amf3Result twice = decodeAmf3(hex("0A 0B 01 03 61 04 01 03 62 04 05 03 61 04 02 01"));
    ASSERT_TRUE(twice.ok()) << twice.error;
    ASSERT_EQ(twice.value.object()->members.size(), 2u);
    EXPECT_EQ(twice.value.get("a").toInt(), 2);
    // Had the second "a" removed the first and been added at the end, "b" would stand at index 0.
    EXPECT_EQ(twice.value.object()->members.entries()[1].key, "b");
    // Re-encoded, the repeated name is gone and the rest is as read.
    Amf3Result again = decodeAmf3(encodeAmf3(r.value).bytes);
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_TRUE(sameGraph(again.value, r.value));
}

} // namespace
} // namespace qv::rt

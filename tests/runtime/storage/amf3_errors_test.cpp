// A save file is outside input: whatever it holds, reading it ends in a value or a message.

#include <gtest/gtest.h>

#include "runtime/storage/amf3.h"
#include "runtime/storage/amf3_test_util.h"

namespace qv::rt {
namespace {

using test::hex;

// Holds the input as bytes, not hex text, so that long inputs can be built by code. The message
// need only occur somewhere in the error, which lets a row leave out the byte position.
struct ErrorCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message; // a part of the expected message
};

// Each level is an array of one element (09 03) with no named part (01), and a null ends the
// innermost. Depth 2 gives 09 03 01 09 03 01 01.
std::vector<uint8_t> nestedArrays(size_t depth) {
    std::vector<uint8_t> b;
    for (size_t i = 0; i < depth; ++i)
        b.insert(b.end(), {0x09, 0x03, 0x01});
    b.push_back(0x01);
    return b;
}

// Declared sizes are compared with the bytes left before anything is read: 0B is a length of 5,
// and two bytes follow. The vector row shows that item width counts, since four ints need 16 bytes
// and fewer remain. Reference rows name an index one or more past what the table holds at that
// point, such as string 1 when just string 0 exists.
std::vector<ErrorCase> errorCases() {
    return {
        {"empty file", {}, "file ends inside a value at byte 0"},
        {"integer cut off", hex("04"), "file ends inside a value at byte 1"},
        {"U29 cut off", hex("04 81 80"), "file ends inside a value at byte 3"},
        {"double cut off", hex("05 40 00 00"), "file ends inside a value"},
        {"object member without value", hex("0A 0B 01 03 61"), "file ends inside a value at byte 5"},
        {"array missing its elements", hex("09 05 01 04 01"), "file ends inside a value"},
        {"string longer than the file", hex("06 0B 61 62"), "a string of 5 exceeds the 2 bytes left"},
        {"absurd array length", hex("09 BF FF FF FF 01"), "an array of 134217727 exceeds the 1 bytes left"},
        {"absurd byte array length", hex("0C BF FF FF FF"), "a byte array of 134217727 exceeds"},
        {"vector longer than the file", hex("0D 09 00 00 00 00 01"), "a vector of 4 exceeds"},
        {"dictionary longer than the file", hex("11 09 00 01 01"), "a dictionary of 4 exceeds"},
        {"sealed member list longer than the file", hex("0A 84 80 80 03 01"),
         "a list of sealed members of 1048576 exceeds"},
        {"string reference into an empty table", hex("06 00"), "bad string reference 0 at byte 2"},
        {"string reference past the table", hex("09 05 01 06 03 61 06 02"), "bad string reference 1"},
        {"object reference into nothing", hex("0A 02"), "bad object reference 1"},
        {"array reference into nothing", hex("09 00"), "bad object reference 0"},
        {"date reference into nothing", hex("08 04"), "bad object reference 2"},
        {"traits reference into nothing", hex("0A 05"), "bad traits reference 1"},
        {"unknown marker", hex("12"), "unknown marker 0x12 at byte 0"},
        {"unknown marker inside an array", hex("09 03 01 FF"), "unknown marker 0xFF at byte 3"},
        {"externalizable object", hex("0A 07 07 46 6F 6F"), "externalizable class 'Foo' cannot be read"},
        {"deep nesting", nestedArrays(300), "values nest deeper than 256 levels"},
        {"bytes after the value", hex("01 01"), "unexpected data after the value (1 bytes) at byte 1"},
    };
}

TEST(Amf3Errors, DamagedInputIsAnErrorWithItsPlace) {
    for (const ErrorCase& c : errorCases()) {
        SCOPED_TRACE(c.name);
        Amf3Result r = decodeAmf3(c.bytes);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
        // An error never comes with a partial value, so callers cannot mistake one for a result.
        EXPECT_TRUE(r.value.isUndefined());
    }
}

TEST(Amf3Errors, FailureAfterACycleFreesWhatWasBuilt) {
    // An object holding itself, then the file ends; the leak checker of the sanitizer build would
    // catch the half-built cycle if it were left behind.
    Amf3Result r = decodeAmf3(hex("0A 0B 01 03 61 0A 00 03 62"));
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("file ends inside a value"), std::string::npos) << r.error;
}

// Four arrays around a null pass with a limit of 4, so the null inside does not count as a level.
// The fifth array is the first to be refused.
TEST(Amf3Errors, DepthLimitIsTheSameForReaderAndWriter) {
    Amf3Limits limits;
    limits.maxDepth = 4;
    EXPECT_TRUE(decodeAmf3(nestedArrays(4), limits).ok());
    EXPECT_FALSE(decodeAmf3(nestedArrays(5), limits).ok());

    // Wraps a null in five arrays; v.at(0) further down is the same chain with four, which must
    // still be written.
    Value v = Value::null();
    for (int i = 0; i < 5; ++i)
        v = test::arr({v});
    Amf3Bytes five = encodeAmf3(v, limits);
    EXPECT_FALSE(five.ok());
    // A failed write gives no bytes, so a truncated encoding cannot be saved by accident.
    EXPECT_TRUE(five.bytes.empty());
    EXPECT_NE(five.error.find("deeper than 4"), std::string::npos) << five.error;
    EXPECT_TRUE(encodeAmf3(v.at(0), limits).ok());
}

TEST(Amf3Errors, BudgetsStopAmplification) {
    // Each one-byte undefined becomes a whole value.
    Amf3Limits few;
    // The header 15 declares ten elements, and the array itself is a value too: eleven in all, one
    // over the limit.
    few.maxValues = 10;
    std::vector<uint8_t> manyUndefined = hex("09 15 01");
    manyUndefined.resize(manyUndefined.size() + 10, 0x00);
    Amf3Result values = decodeAmf3(manyUndefined, few);
    EXPECT_FALSE(values.ok());
    EXPECT_NE(values.error.find("more than 10 values"), std::string::npos) << values.error;

    // A long member name referenced again and again is copied into every object.
    Amf3Limits small;
    // The name is 40 bytes long and goes into four objects, 160 bytes in all. In the file it
    // stands once and is a one-byte reference afterwards, so file size alone would not show the
    // cost.
    small.maxCopiedTextBytes = 100;
    std::string name(40, 'k');
    Value list = Value::newArray();
    for (int i = 0; i < 4; ++i) {
        Value o = Value::newObject();
        o.set(name, 1);
        list.array()->dense.push_back(o);
    }
    std::vector<uint8_t> bytes = encodeAmf3(list).bytes;
    Amf3Result names = decodeAmf3(bytes, small);
    EXPECT_FALSE(names.ok());
    EXPECT_NE(names.error.find("more than 100 bytes of names"), std::string::npos) << names.error;
    // The same bytes pass under the default limits, so the refusal above is due to the budget.
    EXPECT_TRUE(decodeAmf3(bytes).ok());
}

TEST(Amf3Errors, DeclaredCountsAreWeighedBeforeTheirValuesAreBuilt) {
    // Items an enclosing container still owes keep their byte and their value: a later length is
    // refused where it is declared, not once the file has run out.
    Amf3Limits six;
    // In the second row the outer array and its three elements make 4 values; the inner array
    // declares three more, and 7 is over 6. In the first row three bytes remain for a string of 3,
    // but one is owed to the next element. In the third, the second object reuses traits with two
    // sealed members while one byte is left.
    six.maxValues = 6;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        Amf3Limits limits;
        const char* message;
    } cases[] = {
        {"a string that leaves no byte for the next element",
         hex("09 05 01 06 07 61 62 63"),
         {},
         "a string of 3 exceeds the 2 bytes left at byte 5"},
        {"an inner array past the value limit", hex("09 07 01 09 07 01 00 00 00 00 00"), six,
         "more than 6 values at byte 5"},
        {"sealed members by reference past the bytes",
         hex("09 05 01 0A 23 01 03 61 03 62 04 01 04 02 0A 01 01"),
         {},
         "an object's sealed members of 2 exceeds the 1 bytes left at byte 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Amf3Result r = decodeAmf3(c.bytes, c.limits);
        // Also fails if the input is accepted, since an empty error cannot contain the message.
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

// By default bytes after the value are an error. Allowed, they are left unread, and consumed tells
// where they begin: 2, after 04 05.
TEST(Amf3Errors, TrailingBytesCanBeAllowed) {
    Amf3Limits lenient;
    lenient.allowTrailingBytes = true;
    Amf3Result r = decodeAmf3(hex("04 05 FF FF"), lenient);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value.rawInt(), 5);
    EXPECT_EQ(r.consumed, 2u);
}

} // namespace
} // namespace qv::rt

/*
 * Fixes the conversion and comparison rules of Value, and the behaviour of the containers behind
 * it. Most tests walk a table of inputs and expected results covering text to number, number to
 * text, 32-bit wrapping, truth and equality. The later ones check member order, lookup in large
 * records and assignments whose source lies inside the value being changed. The rules depend on
 * each other: numbers written as text must read back unchanged, and text is converted to a number
 * before it is wrapped to an integer.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/value/value.h"

namespace qv::rt {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// NaN is unequal even to itself, so two NaNs have to be accepted explicitly. 0.0 and -0.0 count as
// the same here, so the sign of a zero is not checked.
bool sameNumber(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// One input text and the number it must give, where NaN stands for text that is refused.
struct TextCase {
    const char* text;
    double number;
};

// Saved numbers come back as text from feeds, XML attributes and text fields; one decimal number, trimmed,
// is all the runtime accepts.
TEST(TextToNumber, FollowsTheRuntimeRules) {
    // Blank text is 0, not NaN, but a lone point or sign is refused. Leading zeros stay decimal,
    // so 007 is 7, and hexadecimal is not accepted. Out-of-range numbers still count as numbers:
    // 1e400 gives Infinity and 1e-400 gives 0, while 2.5e-320 survives as a subnormal.
    const TextCase cases[] = {
        {"", 0},
        {"   ", 0},
        {"0", 0},
        {"42", 42},
        {"  42\t\n", 42},
        {"-7", -7},
        {"+7", 7},
        {"007", 7},
        {"3.25", 3.25},
        {".5", 0.5},
        {"5.", 5},
        {"-.5", -0.5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"2.5e+2", 250},
        {"Infinity", INFINITY},
        {"-Infinity", -INFINITY},
        {"abc", kNaN},
        {"12abc", kNaN},
        {"1 2", kNaN},
        {"1,5", kNaN},
        {".", kNaN},
        {"-", kNaN},
        {"+-1", kNaN},
        {"1e", kNaN},
        {"1e+", kNaN},
        {"e5", kNaN},
        {"0x1A", kNaN},
        {"infinity", kNaN},
        {"NaN", kNaN},
        {"1..2", kNaN},
        {"1e400", INFINITY},
        {"-1e400", -INFINITY},
        {"1e-400", 0},
        {"0.00001e-320", 0},
        {"2.5e-320", 2.5e-320},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(sameNumber(textToNumber(c.text), c.number))
            << '"' << c.text << "\" gave " << textToNumber(c.text);
        // The same rules must hold when the text is wrapped in a Value, so each case runs both
        // ways.
        EXPECT_TRUE(sameNumber(Value(c.text).toNumber(), c.number)) << c.text;
    }
}

TEST(TextToNumber, DoesNotDependOnTheLocale) {
    // A front end or library may switch the C locale to one with a decimal comma.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The text is copied because a later setlocale call may overwrite the buffer that the returned
    // pointer refers to.
    std::string saved = old ? old : "C";
    // The second locale is tried only if the first is not installed, and whichever succeeds stays
    // active for the two conversions below.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    double read = textToNumber("0.5");
    std::string written = numberToText(0.5);
    // The locale is restored before the checks, so a failed expectation does not leave a decimal
    // comma in force for other tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(read, 0.5);
    EXPECT_EQ(written, "0.5");
}

TEST(TextToNumber, EveryComparisonWithNaNIsFalse) {
    double n = Value("not a number").toNumber();
    ASSERT_TRUE(std::isnan(n));
    EXPECT_FALSE(n < 1);
    EXPECT_FALSE(n > 1);
    EXPECT_FALSE(n <= 1);
    EXPECT_FALSE(n >= 1);
    EXPECT_FALSE(n == n);
    EXPECT_FALSE(Value(n).looseEquals(Value(n)));
    EXPECT_FALSE(Value(n).strictEquals(Value(n)));
    EXPECT_FALSE(Value("abc").looseEquals(Value(n)));
    // Undefined also converts to NaN, but it does not loosely equal a NaN.
    EXPECT_FALSE(Value().looseEquals(Value(n)));
}

// A value that is not text, with the number it must convert to.
struct OtherKindCase {
    Value value;
    double number;
};

TEST(ToNumber, OfOtherKinds) {
    // The array results agree with reading the array's text as a number: [] is "" and gives 0, [5]
    // is "5" and gives 5, and [1,2] is "1,2" and gives NaN.
    Value arr5 = Value::newArray();
    arr5.array()->dense.push_back(Value(5));
    Value arr2 = Value::newArray();
    arr2.array()->dense = {Value(1), Value(2)};
    const OtherKindCase cases[] = {
        {Value(), kNaN},
        {Value::null(), 0},
        {Value(true), 1},
        {Value(false), 0},
        {Value(3), 3},
        {Value(2.5), 2.5},
        {Value::newArray(), 0},
        {arr5, 5},
        {arr2, kNaN},
        {Value::newObject(), kNaN},
        {Value::date(1000.0), 1000},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(sameNumber(c.value.toNumber(), c.number))
            << kindName(c.value.kind()) << " " << c.value.toString();
}

// A value and its expected signed 32-bit result.
struct IntCase {
    Value value;
    int32_t wrapped;
};

TEST(ToInt, WrapsAroundAt32Bits) {
    // The fraction is cut off toward zero, and the rest is taken modulo 4294967296 into the signed
    // range. So 2147483648 becomes -2147483648, 4294967295 becomes -1 and -2147483649 becomes
    // 2147483647. NaN and the infinities give 0, and text is first read as a number, so
    // "4294967298" ends up as 2.
    const IntCase cases[] = {
        {Value(0.0), 0},
        {Value(3.9), 3},
        {Value(-3.9), -3},
        {Value(2147483647.0), 2147483647},
        {Value(2147483648.0), -2147483647 - 1},
        {Value(4294967295.0), -1},
        {Value(4294967296.0), 0},
        {Value(4294967297.0), 1},
        {Value(-2147483649.0), 2147483647},
        {Value(1e20), static_cast<int32_t>(1661992960)},
        {Value(kNaN), 0},
        {Value(INFINITY), 0},
        {Value(-INFINITY), 0},
        {Value("4294967298"), 2},
        {Value("  12.7 "), 12},
        {Value("x"), 0},
        {Value(), 0},
        {Value::null(), 0},
        {Value(true), 1},
        {Value(-5), -5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toInt(), c.wrapped) << c.value.toString();
    // The unsigned form keeps the same 32 bits, so -1 reads as the largest value.
    EXPECT_EQ(Value(-1).toUint(), 4294967295u);
}

// A pair of values with the expected answers for loose and for strict comparison.
struct EqualityCase {
    Value a, b;
    bool loose, strict;
};

TEST(Equality, IntAndNumberAreOneType) {
    Value arr = Value::newArray();
    Value obj = Value::newObject();
    // Int 1 and Number 1.0 are equal even strictly, since they are one type to the comparison. Two
    // texts are compared as text, so "1" and "1.0" differ although both loosely equal 1. Null
    // loosely equals undefined but not 0, and arrays and objects are equal only to themselves, not
    // to another empty one.
    const EqualityCase cases[] = {
        {Value(1), Value(1.0), true, true},         {Value(0), Value(-0.0), true, true},
        {Value(2), Value(2.5), false, false},       {Value("1"), Value(1), true, false},
        {Value("1.0"), Value(1), true, false},      {Value(""), Value(0), true, false},
        {Value(" 3 "), Value(3.0), true, false},    {Value("a"), Value("a"), true, true},
        {Value("1"), Value("1.0"), false, false},   {Value(true), Value(1), true, false},
        {Value(false), Value(""), true, false},     {Value::null(), Value(), true, false},
        {Value::null(), Value::null(), true, true}, {Value::null(), Value(0), false, false},
        {Value(), Value(""), false, false},         {arr, arr, true, true},
        {arr, Value::newArray(), false, false},     {obj, obj, true, true},
        {obj, Value::newObject(), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.looseEquals(c.b), c.loose) << c.a.toString() << " == " << c.b.toString();
        // Both orders are tried, because the conversion rules depend on the kinds on each side and
        // must not depend on which side they stand.
        EXPECT_EQ(c.b.looseEquals(c.a), c.loose) << c.b.toString() << " == " << c.a.toString();
        EXPECT_EQ(c.a.strictEquals(c.b), c.strict) << c.a.toString() << " === " << c.b.toString();
        EXPECT_EQ(c.b.strictEquals(c.a), c.strict) << c.b.toString() << " === " << c.a.toString();
    }
}

// A number and the exact text expected for it.
struct TextOutCase {
    double number;
    const char* text;
};

TEST(NumberToText, PrintsAsTheRuntimeDoes) {
    // Plain digits are used up to 1e20 and down to 0.000001; 1e21 and 1e-7 switch to an exponent.
    // Negative zero prints as 0, and a whole Number prints without a fraction, unlike in JSON
    // text, where 3.0 keeps its ".0".
    const TextOutCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1, "-1"},
        {0.5, "0.5"},
        {100, "100"},
        {123.456, "123.456"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e22, "1.5e+22"},
        {0.000001, "0.000001"},
        {0.0000015, "0.0000015"},
        {1e-7, "1e-7"},
        {-2.5e-8, "-2.5e-8"},
        {2147483648.0, "2147483648"},
        {kNaN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberToText(c.number), c.text);
        EXPECT_EQ(Value(c.number).toString(), c.text);
    }
    // Text written from a number reads back as the same number.
    for (double d : {0.1, 1.0 / 3.0, 123456.789, 5e-324, 1.7976931348623157e308})
        EXPECT_EQ(textToNumber(numberToText(d)), d) << numberToText(d);
}

TEST(ValueToText, OfEveryKind) {
    Value arr = Value::newArray();
    arr.array()->dense = {Value(1), Value(), Value("x"), Value::null(), Value(2.5)};
    EXPECT_EQ(Value().toString(), "undefined");
    EXPECT_EQ(Value::null().toString(), "null");
    EXPECT_EQ(Value(true).toString(), "true");
    EXPECT_EQ(Value(-12).toString(), "-12");
    // Undefined and null are empty inside an array's text, though they print as words on their
    // own.
    EXPECT_EQ(arr.toString(), "1,,x,,2.5");
    EXPECT_EQ(Value::newObject().toString(), "[object Object]");
}

// A value and whether it counts as true in a condition.
struct BoolCase {
    Value value;
    bool truth;
};

TEST(ToBoolean, FalsyValues) {
    // Truth does not follow the numeric value: " " and "0" both convert to 0 but are true, and so
    // are an empty array and an empty object. Of the texts, only the empty one is false.
    const BoolCase cases[] = {
        {Value(), false},     {Value::null(), false}, {Value(0), false},         {Value(0.0), false},
        {Value(kNaN), false}, {Value(""), false},     {Value(" "), true},        {Value("0"), true},
        {Value(-1), true},    {Value(0.1), true},     {Value::newArray(), true}, {Value::newObject(), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toBoolean(), c.truth) << c.value.toString();
}

TEST(Members, KeepInsertionOrderThroughErase) {
    Members m;
    m.set("b", Value(1));
    m.set("a", Value(2));
    m.set("c", Value(3));
    m.set("a", Value(4)); // overwriting keeps the place
    // Erasing closes the gap: b, a, c becomes a, c, and the new d goes to the end.
    ASSERT_TRUE(m.erase("b"));
    // The second erase finds nothing and says so by returning false, without disturbing the rest.
    EXPECT_FALSE(m.erase("b"));
    m.set("d", Value(5));
    std::string order;
    for (auto& [k, v] : m.entries())
        order += k.str() + "=" + v.toString() + ";";
    EXPECT_EQ(order, "a=4;c=3;d=5;");
    // c moved down one place when b was erased, so the lookup has to find it at its new position.
    EXPECT_EQ(m.get("c").toInt(), 3);
    EXPECT_TRUE(m.get("b").isUndefined());
}

TEST(Members, LargeRecordsFindEveryMemberThroughGrowthEraseAndCopy) {
    // Past a dozen members lookups go through an index; it must follow every change.
    Members m;
    for (int i = 0; i < 40; ++i)
        m.set("k" + std::to_string(i), Value(i));
    m.set("k7", Value(70)); // overwrite keeps the place
    ASSERT_TRUE(m.erase("k3"));
    // Erasing and setting again differs from overwriting: k7 keeps its place, but k3 becomes the
    // last entry, and the count returns to 40.
    m.set("k3", Value(300)); // back at the end
    // Both the original and a record that was copied and then moved are checked, so lookups must
    // work on each record's own entries and not on those of the copy's source.
    Members copy = m;
    Members moved = std::move(copy);
    for (const Members* x : {&m, &moved}) {
        ASSERT_EQ(x->size(), 40u);
        EXPECT_EQ(x->get("k7").toInt(), 70);
        EXPECT_EQ(x->get("k3").toInt(), 300);
        EXPECT_EQ(x->entries().back().key, "k3");
        EXPECT_EQ(x->get("k39").toInt(), 39);
        EXPECT_FALSE(x->has("k40"));
    }
    // Names are shared, not copied: a member set from another's name holds the same text.
    Members other;
    other.set(m.entries()[0].key, Value(1));
    // Comparing the data pointers is what proves the sharing, as a separate copy would hold equal
    // text too.
    EXPECT_EQ(other.entries()[0].key.view().data(), m.entries()[0].key.view().data());
}

TEST(ValueList, AddingAnElementOfItselfWhileGrowingKeepsIt) {
    Value a = Value::newArray(1); // room for exactly one, inside the array itself
    auto& d = a.array()->dense;
    // Long text is used so that it needs storage of its own, and reading an element that was
    // already released is more likely to show.
    d.push_back(Value("first element, longer than any short text"));
    for (int i = 0; i < 20; ++i)
        d.push_back(d[0]); // the source moves while the list grows
    ASSERT_EQ(d.size(), 21u);
    for (const Value& e : d)
        EXPECT_EQ(e.rawString(), "first element, longer than any short text");
    // The braces copy d[3] before the assignment replaces the list, so the source has to survive
    // the removal of the old elements.
    d = {d[3], Value(1)}; // assigning its own elements
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].rawString(), "first element, longer than any short text");
    // Growing from 2 to 4 elements fills both new slots with the given value, so index 3 is true.
    d.resize(4, Value(true));
    EXPECT_TRUE(d[3].rawBool());
    // A value given what its own array alone holds keeps it.
    Value owner = Value::newArray();
    owner.array()->dense.push_back(Value("held only by the array it is in, long enough"));
    // The array is held only by owner, and the source lies inside that array. The assignment
    // therefore has to take the element over before it lets the array go.
    owner = std::move(owner.array()->dense[0]);
    EXPECT_EQ(owner.rawString(), "held only by the array it is in, long enough");
    Value again = Value::newArray();
    again.array()->dense.push_back(Value::newObject());
    again.array()->dense[0].set("k", Value(1));
    // The same hazard with a copy: the inner object must gain its new holder before the outer
    // array, its only other one, is released.
    again = again.array()->dense[0];
    EXPECT_EQ(again.get("k").toInt(), 1);
    // Room is asked for one member and five are set, so the members have to move out of the
    // object's own space and still be found.
    Value obj = Value::newObject(1); // the same for an object's own room
    for (int i = 0; i < 5; ++i)
        obj.set("m" + std::to_string(i), Value(i));
    EXPECT_EQ(obj.get("m4").toInt(), 4);
}

TEST(MemberAccess, ArraysAndObjects) {
    Value arr = Value::newArray();
    arr.array()->dense = {Value("x"), Value("y")};
    EXPECT_EQ(arr.get("1").toString(), "y");
    // The name length answers with the number of elements, next to index texts such as "1".
    EXPECT_EQ(arr.get("length").toInt(), 2);
    EXPECT_TRUE(arr.get("01").isUndefined()); // not an index
    EXPECT_TRUE(arr.get("5").isUndefined());
    // An index past the end reads as undefined through at() as well, rather than failing.
    EXPECT_TRUE(arr.at(7).isUndefined());
    Value obj = Value::newObject();
    obj.set("k", Value(1));
    EXPECT_TRUE(obj.has("k"));
    EXPECT_EQ(obj.get("k").toInt(), 1);
    // Writes to a scalar are ignored, reads answer undefined.
    Value n(3);
    n.set("k", Value(1));
    EXPECT_TRUE(n.get("k").isUndefined());
}

} // namespace
} // namespace qv::rt

#pragma once
// The dynamic value model of the runtime: what a save record, a progress object, a parsed feed or a
// shell field holds. Conversions follow the phone runtime's rules, not C++'s.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv::rt {

class Value;
struct ArrayData;
struct ObjectData;
struct BytesData;

using ArrayRef = std::shared_ptr<ArrayData>;
using ObjectRef = std::shared_ptr<ObjectData>;
using BytesRef = std::shared_ptr<BytesData>;

enum class Kind : uint8_t {
    Undefined,
    Null,
    Boolean,
    Int,    // 32-bit signed integer
    Number, // IEEE double
    String,
    Array,
    Object,
    Date,  // milliseconds since the epoch, kept as a double
    Bytes, // a byte array
    Xml,   // XML text kept verbatim
};

const char* kindName(Kind k);

class Value {
  public:
    Value() = default; // undefined
    static Value undefined() { return Value(); }
    static Value null();
    Value(bool b);
    Value(int i);
    Value(int64_t) = delete; // say which: Value::integer or Value::number
    Value(double d);
    Value(const char* s);
    Value(std::string s);
    Value(std::string_view s);
    Value(ArrayRef a);
    Value(ObjectRef o);
    static Value date(double ms);
    static Value bytes(std::vector<uint8_t> b);
    static Value xml(std::string text);
    static Value newArray();
    static Value newObject();

    Kind kind() const { return kind_; }
    bool isUndefined() const { return kind_ == Kind::Undefined; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNullish() const { return kind_ == Kind::Undefined || kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Boolean; }
    bool isInt() const { return kind_ == Kind::Int; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isNumeric() const { return kind_ == Kind::Int || kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    // Raw access; only valid for the matching kind.
    bool rawBool() const { return b_; }
    int32_t rawInt() const { return i_; }
    double rawNumber() const { return d_; }
    const std::string& rawString() const;
    // What identity compares for an array, object or byte array: its shared payload (null otherwise).
    const void* identity() const {
        return kind_ == Kind::Array || kind_ == Kind::Object || kind_ == Kind::Bytes ? p_.get() : nullptr;
    }
    // The shared payload of an array, object or byte array (null for other kinds).
    ArrayRef array() const {
        return kind_ == Kind::Array ? std::static_pointer_cast<ArrayData>(p_) : nullptr;
    }
    ObjectRef object() const {
        return kind_ == Kind::Object ? std::static_pointer_cast<ObjectData>(p_) : nullptr;
    }
    BytesRef bytesData() const {
        return kind_ == Kind::Bytes ? std::static_pointer_cast<BytesData>(p_) : nullptr;
    }
    double rawDate() const { return d_; }

    // The runtime's conversions.
    double toNumber() const;      // "" -> 0, trimmed decimal text, else NaN; undefined -> NaN; null -> 0
    int32_t toInt() const;        // toNumber, then 32-bit wrap-around (NaN and infinities -> 0)
    uint32_t toUint() const;      // the same, unsigned
    bool toBoolean() const;       // "" , 0, NaN, null, undefined -> false
    std::string toString() const; // numbers as the runtime prints them ("1", "0.5", "NaN", "1e+21")

    // Loose equality: int and Number compare by value; a string and a number compare as numbers;
    // arrays and objects compare by identity; null == undefined.
    bool looseEquals(const Value& o) const;
    // Strict equality: no conversions except that int and Number are one type.
    bool strictEquals(const Value& o) const;

    // Member access for objects and arrays; anything else answers undefined and ignores writes.
    Value get(std::string_view key) const;
    bool has(std::string_view key) const;
    void set(std::string_view key, Value v) const;
    Value at(size_t index) const;

  private:
    // Raw access to the payload without touching its count.
    ArrayData* arr() const { return static_cast<ArrayData*>(p_.get()); }
    ObjectData* obj() const { return static_cast<ObjectData*>(p_.get()); }
    BytesData* bytesPtr() const { return static_cast<BytesData*>(p_.get()); }

    // 32 bytes: the kind, one scalar, and one shared payload (text, array, object or bytes), so that
    // a save record of a few thousand values stays cheap to build and to copy.
    Kind kind_ = Kind::Undefined;
    union {
        bool b_;
        int32_t i_;
        double d_ = 0;
    };
    std::shared_ptr<void> p_;
};

// Ordered string-keyed members: iteration follows insertion order, as the runtime enumerates them.
class Members {
  public:
    bool has(std::string_view key) const;
    Value get(std::string_view key) const; // undefined when absent
    Value* find(std::string_view key);
    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value v);
    bool erase(std::string_view key);
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear();
    const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

    Members() = default;
    Members(const Members& o);
    Members& operator=(const Members& o);
    Members(Members&&) noexcept = default;
    Members& operator=(Members&&) noexcept = default;

  private:
    // Most records are small: they are searched in order, and an index is kept only for large ones.
    static constexpr size_t kIndexFrom = 12;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, size_t, Hash, std::equal_to<>>;
    ptrdiff_t position(std::string_view key) const;
    void rebuildIndex();

    std::vector<std::pair<std::string, Value>> entries_;
    std::unique_ptr<Index> index_;
};

struct ArrayData {
    std::vector<Value> dense;
    Members assoc; // keys that are not indexes 0..n-1
};

struct ObjectData {
    std::string className; // "" for an anonymous object
    Members members;
};

struct BytesData {
    std::vector<uint8_t> bytes;
};

// Text to number by the runtime's rules (also used by Value::toNumber).
double textToNumber(std::string_view s);
// Number to text by the runtime's rules.
std::string numberToText(double d);
// 32-bit wrap-around of a double.
int32_t wrapToInt32(double d);

} // namespace qv::rt

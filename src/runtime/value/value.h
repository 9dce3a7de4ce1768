#pragma once
// The dynamic value model of the runtime: what a save record, a progress object, a parsed feed or a
// shell field holds. Conversions follow the phone runtime's rules, not C++'s.

#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::rt {

class Value;
struct ArrayData;
struct ObjectData;
struct BytesData;

namespace detail {
// The head of every shared payload. The counts are plain integers: values never cross threads.
struct Counted {
    uint32_t refs = 1;
    uint32_t block = 0; // bytes back to the head of the arena block holding it; 0 for its own allocation
};
// Gives back the memory of a payload whose count reached 0, once its contents are gone.
void freePayload(Counted* c);

// A text stored right after its head, shared by every string value and member name that holds it:
// in an allocation of its own, or among the many short texts of one Arena's block.
struct TextData : Counted {
    uint32_t size = 0;
    mutable uint32_t hash = 0; // 0 until asked
    const char* chars() const { return reinterpret_cast<const char*>(this + 1); }
    static TextData* make(std::string_view s);
    static void release(TextData* t) {
        if (t && --t->refs == 0) freePayload(t);
    }
};
// Never 0. `readable` is how many bytes from `chars` may be read (at least n): with a word's worth, a
// short text is read as one word. Eight bytes at a time: member names are short, and a decoder hashes
// every new one.
inline uint32_t textHash(const char* chars, size_t n, size_t readable) {
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    const auto* p = reinterpret_cast<const uint8_t*>(chars);
    uint64_t h = (n + 1) * kMul;
    auto mix = [&](uint64_t w) {
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    };
    auto load = [](const uint8_t* at) {
        uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    if (n >= 8) {
        for (; n > 8; p += 8, n -= 8)
            mix(load(p));
        mix(load(p + n - 8)); // the last word, overlapping the one before
    } else if (std::endian::native == std::endian::little && n && readable >= 8) {
        // The word read runs on into bytes that are not the text's, masked off.
        mix(load(p) & (~uint64_t{0} >> (64 - 8 * n)));
    } else {
        uint64_t w = 0;
        for (size_t i = 0; i < n; ++i)
            w |= uint64_t{p[i]} << (8 * i);
        mix(w);
    }
    auto r = static_cast<uint32_t>((h * kMul) >> 32);
    return r ? r : 1;
}
inline uint32_t textHash(std::string_view s) {
    return textHash(s.data(), s.size(), s.size());
}

// Makes the short texts and the small arrays and objects of one decoded file in a few shared blocks
// instead of one allocation each. A block lives while anything in it does, so what a decode makes
// should live about as long as the rest of it (a save record, a feed), as it does.
class Arena {
  public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() { letGo(); }
    // Null for "". Inline, as a decoder makes one for every new name.
    TextData* text(std::string_view s) {
        if (s.empty()) return nullptr;
        if (sizeof(TextData) + s.size() > itemMax_) [[unlikely]]
            return TextData::make(s);
        uint32_t block = 0;
        auto* t = new (allocate(sizeof(TextData) + s.size(), block)) TextData();
        t->block = block;
        t->size = static_cast<uint32_t>(s.size());
        copySmall(reinterpret_cast<char*>(t + 1), s.data(), s.size());
        return t;
    }
    // Room for a payload of `bytes`, aligned as a Value; `block` is the offset to store in its head
    // (0 when it got an allocation of its own).
    void* allocate(size_t bytes, uint32_t& block) {
        const size_t need = (bytes + kAlign - 1) & ~(kAlign - 1);
        if (need > static_cast<size_t>(end_ - next_)) [[unlikely]]
            return fresh(need, block);
        void* at = next_;
        block = static_cast<uint32_t>(next_ - reinterpret_cast<char*>(head_));
        next_ += need;
        ++head_->refs;
        return at;
    }

  private:
    static constexpr size_t kAlign = 8; // enough for a Value
    // What is larger than this gets an allocation of its own, so that a block is never kept for one item.
    static constexpr size_t kSmallItemMax = 1024;
    // A short name is a word or two: copied as such rather than by a call.
    static void copySmall(char* to, const char* from, size_t n) {
        if (n > 16) {
            std::memcpy(to, from, n);
        } else if (n >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else {
            for (size_t i = 0; i < n; ++i)
                to[i] = from[i];
        }
    }
    void letGo();
    void* fresh(size_t bytes, uint32_t& block);
    size_t itemMax_ = kSmallItemMax; // raised once the file is large
    Counted* head_ = nullptr;        // the block being filled, which the arena holds one count of
    char* next_ = nullptr;
    char* end_ = nullptr;
    size_t blockSize_ = 0;
    size_t made_ = 0; // bytes of the blocks taken so far
};
} // namespace detail

// A member or class name: shared text, so that a thousand objects with the member "score" hold one copy.
class Name {
  public:
    Name() = default;
    // Takes over one count of t.
    static Name adopt(detail::TextData* t) {
        Name n;
        n.t_ = t;
        return n;
    }
    explicit Name(std::string_view s) : t_(detail::TextData::make(s)) {}
    Name(const Name& o) : t_(o.t_) {
        if (t_) ++t_->refs;
    }
    Name(Name&& o) noexcept : t_(o.t_) { o.t_ = nullptr; }
    Name& operator=(const Name& o) {
        Name copy(o);
        std::swap(t_, copy.t_);
        return *this;
    }
    Name& operator=(Name&& o) noexcept {
        std::swap(t_, o.t_);
        return *this;
    }
    Name& operator=(std::string_view s) { return *this = Name(s); }
    ~Name() { detail::TextData::release(t_); }

    std::string_view view() const {
        return t_ ? std::string_view(t_->chars(), t_->size) : std::string_view();
    }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    size_t size() const { return t_ ? t_->size : 0; }
    bool empty() const { return !t_; } // no text is ever made for ""
    uint32_t hash() const {
        if (!t_) return detail::textHash({});
        if (!t_->hash) t_->hash = detail::textHash(view());
        return t_->hash;
    }
    friend bool operator==(const Name& a, const Name& b) { return a.t_ == b.t_ || a.view() == b.view(); }
    // Holds the very text `o` holds (not merely an equal one).
    bool sameText(const Name& o) const { return t_ == o.t_; }
    friend bool operator==(const Name& a, std::string_view b) { return a.view() == b; }

  private:
    friend class Value;
    detail::TextData* t_ = nullptr;
};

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
    Value() : bits_(0) {} // undefined
    static Value undefined() { return Value(); }
    static Value null();
    Value(bool b) : bits_(0) {
        kind_ = Kind::Boolean;
        b_ = b;
    }
    Value(int i) : bits_(0) {
        kind_ = Kind::Int;
        i_ = i;
    }
    Value(int64_t) = delete; // say which: Value::integer or Value::number
    Value(double d) : kind_(Kind::Number), d_(d) {}
    Value(const char* s);
    Value(const std::string& s);
    Value(std::string_view s);
    static Value date(double ms);
    static Value bytes(std::vector<uint8_t> b);
    static Value xml(std::string_view text);
    // A new array with room for `reserve` dense elements, an object with room for `reserve` members,
    // each in one allocation.
    static Value newArray(size_t reserve = 0);
    static Value newObject(size_t reserve = 0);
    // The same in a block of `arena`, for the many containers of one decoded file.
    static Value newArray(size_t reserve, detail::Arena& arena);
    static Value newObject(size_t reserve, detail::Arena& arena);
    // A string value holding a name's text, shared rather than copied.
    static Value text(const Name& n) {
        if (n.t_) ++n.t_->refs;
        return Value(Kind::String, n.t_);
    }

    Value(const Value& o) : kind_(o.kind_), bits_(o.bits_) {
        if (counted()) ++p_->refs;
    }
    Value(Value&& o) noexcept : kind_(o.kind_), bits_(o.bits_) { o.kind_ = Kind::Undefined; }
    Value& operator=(const Value& o) {
        Value copy(o);
        swap(copy);
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        // Taken before the old payload goes, which may be what holds `o`.
        Kind k = o.kind_;
        uint64_t bits = o.bits_;
        o.kind_ = Kind::Undefined;
        if (counted() && --p_->refs == 0) destroy();
        kind_ = k;
        bits_ = bits;
        return *this;
    }
    ~Value() {
        if (counted() && --p_->refs == 0) destroy();
    }
    void swap(Value& o) noexcept {
        std::swap(kind_, o.kind_);
        std::swap(bits_, o.bits_);
    }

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
    // The text of a String or XML value ("" for any other kind).
    std::string_view rawString() const {
        if ((kind_ == Kind::String || kind_ == Kind::Xml) && p_) {
            auto* t = static_cast<const detail::TextData*>(p_);
            return std::string_view(t->chars(), t->size);
        }
        return {};
    }
    // What identity compares for an array, object or byte array: its shared payload (null otherwise).
    const void* identity() const {
        return kind_ == Kind::Array || kind_ == Kind::Object || kind_ == Kind::Bytes ? p_ : nullptr;
    }
    // The shared payload of an array, object or byte array (null for other kinds). It lives as long as
    // some value holds it.
    ArrayData* array() const { return kind_ == Kind::Array ? reinterpret_cast<ArrayData*>(p_) : nullptr; }
    ObjectData* object() const { return kind_ == Kind::Object ? reinterpret_cast<ObjectData*>(p_) : nullptr; }
    BytesData* bytesData() const { return kind_ == Kind::Bytes ? reinterpret_cast<BytesData*>(p_) : nullptr; }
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
    Value(Kind k, detail::Counted* p) : kind_(k), p_(p) {}
    static constexpr unsigned kCountedKinds = 1u << unsigned(Kind::String) | 1u << unsigned(Kind::Array) |
                                              1u << unsigned(Kind::Object) | 1u << unsigned(Kind::Bytes) |
                                              1u << unsigned(Kind::Xml);
    bool counted() const { return (kCountedKinds >> unsigned(kind_) & 1u) && p_; }
    void destroy();
    ArrayData* arr() const { return reinterpret_cast<ArrayData*>(p_); }
    ObjectData* obj() const { return reinterpret_cast<ObjectData*>(p_); }
    BytesData* bytesPtr() const { return reinterpret_cast<BytesData*>(p_); }

    // 16 bytes: the kind and one scalar or one counted payload (text, array, object or bytes), so that a
    // save record of a few thousand values stays cheap to build, to copy and to walk.
    Kind kind_ = Kind::Undefined;
    union {
        bool b_;
        int32_t i_;
        double d_;
        detail::Counted* p_;
        uint64_t bits_; // what a copy or a swap moves, whichever member is in use
    };
};
static_assert(sizeof(Value) == 16);

// The elements of an array: a vector of values whose first buffer may live in the array's own
// allocation (see ArrayData::make).
class ValueList {
  public:
    ValueList() = default;
    ValueList(std::initializer_list<Value> l) { assign(l.begin(), l.end()); }
    ValueList(const ValueList& o) { assign(o.begin(), o.end()); }
    ValueList& operator=(const ValueList& o) {
        if (this != &o) assign(o.begin(), o.end());
        return *this;
    }
    ValueList& operator=(std::initializer_list<Value> l) {
        assign(l.begin(), l.end());
        return *this;
    }
    ValueList(ValueList&&) = delete; // the buffer may be its owner's
    ~ValueList() {
        clear();
        if (owned_) ::operator delete(data_);
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    size_t capacity() const { return cap_; }
    Value& operator[](size_t i) { return data_[i]; }
    const Value& operator[](size_t i) const { return data_[i]; }
    Value* begin() { return data_; }
    Value* end() { return data_ + size_; }
    const Value* begin() const { return data_; }
    const Value* end() const { return data_ + size_; }
    Value& back() { return data_[size_ - 1]; }
    const Value& back() const { return data_[size_ - 1]; }

    template <class... A> Value& emplace_back(A&&... a) {
        if (size_ == cap_) {
            Value v(std::forward<A>(a)...); // may refer to an element about to move
            grow(size_ + 1);
            return *new (data_ + size_++) Value(std::move(v));
        }
        return *new (data_ + size_++) Value(std::forward<A>(a)...);
    }
    void push_back(const Value& v) { emplace_back(v); }
    void push_back(Value&& v) { emplace_back(std::move(v)); }
    void pop_back() { data_[--size_].~Value(); }
    void reserve(size_t n) {
        if (n > cap_) grow(n);
    }
    void resize(size_t n, const Value& fill = Value());
    void assign(size_t n, const Value& fill) {
        Value f(fill); // may be one of the elements
        clear();
        resize(n, f);
    }
    void clear() {
        while (size_)
            pop_back();
    }

  private:
    friend struct ArrayData;
    void assign(const Value* b, const Value* e);
    void grow(size_t atLeast);

    Value* data_ = nullptr;
    uint32_t size_ = 0, cap_ = 0;
    bool owned_ = true; // false while data_ is the buffer inside the owner's allocation
};

struct Member {
    Name key;
    Value value;
};

// Ordered string-keyed members: iteration follows insertion order, as the runtime enumerates them.
class Members {
  public:
    Members() = default;
    Members(const Members& o);
    Members& operator=(const Members& o);
    Members(Members&& o) noexcept;
    Members& operator=(Members&& o) noexcept;
    ~Members();

    bool has(std::string_view key) const { return position(key) >= 0; }
    Value get(std::string_view key) const; // undefined when absent
    Value* find(std::string_view key);
    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value v);
    void set(const Name& key, Value v); // shares the name's text
    // The member whose name holds the very text `key` holds, by a plain scan (null when none).
    Value* findSameText(const Name& key) {
        for (uint32_t i = 0; i < size_; ++i)
            if (data_[i].key.sameText(key)) return &data_[i].value;
        return nullptr;
    }
    // Adds a member its caller knows is not there yet, without looking: how a decoder that tracks the
    // names it has seen fills an object.
    void append(Name key, Value v) {
        if (size_ == cap_ || index_) return appendSlow(std::move(key), std::move(v));
        new (data_ + size_++) Member{std::move(key), std::move(v)};
    }
    // The same, for a value to be written in place afterwards: the new member's value, undefined.
    // It stays where it is until the next member is added.
    Value& appendSlot(const Name& key) {
        if (size_ == cap_ || index_) [[unlikely]] {
            appendSlow(key, Value());
            return data_[size_ - 1].value;
        }
        return (new (data_ + size_++) Member{key, Value()})->value;
    }
    bool erase(std::string_view key);
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear();
    void reserve(size_t n) {
        if (n > cap_) grow(n);
    }
    std::span<const Member> entries() const { return {data_, size_}; }

  private:
    friend struct ObjectData;
    // Most records are small: they are searched in order, and an index is built, once, only for a
    // record that is large and searched.
    static constexpr size_t kIndexFrom = 12;
    ptrdiff_t position(std::string_view key) const;
    ptrdiff_t position(std::string_view key, uint32_t hash) const;
    void buildIndex() const;
    void indexAdd(uint32_t pos, uint32_t hash) const;
    void dropIndex() const;
    void grow(size_t atLeast);
    void appendSlow(Name key, Value v);
    void destroyAll();

    Member* data_ = nullptr;
    uint32_t size_ = 0, cap_ = 0;
    bool owned_ = true;                 // false while data_ is the buffer inside the owner's allocation
    mutable uint32_t indexMask_ = 0;    // slots - 1; no index while index_ is null
    mutable uint32_t* index_ = nullptr; // open addressing: position + 1, 0 for a free slot
};

// An array: the dense part and the keys that are not indexes 0..n-1.
struct ArrayData : detail::Counted {
    ValueList dense;
    Members assoc;

    ArrayData(const ArrayData&) = delete;
    ArrayData& operator=(const ArrayData&) = delete;

  private:
    friend class Value;
    ArrayData() = default;
    ~ArrayData() = default;
    static ArrayData* make(size_t reserve, detail::Arena* arena);
    static void destroy(ArrayData* a);
};

struct ObjectData : detail::Counted {
    Name className; // "" for an anonymous object
    Members members;

    ObjectData(const ObjectData&) = delete;
    ObjectData& operator=(const ObjectData&) = delete;

  private:
    friend class Value;
    ObjectData() = default;
    ~ObjectData() = default;
    static ObjectData* make(size_t reserve, detail::Arena* arena);
    static void destroy(ObjectData* o);
};

struct BytesData : detail::Counted {
    std::vector<uint8_t> bytes;
};

// Text to number by the runtime's rules (also used by Value::toNumber).
double textToNumber(std::string_view s);
// Number to text by the runtime's rules.
std::string numberToText(double d);
// 32-bit wrap-around of a double.
int32_t wrapToInt32(double d);

} // namespace qv::rt

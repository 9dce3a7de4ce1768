/*
 * Implements the runtime's values: their conversions, comparisons and member access, and the
 * memory behind them. Numbers, booleans and dates sit in the Value itself; text, arrays, objects
 * and bytes are payloads it points to. A payload has either its own allocation or a place in an
 * arena block shared with others; its block field tells which, and freePayload acts on it. Arrays
 * and objects can hold their first elements directly behind their head, and move to a separate
 * buffer when they outgrow it. Members adds a hash index once a list is long enough, and drops it
 * whenever positions change.
 */
#include "runtime/value/value.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace qv::rt {

namespace {
const std::string kEmpty;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A fixed ASCII set, so the result does not depend on the locale.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
} // namespace

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return "Boolean";
    case Kind::Int:
        return "int";
    case Kind::Number:
        return "Number";
    case Kind::String:
        return "String";
    case Kind::Array:
        return "Array";
    case Kind::Object:
        return "Object";
    case Kind::Date:
        return "Date";
    case Kind::Bytes:
        return "ByteArray";
    case Kind::Xml:
        return "XML";
    }
    return "?";
}

namespace detail {

// The characters follow the head in the same allocation, with no terminating zero. Empty text is a
// null pointer, which freePayload must not be given, as it reads the payload's head.
TextData* TextData::make(std::string_view s) {
    if (s.empty()) return nullptr;
    void* block = ::operator new(sizeof(TextData) + s.size());
    auto* t = new (block) TextData();
    t->size = static_cast<uint32_t>(s.size());
    std::memcpy(reinterpret_cast<char*>(t + 1), s.data(), s.size());
    return t;
}

namespace {
// Blocks double from the first to the last size: a small record takes little, a large file few blocks.
constexpr size_t kArenaFirstBlock = 4096;
constexpr size_t kArenaLastBlock = 65536;
// A file that has made this much is large (a tool reading many saves, not the game its own): from
// here on its blocks are huge pages, and items of up to kLargeItemMax go in them, because a fault for
// every fresh 4 KB page was a third of reading such a file.
constexpr size_t kLargeFrom = size_t{1} << 20;
constexpr size_t kHugeBlock = size_t{2} << 20;
constexpr size_t kLargeItemMax = 65536;
// Blocks that were let go, kept for the next decode: a file read again and again (a save, a feed)
// then reuses warm memory instead of the allocator handing pages back to the system and faulting them
// in afresh. Many of the last size, a few of each smaller one (what one small record takes), a few
// huge ones.
constexpr size_t kSpareBlocks = 64;
constexpr size_t kSmallSizes = 4; // 4, 8, 16 and 32 KB
constexpr size_t kSpareSmallBlocks = 4;
constexpr size_t kSpareHugeBlocks = 4;
// 4096 << 4 is 65536: the small lists cover 4096 to 32768, and the next doubling is the last size,
// which has its own list.
static_assert(kArenaFirstBlock << kSmallSizes == kArenaLastBlock);

// A stack, so the block handed out next is the one let go most recently. The array has room for
// the largest limit; listFor gives the smaller limit that applies to the other sizes.
struct SpareList {
    void* blocks[kSpareBlocks];
    size_t count = 0;
};

struct SpareBlocks {
    SpareList last;
    SpareList small[kSmallSizes];
    SpareList huge;
    // False once the thread's end has emptied it: a value let go of later (a static one, at the end
    // of the program) frees its block.
    bool open = true;
    // Where blocks of this size are kept, and how many; null for a size that is not kept.
    SpareList* listFor(size_t size, size_t& keep) {
        // Without a list, newBlock allocates directly and freeBlock deletes directly.
        if (!open) return nullptr;
        keep = size == kHugeBlock        ? kSpareHugeBlocks
               : size == kArenaLastBlock ? kSpareBlocks
                                         : kSpareSmallBlocks;
        if (size == kHugeBlock) return &huge;
        if (size == kArenaLastBlock) return &last;
        for (size_t i = 0; i < kSmallSizes; ++i)
            if (size == kArenaFirstBlock << i) return &small[i];
        return nullptr;
    }
    ~SpareBlocks() {
        open = false;
        while (last.count)
            ::operator delete(last.blocks[--last.count]);
        for (SpareList& l : small)
            while (l.count)
                ::operator delete(l.blocks[--l.count]);
        // Huge blocks were allocated with an alignment, so they must be deleted with the same one.
        while (huge.count)
            ::operator delete(huge.blocks[--huge.count], std::align_val_t(kHugeBlock));
    }
};
// One set per thread, so taking and returning blocks needs no lock.
thread_local SpareBlocks spare;

// A block's head keeps its size where a payload keeps its offset.
void* newBlock(size_t size) {
    size_t keep = 0;
    SpareList* list = spare.listFor(size, keep);
    void* mem;
    if (list && list->count) {
        mem = list->blocks[--list->count];
    } else if (size == kHugeBlock) {
        mem = ::operator new(size, std::align_val_t(kHugeBlock));
#ifdef MADV_HUGEPAGE
        // The result is ignored because this is advice: if the system declines, the memory still
        // works with ordinary pages.
        madvise(mem, size, MADV_HUGEPAGE);
#endif
    } else {
        mem = ::operator new(size);
    }
    // A reused block still carries its old head, so a new one is built over it. freeBlock later
    // reads the size from here to find the right list and the matching delete.
    auto* head = new (mem) Counted();
    head->block = static_cast<uint32_t>(size);
    return mem;
}

void freeBlock(Counted* head) {
    size_t keep = 0;
    SpareList* list = spare.listFor(head->block, keep);
    if (list && list->count < keep)
        list->blocks[list->count++] = head;
    else if (head->block == kHugeBlock)
        ::operator delete(head, std::align_val_t(kHugeBlock));
    else
        ::operator delete(head);
}
} // namespace

// Releases memory only; a payload that needs its destructor must have run it before. block is the
// distance from the block's start to the payload. Zero can mean "own allocation" because the
// block's own head occupies offset 0.
void freePayload(Counted* c) {
    if (!c->block) {
        ::operator delete(c);
        return;
    }
    auto* head = reinterpret_cast<Counted*>(reinterpret_cast<char*>(c) - c->block);
    if (--head->refs == 0) freeBlock(head);
}

// Serves the item from an allocation of its own or from a new block that replaces the current one.
void* Arena::fresh(size_t need, uint32_t& block) {
    const bool large = made_ >= kLargeFrom;
    // An item this big leaves the current block in place, so the room left in it stays usable. The
    // zero offset later tells freePayload to delete the item directly.
    if (need > itemMax_) {
        block = 0;
        return ::operator new(need);
    }
    // Let go before the next block is fetched: if no payload is left in the old one, it goes to
    // the spare list and can be reused at once when the sizes match.
    letGo();
    // Sizes run 4096, 8192, 16384, 32768, then 65536 repeatedly. The first four add up to 61440,
    // and sixteen of the last size bring made_ to 1110016, past the 1048576 of kLargeFrom, so the
    // block after those is huge.
    blockSize_ = large        ? kHugeBlock
                 : blockSize_ ? std::min(blockSize_ * 2, kArenaLastBlock)
                              : kArenaFirstBlock;
    made_ += blockSize_;
    if (made_ >= kLargeFrom) itemMax_ = kLargeItemMax;
    char* mem = static_cast<char*>(newBlock(blockSize_));
    head_ = reinterpret_cast<Counted*>(mem);
    static_assert(alignof(Value) <= kAlign);
    // The first payload starts at the head's size rounded up to a multiple of kAlign, which has to
    // be a power of two for the mask to work. With an alignment of 8, a head of 12 bytes would
    // give (12 + 7) & ~7 = 16.
    next_ = mem + ((sizeof(Counted) + kAlign - 1) & ~(kAlign - 1));
    end_ = mem + blockSize_;
    return allocate(need, block);
}

// Gives up the arena's own reference. The block stays alive while payloads in it still count on
// it, and the last of them frees it through freePayload. Clearing the pointers makes a second call
// harmless.
void Arena::letGo() {
    if (head_ && --head_->refs == 0) freeBlock(head_);
    head_ = nullptr;
    next_ = end_ = nullptr;
}

} // namespace detail

Value Value::null() {
    Value v;
    v.kind_ = Kind::Null;
    return v;
}
// A null pointer becomes the empty string, not the null value.
Value::Value(const char* s) : Value(std::string_view(s ? s : "")) {}
Value::Value(const std::string& s) : Value(std::string_view(s)) {}
Value::Value(std::string_view s) : kind_(Kind::String), p_(detail::TextData::make(s)) {}

Value Value::date(double ms) {
    Value v;
    v.kind_ = Kind::Date;
    v.d_ = ms;
    return v;
}
Value Value::bytes(std::vector<uint8_t> b) {
    auto* data = new BytesData();
    data->bytes = std::move(b);
    return Value(Kind::Bytes, data);
}
Value Value::xml(std::string_view text) {
    return Value(Kind::Xml, detail::TextData::make(text));
}
// reserve sets how many elements fit behind the array's head before a separate buffer is needed;
// it does not set the length.
Value Value::newArray(size_t reserve) {
    return Value(Kind::Array, ArrayData::make(reserve, nullptr));
}
Value Value::newObject(size_t reserve) {
    return Value(Kind::Object, ObjectData::make(reserve, nullptr));
}
Value Value::newArray(size_t reserve, detail::Arena& arena) {
    return Value(Kind::Array, ArrayData::make(reserve, &arena));
}
Value Value::newObject(size_t reserve, detail::Arena& arena) {
    return Value(Kind::Object, ObjectData::make(reserve, &arena));
}

void Value::destroy() {
    switch (kind_) {
    case Kind::String:
    case Kind::Xml:
        detail::freePayload(p_);
        break;
    case Kind::Array:
        ArrayData::destroy(arr());
        break;
    case Kind::Object:
        ObjectData::destroy(obj());
        break;
    case Kind::Bytes:
        // bytes() makes this payload with plain new, so it goes by delete and not through
        // freePayload.
        delete bytesPtr();
        break;
    default:
        break;
    }
}

// ---- payloads that keep their first buffer in their own allocation

namespace {
// Memory for a payload and a tail of n items, and the offset its head keeps to the block.
template <class T, class Item> std::pair<void*, uint32_t> allocateWithTail(size_t n, detail::Arena* arena) {
    // The tail starts right behind the payload, so the payload's size must be a multiple of the
    // item's alignment for the items to be aligned.
    static_assert(sizeof(T) % alignof(Item) == 0);
    const size_t bytes = sizeof(T) + n * sizeof(Item);
    uint32_t block = 0;
    void* mem = arena ? arena->allocate(bytes, block) : ::operator new(bytes);
    return {mem, block};
}
} // namespace

ArrayData* ArrayData::make(size_t reserve, detail::Arena* arena) {
    auto [mem, block] = allocateWithTail<ArrayData, Value>(reserve, arena);
    auto* a = new (mem) ArrayData();
    a->block = block;
    if (reserve) {
        a->dense.data_ = reinterpret_cast<Value*>(a + 1);
        a->dense.cap_ = static_cast<uint32_t>(reserve);
        // The buffer is part of the payload's allocation, so the list must not delete it; grow()
        // and the destructors go by this flag.
        a->dense.owned_ = false;
    }
    return a;
}

// The destructor must run first, while the elements behind the head are still in valid memory. A
// plain delete would not do, as the payload may lie inside an arena block.
void ArrayData::destroy(ArrayData* a) {
    a->~ArrayData();
    detail::freePayload(a);
}

ObjectData* ObjectData::make(size_t reserve, detail::Arena* arena) {
    auto [mem, block] = allocateWithTail<ObjectData, Member>(reserve, arena);
    auto* o = new (mem) ObjectData();
    o->block = block;
    if (reserve) {
        o->members.data_ = reinterpret_cast<Member*>(o + 1);
        o->members.cap_ = static_cast<uint32_t>(reserve);
        o->members.owned_ = false;
    }
    return o;
}

void ObjectData::destroy(ObjectData* o) {
    o->~ObjectData();
    detail::freePayload(o);
}

// ---- ValueList

void ValueList::grow(size_t atLeast) {
    // At least doubles, so repeated appends stay cheap: an empty list gets 4 places, then 8, and a
    // request for 20 at capacity 8 gets 20. The widening to size_t keeps the doubling from
    // wrapping at 32 bits.
    size_t cap = std::max<size_t>({atLeast, size_t{cap_} * 2, 4});
    auto* fresh = static_cast<Value*>(::operator new(cap * sizeof(Value)));
    for (uint32_t i = 0; i < size_; ++i) {
        new (fresh + i) Value(std::move(data_[i]));
        data_[i].~Value();
    }
    // A first buffer inside the payload is left alone; its space comes back only when the payload
    // itself is freed.
    if (owned_) ::operator delete(data_);
    data_ = fresh;
    cap_ = static_cast<uint32_t>(cap);
    owned_ = true;
}

void ValueList::assign(const Value* b, const Value* e) {
    // Copied aside first: the source may be this list's own elements.
    std::vector<Value> copy(b, e);
    // Emptied before reserving, so that growing has no old elements to move.
    clear();
    reserve(copy.size());
    for (Value& v : copy)
        new (data_ + size_++) Value(std::move(v));
}

void ValueList::resize(size_t n, const Value& fill) {
    if (n < size_) {
        while (size_ > n)
            pop_back();
        return;
    }
    // fill may be an element of this list, and reserve can move the elements away from under the
    // reference.
    Value f(fill);
    reserve(n);
    while (size_ < n)
        new (data_ + size_++) Value(f);
}

namespace {
// Where the first significant digit of a valid decimal number stands (1 for "5", 0 for "0.5", -400 for
// "1e-401"): decides whether a number past the range of a double is too large or too small.
long decimalExponent(std::string_view s) {
    long lead = 0; // digits of the integer part from the first non-zero one, or minus the fraction's zeros
    bool significant = false;
    size_t k = 0;
    for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k)
        if (significant || s[k] != '0') significant = true, ++lead;
    if (k < s.size() && s[k] == '.')
        for (++k; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k) {
            // Later fraction digits change nothing, but the loop must still run on to reach the
            // exponent.
            if (significant) continue;
            if (s[k] == '0')
                --lead;
            else
                significant = true;
        }
    long exp = 0;
    if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
        // Reading past the 'e' is in range because the caller has already checked that digits
        // follow.
        bool eneg = s[++k] == '-';
        if (s[k] == '+' || s[k] == '-') ++k;
        // Capped so that a long run of exponent digits cannot grow without limit; only the sign of
        // the final sum matters to the caller.
        for (; k < s.size(); ++k)
            exp = std::min(exp * 10 + (s[k] - '0'), 1000000000L);
        if (eneg) exp = -exp;
    }
    // For "1e400" this is 1 + 400 = 401; for "0.001e-400" it is -2 - 400 = -402.
    return lead + exp;
}
} // namespace

// Checks the whole text against the accepted form before converting, because from_chars alone
// would take a leading part ("5px") or words such as "inf". "0x10" is NaN here, as the scan stops
// at the x.
double textToNumber(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b]))
        ++b;
    while (e > b && isSpace(s[e - 1]))
        --e;
    s = s.substr(b, e - b);
    // Empty and all-blank text is 0, not NaN.
    if (s.empty()) return 0.0;
    // One decimal number: optional sign, digits with an optional fraction, optional exponent;
    // "Infinity" with a sign is a number too. Anything else is NaN.
    size_t i = 0;
    bool neg = false;
    // The sign is taken off because from_chars accepts no plus; it is put back at the end, so "-0"
    // gives negative zero.
    if (s[i] == '+' || s[i] == '-') {
        neg = s[i] == '-';
        ++i;
    }
    if (s.substr(i) == "Infinity") return neg ? -INFINITY : INFINITY;
    size_t digits = 0;
    size_t j = i;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9')
        ++j, ++digits;
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j, ++digits;
    }
    // Digits on both sides of the point count together, so "5." and ".5" are numbers and "." is
    // not.
    if (digits == 0) return kNaN;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        size_t ed = 0;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9')
            ++k, ++ed;
        if (ed == 0) return kNaN;
        j = k;
    }
    if (j != s.size()) return kNaN;
    // from_chars reads the same text whatever the C locale's decimal separator is.
    double v = 0;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), v, std::chars_format::general);
    // from_chars leaves v unchanged and reports too large and too small alike, so the exponent
    // decides: "1e400" gives 401 and infinity, "1e-400" gives -399 and zero.
    if (r.ec == std::errc::result_out_of_range) v = decimalExponent(s.substr(i)) > 0 ? INFINITY : 0.0;
    return neg ? -v : v;
}

// Takes the shortest digits that read back as the same double, then places the point by size:
// plain decimal from 1e-6 up to below 1e21, exponent form outside that. Both zeros give "0".
std::string numberToText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d < 0 ? "-Infinity" : "Infinity";
    if (d == 0) return "0";
    std::string out;
    if (d < 0) {
        out = "-";
        d = -d;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string sci(buf, r.ptr);
    // sci is "D[.DDD]e[+-]X": split into the significant digits and the decimal exponent.
    size_t epos = sci.find('e');
    std::string mant = sci.substr(0, epos);
    int exp10 = std::atoi(sci.c_str() + epos + 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    int k = static_cast<int>(digits.size());
    int n = exp10 + 1; // position of the decimal point after the first n digits
    // 1500 has the digits "15" and n = 4, so two zeros follow. 1e20 has n = 21 and is still
    // written out; 1e21 has n = 22 and gets an exponent.
    if (k <= n && n <= 21) {
        out += digits + std::string(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        // 12.5 has the digits "125" and n = 2: "12", the point, "5".
        out += digits.substr(0, static_cast<size_t>(n)) + "." + digits.substr(static_cast<size_t>(n));
    } else if (-6 < n && n <= 0) {
        // 0.00012 has the digits "12" and n = -3, so three zeros come after the point. 1e-7 has n
        // = -6 and falls through to the exponent form.
        out += "0." + std::string(static_cast<size_t>(-n), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += "e";
        out += (n - 1 >= 0) ? "+" : "-";
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

// Drops the fraction and keeps the low 32 bits, read as signed: 4294967301 gives 5 and 3000000000
// gives -1294967296. NaN and the infinities give 0.
int32_t wrapToInt32(double d) {
    if (!std::isfinite(d)) return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its first argument, and converting a negative double to unsigned is
    // undefined, so the remainder is lifted first: -1 becomes 4294967295, which is -1 again as
    // signed.
    if (m < 0) m += 4294967296.0;
    uint32_t u = static_cast<uint32_t>(m);
    return static_cast<int32_t>(u);
}

double Value::toNumber() const {
    switch (kind_) {
    case Kind::Undefined:
        return kNaN;
    case Kind::Null:
        return 0.0;
    case Kind::Boolean:
        return b_ ? 1.0 : 0.0;
    case Kind::Int:
        return i_;
    case Kind::Number:
        return d_;
    case Kind::String:
    case Kind::Xml:
        return textToNumber(rawString());
    case Kind::Date:
        return d_;
    case Kind::Array:
        // The runtime converts through the array's text: [] -> 0, [5] -> 5, else NaN.
        return textToNumber(toString());
    case Kind::Object:
    case Kind::Bytes:
        return kNaN;
    }
    return kNaN;
}

int32_t Value::toInt() const {
    if (kind_ == Kind::Int) return i_;
    return wrapToInt32(toNumber());
}

// Goes through toInt, so negative values wrap: -1 gives 4294967295.
uint32_t Value::toUint() const {
    return static_cast<uint32_t>(toInt());
}

bool Value::toBoolean() const {
    switch (kind_) {
    case Kind::Undefined:
    case Kind::Null:
        return false;
    case Kind::Boolean:
        return b_;
    case Kind::Int:
        return i_ != 0;
    case Kind::Number:
        return !(d_ == 0 || std::isnan(d_));
    case Kind::String:
    case Kind::Xml:
        // Only emptiness counts: the texts "0" and "false" are true.
        return !rawString().empty();
    default:
        return true;
    }
}

std::string Value::toString() const {
    switch (kind_) {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return b_ ? "true" : "false";
    case Kind::Int:
        return std::to_string(i_);
    case Kind::Number:
        return numberToText(d_);
    case Kind::String:
    case Kind::Xml:
        return std::string(rawString());
    case Kind::Date:
        return numberToText(d_);
    case Kind::Array: {
        std::string out;
        for (size_t i = 0; i < arr()->dense.size(); ++i) {
            if (i) out += ",";
            const Value& e = arr()->dense[i];
            // Null and undefined elements leave their place empty: [1, null, 3] gives "1,,3".
            // Nested arrays flatten, as their own text is joined in: [[1, 2], 3] gives "1,2,3".
            if (!e.isNullish()) out += e.toString();
        }
        return out;
    }
    case Kind::Object:
        return "[object Object]";
    case Kind::Bytes:
        return std::string(bytesPtr()->bytes.begin(), bytesPtr()->bytes.end());
    }
    return "";
}

bool Value::strictEquals(const Value& o) const {
    // Tested before the kinds are compared, so an int 1 equals a Number 1.0. NaN equals nothing,
    // itself included.
    if (isNumeric() && o.isNumeric()) return toNumber() == o.toNumber();
    if (kind_ != o.kind_) return false;
    switch (kind_) {
    case Kind::Undefined:
    case Kind::Null:
        return true;
    case Kind::Boolean:
        return b_ == o.b_;
    case Kind::String:
    case Kind::Xml:
        return rawString() == o.rawString();
    case Kind::Date:
        return d_ == o.d_;
    case Kind::Array:
    case Kind::Object:
    case Kind::Bytes:
        // Containers are equal only when they are the same payload; two arrays with equal contents
        // differ.
        return p_ == o.p_;
    default:
        return false;
    }
}

bool Value::looseEquals(const Value& o) const {
    // Null and undefined equal each other and nothing else. This must come before the numeric
    // comparison, where null would convert to 0 and equal it.
    if (isNullish() && o.isNullish()) return true;
    if (isNullish() || o.isNullish()) return false;
    if (kind_ == o.kind_ || (isNumeric() && o.isNumeric())) return strictEquals(o);
    auto scalar = [](const Value& v) {
        return v.isNumeric() || v.isBool() || v.isString() || v.kind_ == Kind::Xml || v.kind_ == Kind::Date;
    };
    if (scalar(*this) && scalar(o)) {
        // Text against text compares characters, so "1" and "1.0" differ, while the text "1.0"
        // against the number 1 compares as numbers and is equal.
        if ((isString() || kind_ == Kind::Xml) && (o.isString() || o.kind_ == Kind::Xml))
            return rawString() == o.rawString();
        return toNumber() == o.toNumber();
    }
    return false;
}

Value Value::get(std::string_view key) const {
    if (kind_ == Kind::Object) return obj()->members.get(key);
    if (kind_ == Kind::Array) {
        if (key == "length") return Value(static_cast<int>(arr()->dense.size()));
        uint32_t idx = 0;
        // A key is an index only when all of it is a decimal number without a leading zero: "7" is
        // one, "07" and "7a" are looked up among the named members. An index past the end gives
        // undefined without looking there.
        auto r = std::from_chars(key.data(), key.data() + key.size(), idx);
        if (r.ec == std::errc() && r.ptr == key.data() + key.size() && !key.empty() &&
            (key.size() == 1 || key[0] != '0'))
            return idx < arr()->dense.size() ? arr()->dense[idx] : Value();
        return arr()->assoc.get(key);
    }
    return Value();
}

bool Value::has(std::string_view key) const {
    if (kind_ == Kind::Object) return obj()->members.has(key);
    if (kind_ == Kind::Array) return arr()->assoc.has(key);
    return false;
}

// The Value itself does not change, only the payload it points to, hence const. Kinds without
// members ignore the call.
void Value::set(std::string_view key, Value v) const {
    if (kind_ == Kind::Object)
        obj()->members.set(key, std::move(v));
    else if (kind_ == Kind::Array)
        arr()->assoc.set(key, std::move(v));
}

Value Value::at(size_t index) const {
    if (kind_ == Kind::Array && index < arr()->dense.size()) return arr()->dense[index];
    return Value();
}

// The index is not copied; the first lookup that needs one builds it.
Members::Members(const Members& o) {
    reserve(o.size_);
    for (const Member& m : o.entries())
        new (data_ + size_++) Member(m);
}

Members& Members::operator=(const Members& o) {
    if (this != &o) {
        // The copy is finished before the old members are touched.
        Members copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Members::Members(Members&& o) noexcept {
    *this = std::move(o);
}

Members& Members::operator=(Members&& o) noexcept {
    if (this == &o) return *this;
    clear();
    // A buffer of its own can simply change hands, leaving the other list empty but usable.
    if (o.owned_) {
        if (owned_) ::operator delete(data_);
        data_ = std::exchange(o.data_, nullptr);
        cap_ = std::exchange(o.cap_, 0);
        size_ = std::exchange(o.size_, 0);
        owned_ = true;
        // The other's index names positions that it no longer has.
        o.dropIndex();
        return *this;
    }
    // The other's members live inside its owner's allocation: they move one by one.
    reserve(o.size_);
    for (Member& m : std::span<Member>(o.data_, o.size_))
        new (data_ + size_++) Member(std::move(m));
    o.clear();
    return *this;
}

Members::~Members() {
    destroyAll();
    dropIndex();
    if (owned_) ::operator delete(data_);
}

void Members::destroyAll() {
    for (uint32_t i = 0; i < size_; ++i)
        data_[i].~Member();
    size_ = 0;
}

// An existing index stays valid here, because it holds positions and not addresses and the order
// does not change.
void Members::grow(size_t atLeast) {
    size_t cap = std::max<size_t>({atLeast, size_t{cap_} * 2, 4});
    auto* fresh = static_cast<Member*>(::operator new(cap * sizeof(Member)));
    for (uint32_t i = 0; i < size_; ++i) {
        new (fresh + i) Member(std::move(data_[i]));
        data_[i].~Member();
    }
    if (owned_) ::operator delete(data_);
    data_ = fresh;
    cap_ = static_cast<uint32_t>(cap);
    owned_ = true;
}

// Const, like the index functions below, because the index is only a lookup aid: a lookup on a
// const list may build or replace it.
void Members::dropIndex() const {
    delete[] index_;
    index_ = nullptr;
    indexMask_ = 0;
}

// Walks from the hash's slot to the first free one, wrapping at the end. Positions are stored plus
// one, since 0 marks a free slot. At least one slot must be free or the loop would not end;
// callers keep the table no more than half full.
void Members::indexAdd(uint32_t pos, uint32_t hash) const {
    for (uint32_t i = hash & indexMask_;; i = (i + 1) & indexMask_)
        if (!index_[i]) {
            index_[i] = pos + 1;
            return;
        }
}

void Members::buildIndex() const {
    dropIndex();
    uint32_t slots = 32;
    // Slots stay a power of two so that the mask works: 20 members need 40, which gives 64 slots
    // and a mask of 63.
    while (slots < size_ * 2)
        slots *= 2;
    index_ = new uint32_t[slots]();
    indexMask_ = slots - 1;
    for (uint32_t i = 0; i < size_; ++i)
        indexAdd(i, data_[i].key.hash());
}

ptrdiff_t Members::position(std::string_view key) const {
    // Short lists are scanned in order, which spares hashing the key.
    if (size_ < kIndexFrom && !index_) {
        for (uint32_t i = 0; i < size_; ++i)
            if (data_[i].key.view() == key) return i;
        return -1;
    }
    return position(key, detail::textHash(key));
}

ptrdiff_t Members::position(std::string_view key, uint32_t hash) const {
    // The same condition holds in the overload called here, so it scans and does not call back.
    if (size_ < kIndexFrom && !index_) return position(key);
    if (!index_) buildIndex();
    for (uint32_t i = hash & indexMask_;; i = (i + 1) & indexMask_) {
        uint32_t p = index_[i];
        // A free slot ends the search. This is sound because entries are not removed from the
        // index one by one; erase drops it whole.
        if (!p) return -1;
        const Member& m = data_[p - 1];
        if (m.key.hash() == hash && m.key.view() == key) return p - 1;
    }
}

// A missing key and a member holding undefined look the same here; find tells them apart.
Value Members::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

// The pointer holds only until the list grows, erases or clears.
Value* Members::find(std::string_view key) {
    ptrdiff_t i = position(key);
    return i < 0 ? nullptr : &data_[i].value;
}

const Value* Members::find(std::string_view key) const {
    ptrdiff_t i = position(key);
    return i < 0 ? nullptr : &data_[i].value;
}

void Members::set(std::string_view key, Value v) {
    // Replacing a value keeps the member's place in the order.
    if (Value* cur = find(key)) {
        *cur = std::move(v);
        return;
    }
    append(Name(key), std::move(v));
}

void Members::set(const Name& key, Value v) {
    // Uses the hash the name already carries, so it is not computed again.
    ptrdiff_t i = position(key.view(), key.hash());
    if (i >= 0) {
        data_[i].value = std::move(v);
        return;
    }
    append(key, std::move(v));
}

// Does not look for a duplicate; the set functions do that before appending. Key and value come by
// value, so growing cannot move them away.
void Members::appendSlow(Name key, Value v) {
    if (size_ == cap_) grow(size_ + 1);
    new (data_ + size_) Member{std::move(key), std::move(v)};
    ++size_;
    if (index_) {
        // Keeps the table at most half full: with 32 slots the 17th member makes 34 > 32 and
        // causes a rebuild, which takes in the new member too.
        if (size_ * 2 > indexMask_ + 1)
            buildIndex();
        else
            indexAdd(size_ - 1, data_[size_ - 1].key.hash());
    }
}

bool Members::erase(std::string_view key) {
    ptrdiff_t pos = position(key);
    if (pos < 0) return false;
    // Later members shift down by one, so the order is kept, at a cost that grows with the number
    // behind the erased one.
    for (uint32_t i = static_cast<uint32_t>(pos); i + 1 < size_; ++i)
        data_[i] = std::move(data_[i + 1]);
    data_[--size_].~Member();
    // The shift changed positions the index had recorded, so a later lookup has to build a new
    // one.
    dropIndex();
    return true;
}

// The buffer and its capacity stay for reuse.
void Members::clear() {
    destroyAll();
    dropIndex();
}

} // namespace qv::rt

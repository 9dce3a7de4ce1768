#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "runtime/storage/amf3.h"
#include "runtime/storage/amf3_format.h"
#include "runtime/storage/value_graph.h"

namespace qv::rt {

namespace {

using namespace amf3;
using detail::Arena;

// Every read checks what is left first; every length is weighed against the bytes that remain
// before anything is allocated, so a damaged or hostile file ends in an error message.
class Decoder {
  public:
    Decoder(std::span<const uint8_t> data, const Amf3Limits& limits)
        : begin_(data.data()), p_(data.data()), end_(data.data() + data.size()), limits_(limits),
          valuesLeft_(limits.maxValues), namesLeft_(limits.maxCopiedTextBytes), maxDepth_(limits.maxDepth) {
        if (!spare_.lent) {
            spare_.lent = borrowed_ = true;
            swapTables();
        }
        // A guess that spares a small file's table most of its regrowth and costs a large one little.
        const size_t names = std::min<size_t>(data.size() / 16, 4096);
        strings_.reserve(names);
        size_t slots = 64;
        while (slots < names * 2)
            slots *= 2;
        nameSlots_.assign(slots, NameSlot());
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // The tables go back emptied, and with their room unless a large file made them large.
    ~Decoder() {
        if (!borrowed_) return;
        emptied(strings_, kKeptRoom);
        emptied(objects_, kKeptRoom);
        emptied(filling_, kKeptRoom);
        emptied(traits_, kKeptRoom);
        emptied(nameSlots_, 2 * kKeptRoom);
        swapTables();
        spare_.lent = false;
    }

    Amf3Result run() {
        Amf3Result r;
        Value v;
        bool ok = readValue(v, 0);
        if (ok && p_ != end_ && !limits_.allowTrailingBytes)
            ok = fail("unexpected data after the value (" + std::to_string(end_ - p_) + " bytes)");
        r.consumed = static_cast<size_t>(p_ - begin_);
        if (ok) {
            if (cyclic_) dropUnreachable(v);
            r.value = std::move(v);
            r.cyclic = cyclic_;
            r.shared = shared_;
        } else {
            r.error = std::move(error_);
            dismantle();
        }
        return r;
    }

  private:
    // Names are string-table places: every object that names a member by the same place shares its text.
    struct Traits {
        size_t className = kNoString;
        std::vector<size_t> sealed;
        bool dynamic = false;
        uint32_t lastCount = 0; // members of the last object of these traits
    };

    size_t remaining() const { return static_cast<size_t>(end_ - p_); }

    [[gnu::cold, gnu::noinline]] bool fail(const std::string& msg) {
        if (error_.empty()) error_ = msg + " at byte " + std::to_string(p_ - begin_);
        return false;
    }

    // The checks below are on the path of every value: their messages are made out of line.
    [[gnu::cold, gnu::noinline]] bool truncated() { return fail("file ends inside a value"); }

    bool u8(uint8_t& b) {
        if (p_ == end_) return truncated();
        b = *p_++;
        return true;
    }

    bool u29(uint32_t& out) {
        // Most are one byte: a marker's length, a reference, a small int.
        if (p_ != end_ && !(*p_ & 0x80)) {
            out = *p_++;
            return true;
        }
        uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            uint8_t b = 0;
            if (!u8(b)) return false;
            if (!(b & 0x80)) {
                out = (v << 7) | b;
                return true;
            }
            v = (v << 7) | (b & 0x7F);
        }
        uint8_t b = 0;
        if (!u8(b)) return false;
        out = (v << 8) | b;
        return true;
    }

    // An AMF3 integer is 29-bit two's complement.
    static int32_t signExtend(uint32_t v) {
        return static_cast<int32_t>(v & 0x10000000 ? v | 0xE0000000 : v);
    }

    bool u32(uint32_t& out) {
        if (remaining() < 4) return truncated();
        out = (uint32_t{p_[0]} << 24) | (uint32_t{p_[1]} << 16) | (uint32_t{p_[2]} << 8) | p_[3];
        p_ += 4;
        return true;
    }

    bool dbl(double& out) {
        if (remaining() < 8) return truncated();
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | p_[i];
        p_ += 8;
        std::memcpy(&out, &bits, sizeof out);
        return true;
    }

    // What is left once the items that enclosing containers declared, and that have yet to come,
    // have each had their byte.
    size_t unowed() const { return owed_ <= remaining() ? remaining() - owed_ : 0; }

    // `count` items of at least `each` bytes must fit in what is left.
    bool fits(uint64_t count, uint64_t each, const char* what) {
        if (count * each <= unowed()) [[likely]]
            return true;
        return tooLong(count, what);
    }
    [[gnu::cold, gnu::noinline]] bool tooLong(uint64_t count, const char* what) {
        return fail(std::string(what) + " of " + std::to_string(count) + " exceeds the " +
                    std::to_string(unowed()) + " bytes left");
    }

    // Counts n more values against the limit: the items a container declares when it declares them
    // (before it reserves room for them), any other value when it is read.
    bool countValues(size_t n) {
        if (n <= valuesLeft_) [[likely]] {
            valuesLeft_ -= n;
            return true;
        }
        return tooMany();
    }
    [[gnu::cold, gnu::noinline]] bool tooMany() {
        return fail("more than " + std::to_string(limits_.maxValues) + " values");
    }

    // A container declares n items to come: each takes a byte and a value, so later declarations
    // are weighed against what remains after them.
    void owe(size_t n) { owed_ += n; }
    void begin() { --owed_; }

    bool copyText(size_t n) {
        if (n <= namesLeft_) [[likely]] {
            namesLeft_ -= n;
            return true;
        }
        return tooManyNames();
    }
    [[gnu::cold, gnu::noinline]] bool tooManyNames() {
        return fail("more than " + std::to_string(limits_.maxCopiedTextBytes) + " bytes of names");
    }

    bool enter(size_t depth) {
        if (depth < maxDepth_) [[likely]]
            return true;
        return tooDeep();
    }
    [[gnu::cold, gnu::noinline]] bool tooDeep() {
        return fail("values nest deeper than " + std::to_string(limits_.maxDepth) + " levels");
    }

    // A string without marker: its place in the string table, or kNoString for the empty string,
    // which is never in the table. Texts are views into the input, which outlives the decoder.
    static constexpr size_t kNoString = SIZE_MAX;
    static constexpr uint32_t kNoEntry = UINT32_MAX;

    [[gnu::cold, gnu::noinline]] bool badReference(const char* what, size_t n) {
        return fail(std::string("bad ") + what + " reference " + std::to_string(n));
    }

    [[gnu::always_inline]] bool tableString(size_t& index) {
        uint32_t h;
        if (!u29(h)) return false;
        uint32_t n = h >> 1;
        if (!(h & 1)) {
            if (n >= strings_.size()) [[unlikely]]
                return badReference("string", n);
            index = n;
            return true;
        }
        if (n == 0) {
            index = kNoString;
            return true;
        }
        return newString(n, index);
    }

    // A string written out: the next entry of the table.
    [[gnu::noinline]] bool newString(uint32_t n, size_t& index) { return addString(n, index); }
    [[gnu::always_inline]] bool addString(uint32_t n, size_t& index) {
        if (!fits(n, 1, "a string")) return false;
        strings_.emplace_back(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        index = strings_.size() - 1;
        return true;
    }

    // A dynamic member's name. It is used as a name at once, so a new one gets its place among the
    // names and its shared text in the same step as its table entry.
    [[gnu::always_inline]] bool memberKey(size_t& index) {
        if (p_ != end_ && *p_ > 1 && !(*p_ & 0x80) && (*p_ & 1)) [[unlikely]]
            return newMemberKey(index);
        return tableString(index);
    }
    [[gnu::noinline]] bool newMemberKey(size_t& index) {
        const uint32_t n = *p_++ >> 1;
        if (!addString(n, index)) return false;
        if (findName(index) == index) giveName(index);
        return true;
    }

    std::string_view textOf(size_t i) const {
        return i == kNoString ? std::string_view() : strings_[i].text();
    }

    // The shared text of a table string, made when it is first used as a name or a value.
    const Name& nameOf(size_t i) {
        if (i == kNoString) return noName_;
        TableString& entry = strings_[i];
        if (entry.name.empty()) makeName(i);
        return entry.name;
    }
    [[gnu::noinline]] void makeName(size_t i) { giveName(i); }
    [[gnu::always_inline]] void giveName(size_t i) {
        strings_[i].name = Name::adopt(arena_.text(strings_[i].text()));
    }

    // A member or class name.
    bool name(std::string_view& out) {
        size_t i;
        if (!tableString(i)) return false;
        out = textOf(i);
        return true;
    }

    // A string value; every reference to it, and every name it is, shares one copy.
    bool stringValue(Value& out) {
        size_t i;
        if (!tableString(i)) return false;
        put(out, i == kNoString ? Value(std::string_view()) : Value::text(nameOf(i)));
        return true;
    }

    size_t enroll(const Value& v, bool filling) {
        objects_.push_back(v);
        filling_.push_back(filling);
        return objects_.size() - 1;
    }

    // h is a U29 whose low bit is clear: the rest indexes the object table.
    bool objectRef(uint32_t h, Value& out) {
        uint32_t n = h >> 1;
        if (n >= objects_.size()) [[unlikely]]
            return badReference("object", n);
        if (filling_[n]) cyclic_ = true;
        put(out, objects_[n]);
        if (out.identity()) shared_ = true;
        return true;
    }

    // Every read writes a value that is still undefined (a fresh slot or local), so it is made in
    // place with nothing to let go of first.
    template <class... A> static void put(Value& out, A&&... a) {
        assert(out.isUndefined());
        new (&out) Value(std::forward<A>(a)...);
    }

    // A value that no container declared: the file's own, an array's named key, a dynamic member.
    bool readValue(Value& out, size_t depth) { return countValues(1) && readItem(out, depth); }

    // A value already counted.
    bool readItem(Value& out, size_t depth) {
        uint8_t m = 0;
        if (!u8(m)) return false;
        switch (m) {
        case kUndefined:
            return true;
        case kNull:
            put(out, Value::null());
            return true;
        case kFalse:
            put(out, Value(false));
            return true;
        case kTrue:
            put(out, Value(true));
            return true;
        case kInteger: {
            uint32_t v;
            if (!u29(v)) return false;
            put(out, Value(signExtend(v)));
            return true;
        }
        case kDouble: {
            double d;
            if (!dbl(d)) return false;
            put(out, Value(d));
            return true;
        }
        case kString:
            return stringValue(out);
        case kXml:
        case kXmlDocument:
            return readXml(out);
        case kDate:
            return readDate(out);
        case kArray:
            return readArray(out, depth);
        case kObject:
            return readObject(out, depth);
        case kByteArray:
            return readBytes(out);
        case kVectorInt:
        case kVectorUint:
        case kVectorDouble:
            return readNumberVector(m, out, depth);
        case kVectorObject:
            return readObjectVector(out, depth);
        case kDictionary:
            return readDictionary(out, depth);
        default: {
            --p_;
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", m);
            return fail(std::string("unknown marker ") + hex);
        }
        }
    }

    // The n elements of a dense part, made in place (the room is reserved, and nothing else adds to
    // the list meanwhile). Runs of numbers and flags, the bulk of a large array, are read in a tight
    // loop over a local cursor; anything else, or anything near the end of the file, takes the
    // general path, one element at a time.
    bool readDense(ValueList& into, uint32_t n, size_t depth) {
        while (n) {
            const uint8_t* p = p_;
            // Past here an element of the fast kinds may not be whole: the general path checks.
            const uint8_t* const safe = end_ - std::min<size_t>(remaining(), 9);
            uint32_t done = 0;
            for (; done < n && p < safe; ++done) {
                const uint8_t m = *p;
                if (m == kFalse || m == kTrue) {
                    into.emplace_back(m == kTrue);
                    ++p;
                } else if (m == kInteger) {
                    uint32_t v = p[1];
                    if (!(v & 0x80)) {
                        p += 2;
                    } else {
                        v = (v & 0x7F) << 7 | (p[2] & 0x7F);
                        if (!(p[2] & 0x80)) {
                            p += 3;
                        } else {
                            v = v << 7 | (p[3] & 0x7F);
                            if (!(p[3] & 0x80)) {
                                p += 4;
                            } else {
                                v = v << 8 | p[4];
                                p += 5;
                            }
                        }
                    }
                    into.emplace_back(signExtend(v));
                } else if (m == kDouble) {
                    uint64_t bits = 0;
                    for (int i = 1; i <= 8; ++i)
                        bits = (bits << 8) | p[i];
                    double d;
                    std::memcpy(&d, &bits, sizeof d);
                    into.emplace_back(d);
                    p += 9;
                } else {
                    break;
                }
            }
            p_ = p;
            owed_ -= done;
            n -= done;
            if (!n) break;
            begin();
            --n;
            if (!readItem(into.emplace_back(), depth)) return false;
        }
        return true;
    }

    // A member's value, made in its slot; flags and small integers, most of a record, skip the
    // general path.
    [[gnu::always_inline]] bool readInto(Value& out, size_t depth) {
        if (p_ != end_) {
            switch (*p_) {
            case kInteger: {
                uint32_t v = 0;
                ++p_;
                if (!u29(v)) return false;
                put(out, signExtend(v));
                return true;
            }
            case kFalse:
            case kTrue:
                put(out, *p_++ == kTrue);
                return true;
            default:
                break;
            }
        }
        return readItem(out, depth);
    }

    bool readXml(Value& out) {
        uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        uint32_t n = h >> 1;
        if (!fits(n, 1, "an XML text")) return false;
        put(out, Value::xml(std::string_view(reinterpret_cast<const char*>(p_), n)));
        p_ += n;
        enroll(out, false);
        return true;
    }

    bool readDate(Value& out) {
        uint32_t h;
        double ms;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        if (!dbl(ms)) return false;
        put(out, Value::date(ms));
        enroll(out, false);
        return true;
    }

    bool readBytes(Value& out) {
        uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        uint32_t n = h >> 1;
        if (!fits(n, 1, "a byte array")) return false;
        put(out, Value::bytes(std::vector<uint8_t>(p_, p_ + n)));
        p_ += n;
        enroll(out, false);
        return true;
    }

    bool readArray(Value& out, size_t depth) {
        memberName_ = kNoString;
        uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        uint32_t n = h >> 1;
        if (!fits(n, 1, "an array") || !enter(depth) || !countValues(n)) return false;
        owe(n);
        put(out, Value::newArray(n, arena_));
        ArrayData* a = out.array();
        size_t slot = enroll(out, true);
        for (;;) {
            size_t key;
            Value v;
            if (!tableString(key)) return false;
            if (key == kNoString) break;
            if (!readValue(v, depth + 1)) return false;
            // The dense element written after it would replace a key that names a dense slot.
            if (isIndexBelow(textOf(key), n)) continue;
            if (!copyText(textOf(key).size())) return false;
            a->assoc.set(nameOf(key), std::move(v));
        }
        if (!readDense(a->dense, n, depth + 1)) return false;
        filling_[slot] = false;
        return true;
    }

    bool readTraits(uint32_t h, size_t& index) {
        if (!(h & kInlineTraits)) {
            index = h >> 2;
            if (index >= traits_.size()) [[unlikely]]
                return badReference("traits", index);
            return true;
        }
        Traits t;
        if (!tableString(t.className)) return false;
        if (h & kExternalizable)
            return fail("externalizable class '" + std::string(textOf(t.className)) + "' cannot be read");
        uint32_t sealedCount = h >> 4;
        if (!fits(sealedCount, 1, "a list of sealed members") || !copyText(textOf(t.className).size()))
            return false;
        t.dynamic = (h & kDynamic) != 0;
        t.sealed.reserve(sealedCount);
        t.lastCount = sealedCount;
        for (uint32_t i = 0; i < sealedCount; ++i) {
            size_t member;
            if (!tableString(member) || !copyText(textOf(member).size())) return false;
            t.sealed.push_back(member);
        }
        traits_.push_back(std::move(t));
        index = traits_.size() - 1;
        return true;
    }

    bool readObject(Value& out, size_t depth) {
        const size_t under = memberName_;
        memberName_ = kNoString;
        uint32_t h;
        if (!u29(h)) return false;
        if (!(h & kInlineObject)) return objectRef(h, out);
        size_t ti = 0;
        if (!readTraits(h, ti) || !enter(depth) || !copyText(textOf(traits_[ti].className).size()))
            return false;
        // Traits given by reference declare their sealed members again in a byte or two.
        size_t sealed = traits_[ti].sealed.size();
        if (!fits(sealed, 1, "an object's sealed members") || !countValues(sealed)) return false;
        owe(sealed);
        // The room it gets: what the last object under the same member name held, else the last of
        // the same traits, so that a file of like records allocates each once.
        put(out,
            Value::newObject(under != kNoString && strings_[under].childCount ? strings_[under].childCount
                                                                              : traits_[ti].lastCount,
                             arena_));
        ObjectData* o = out.object();
        o->className = nameOf(traits_[ti].className);
        size_t slot = enroll(out, true);
        const uint32_t serial = ++objectSerial_;
        // traits_ may grow while members are read, so it is indexed afresh each time.
        // Each value is read straight into its member.
        for (size_t i = 0; i < traits_[ti].sealed.size(); ++i) {
            size_t member = traits_[ti].sealed[i];
            memberName_ = member;
            begin();
            if (member == kNoString) {
                Value dropped;
                if (!readItem(dropped, depth + 1)) return false;
                continue;
            }
            if (!copyText(strings_[member].size) || !readInto(memberSlot(*o, member, serial), depth + 1))
                return false;
        }
        if (traits_[ti].dynamic) {
            for (;;) {
                size_t key;
                if (!memberKey(key)) return false;
                if (key == kNoString) break;
                memberName_ = key;
                if (!copyText(strings_[key].size) || !countValues(1) ||
                    !readInto(memberSlot(*o, key, serial), depth + 1))
                    return false;
            }
        }
        memberName_ = kNoString;
        traits_[ti].lastCount = static_cast<uint32_t>(o->members.size());
        if (under != kNoString) strings_[under].childCount = traits_[ti].lastCount;
        filling_[slot] = false;
        return true;
    }

    // A name is among an object's members only if that object, or one read inside it (whose serials
    // are higher), used the name last; any other member is appended without a search.
    // A file may hold the same text twice in its string table; as a member name, each stands for the
    // first, so that a name is one place whichever way it was written.
    [[gnu::noinline]] size_t canonicalName(size_t key) { return findName(key); }
    [[gnu::always_inline]] size_t findName(size_t key) {
        TableString& e = strings_[key];
        if ((nameCount_ + 1) * 2 > nameSlots_.size()) growNames();
        // Hashed where the text lies in the file, which may be read a word past a short one.
        const uint32_t h = detail::textHash(
            e.chars, e.size, static_cast<size_t>(end_ - reinterpret_cast<const uint8_t*>(e.chars)));
        const size_t mask = nameSlots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            NameSlot& slot = nameSlots_[i];
            if (slot.entry == 0) {
                slot = {h, static_cast<uint32_t>(key + 1)};
                ++nameCount_;
                return e.canonical = static_cast<uint32_t>(key);
            }
            if (slot.hash == h && strings_[slot.entry - 1].text() == e.text())
                return e.canonical = slot.entry - 1;
        }
    }

    void growNames() {
        std::vector<NameSlot> old(std::max<size_t>(64, nameSlots_.size() * 2));
        old.swap(nameSlots_);
        const size_t mask = nameSlots_.size() - 1;
        for (const NameSlot& s : old) {
            if (!s.entry) continue;
            size_t i = s.hash & mask;
            while (nameSlots_[i].entry)
                i = (i + 1) & mask;
            nameSlots_[i] = s;
        }
    }

    // Where the value of the member so named goes: a new member at the end, or the one already there
    // (emptied), as assigning it again would.
    [[gnu::always_inline]] Value& memberSlot(ObjectData& o, size_t written, uint32_t serial) {
        size_t key = strings_[written].canonical;
        if (key == kNoEntry) [[unlikely]]
            key = canonicalName(written);
        TableString& entry = strings_[key];
        const bool maybeThere = entry.lastObject >= serial;
        entry.lastObject = serial;
        if (entry.name.empty()) [[unlikely]]
            makeName(key);
        if (maybeThere) [[unlikely]]
            return repeatedSlot(o, entry.name);
        return o.members.appendSlot(entry.name);
    }

    // Every member of an object read here holds its table string's own text, so a repeat is found by
    // that text's address, without the index a search by content would build.
    [[gnu::noinline]] Value& repeatedSlot(ObjectData& o, const Name& name) {
        if (Value* there = o.members.findSameText(name)) {
            *there = Value();
            return *there;
        }
        return o.members.appendSlot(name);
    }

    bool readNumberVector(uint8_t kind, Value& out, size_t depth) {
        uint32_t h;
        uint8_t fixed;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        uint32_t n = h >> 1;
        if (!u8(fixed)) return false;
        if (!fits(n, kind == kVectorDouble ? 8 : 4, "a vector") || !enter(depth) || !countValues(n))
            return false;
        put(out, Value::newArray(n, arena_));
        ArrayData* a = out.array();
        for (uint32_t i = 0; i < n; ++i) {
            if (kind == kVectorDouble) {
                double d = 0;
                dbl(d); // fits() has checked the bytes
                a->dense.emplace_back(d);
                continue;
            }
            uint32_t u = 0;
            u32(u);
            // Elsewhere in a file an int beyond 29 bits is a double; keeping to that here means a value
            // read back is always what writing it again would give.
            int64_t n64 = kind == kVectorInt ? int64_t{static_cast<int32_t>(u)} : int64_t{u};
            if (n64 >= kIntMin && n64 <= kIntMax)
                a->dense.emplace_back(static_cast<int32_t>(n64));
            else
                a->dense.emplace_back(static_cast<double>(n64));
        }
        enroll(out, false);
        return true;
    }

    bool readObjectVector(Value& out, size_t depth) {
        memberName_ = kNoString;
        uint32_t h;
        uint8_t fixed;
        std::string_view typeName;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        uint32_t n = h >> 1;
        if (!u8(fixed) || !name(typeName)) return false;
        if (!fits(n, 1, "a vector") || !enter(depth) || !countValues(n)) return false;
        owe(n);
        put(out, Value::newArray(n, arena_));
        ArrayData* a = out.array();
        size_t slot = enroll(out, true);
        if (!readDense(a->dense, n, depth + 1)) return false;
        filling_[slot] = false;
        return true;
    }

    static std::string keyText(const Value& k) {
        switch (k.kind()) {
        case Kind::Array:
            return "[object Array]";
        case Kind::Bytes:
            return "[object ByteArray]";
        case Kind::Object:
            return "[object " + (k.object()->className.empty() ? "Object" : k.object()->className.str()) +
                   "]";
        default:
            return k.toString();
        }
    }

    bool readDictionary(Value& out, size_t depth) {
        memberName_ = kNoString;
        uint32_t h;
        uint8_t weakKeys;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        uint32_t n = h >> 1;
        if (!u8(weakKeys)) return false;
        if (!fits(n, 2, "a dictionary") || !enter(depth) || !countValues(size_t{2} * n)) return false;
        owe(size_t{2} * n);
        put(out, Value::newObject(0, arena_));
        ObjectData* o = out.object();
        size_t slot = enroll(out, true);
        for (uint32_t i = 0; i < n; ++i) {
            Value k, v;
            begin();
            if (!readItem(k, depth + 1)) return false;
            begin();
            if (!readItem(v, depth + 1)) return false;
            std::string key = keyText(k);
            if (!copyText(key.size())) return false;
            if (!key.empty()) o->members.set(key, std::move(v));
        }
        filling_[slot] = false;
        return true;
    }

    static void empty(const Value& v) {
        if (v.isArray()) {
            v.array()->dense.clear();
            v.array()->assoc.clear();
        } else if (v.isObject()) {
            v.object()->members.clear();
        }
    }

    // A failed read may leave containers that hold each other; emptying them lets them go.
    void dismantle() {
        for (const Value& v : objects_)
            empty(v);
        objects_.clear();
    }

    // A container read but then dropped (its key overwritten, shadowed by a dense slot, or used as
    // a dictionary key) may still hold itself; nobody can reach it, so it is emptied to be freed.
    void dropUnreachable(const Value& root) {
        std::unordered_set<const void*> reachable;
        for (const Value& c : containersOf(root))
            reachable.insert(c.identity());
        for (const Value& v : objects_) {
            const void* id = v.isArray() || v.isObject() ? v.identity() : nullptr;
            if (id && !reachable.count(id)) empty(v);
        }
    }

    const uint8_t* begin_;
    const uint8_t* p_;
    const uint8_t* end_;
    const Amf3Limits& limits_;
    std::string error_;
    // 32 bytes: a file holds thousands.
    struct TableString {
        TableString(const char* c, uint32_t n) : chars(c), size(n) {}
        const char* chars;
        uint32_t size;
        uint32_t lastObject = 0;       // the serial of the last object that used it as a member name
        Name name;                     // empty until the string is used as a name or a value
        uint32_t childCount = 0;       // members of the last object read as the value of a member so named
        uint32_t canonical = kNoEntry; // as a member name: the first entry of the same text
        std::string_view text() const { return {chars, size}; }
    };
    Arena arena_; // before strings_ and objects_, so that it is there while they go
    const Name noName_;
    std::vector<TableString> strings_;
    // The texts used as member names, by their first string-table entry.
    struct NameSlot {
        uint32_t hash = 0;
        uint32_t entry = 0; // the entry's index + 1; 0 for a free slot
    };
    std::vector<NameSlot> nameSlots_;
    size_t nameCount_ = 0;
    std::vector<Value> objects_;
    std::vector<uint8_t> filling_;
    std::vector<Traits> traits_;

    // The tables of the last decode on this thread, kept for the next: a save is read again and again,
    // and allocating them afresh was a good part of reading a small one.
    static constexpr size_t kKeptRoom = 4096;
    struct Tables {
        std::vector<TableString> strings;
        std::vector<NameSlot> nameSlots;
        std::vector<Value> objects;
        std::vector<uint8_t> filling;
        std::vector<Traits> traits;
        bool lent = false; // to a decoder now running
    };
    static thread_local Tables spare_;
    bool borrowed_ = false;
    template <class Table> static void emptied(Table& t, size_t room) {
        t.clear();
        if (t.capacity() > room) Table().swap(t);
    }
    void swapTables() {
        strings_.swap(spare_.strings);
        nameSlots_.swap(spare_.nameSlots);
        objects_.swap(spare_.objects);
        filling_.swap(spare_.filling);
        traits_.swap(spare_.traits);
    }

    // What the limits leave, kept here as they are weighed at every value.
    size_t valuesLeft_;
    size_t namesLeft_;
    const size_t maxDepth_;
    uint32_t objectSerial_ = 0;
    size_t memberName_ = kNoString; // the member whose value is being read, for the room an object gets
    size_t owed_ = 0;               // items declared by the containers being read, not yet begun
    bool cyclic_ = false;
    bool shared_ = false;
};

thread_local Decoder::Tables Decoder::spare_;

} // namespace

Amf3Result decodeAmf3(std::span<const uint8_t> data, const Amf3Limits& limits) {
    return Decoder(data, limits).run();
}

} // namespace qv::rt

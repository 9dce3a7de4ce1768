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

// Every read checks what is left first; every length is weighed against the bytes that remain
// before anything is allocated, so a damaged or hostile file ends in an error message.
class Decoder {
  public:
    Decoder(std::span<const uint8_t> data, const Amf3Limits& limits)
        : begin_(data.data()), p_(data.data()), end_(data.data() + data.size()), limits_(limits) {}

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
        } else {
            r.error = std::move(error_);
            dismantle();
        }
        return r;
    }

  private:
    struct Traits {
        std::string className;
        std::vector<std::string> sealed;
        bool dynamic = false;
    };

    size_t remaining() const { return static_cast<size_t>(end_ - p_); }

    bool fail(const std::string& msg) {
        if (error_.empty()) error_ = msg + " at byte " + std::to_string(p_ - begin_);
        return false;
    }

    bool truncated() { return fail("file ends inside a value"); }

    bool u8(uint8_t& b) {
        if (p_ == end_) return truncated();
        b = *p_++;
        return true;
    }

    bool u29(uint32_t& out) {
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
        if (count * each <= unowed()) return true;
        return fail(std::string(what) + " of " + std::to_string(count) + " exceeds the " +
                    std::to_string(unowed()) + " bytes left");
    }

    // n more values fit under the limit beside the ones already declared.
    bool underLimit(size_t n) const {
        size_t left = limits_.maxValues - values_;
        return n <= left && owed_ <= left - n;
    }

    bool countValues(size_t n) {
        if (underLimit(n)) {
            values_ += n;
            return true;
        }
        return fail("more than " + std::to_string(limits_.maxValues) + " values");
    }

    // Room for n more values, checked before a container reserves space for them; each is counted
    // when it is read.
    bool roomFor(size_t n) {
        if (underLimit(n)) return true;
        return fail("more than " + std::to_string(limits_.maxValues) + " values");
    }

    // A container declares n items to come: each takes a byte and a value, so later declarations
    // are weighed against what remains after them.
    void owe(size_t n) { owed_ += n; }
    void begin() { --owed_; }

    bool copyText(size_t n) {
        if (n <= limits_.maxCopiedTextBytes - copied_) {
            copied_ += n;
            return true;
        }
        return fail("more than " + std::to_string(limits_.maxCopiedTextBytes) + " bytes of names");
    }

    bool enter(size_t depth) {
        if (depth < limits_.maxDepth) return true;
        return fail("values nest deeper than " + std::to_string(limits_.maxDepth) + " levels");
    }

    // A string without marker: its place in the string table, or kNoString for the empty string,
    // which is never in the table. Texts are views into the input, which outlives the decoder.
    static constexpr size_t kNoString = SIZE_MAX;

    bool tableString(size_t& index) {
        uint32_t h;
        if (!u29(h)) return false;
        uint32_t n = h >> 1;
        if (!(h & 1)) {
            if (n >= strings_.size()) return fail("bad string reference " + std::to_string(n));
            index = n;
            return true;
        }
        if (n == 0) {
            index = kNoString;
            return true;
        }
        if (!fits(n, 1, "a string")) return false;
        strings_.push_back({std::string_view(reinterpret_cast<const char*>(p_), n), Value()});
        p_ += n;
        index = strings_.size() - 1;
        return true;
    }

    // A member or class name.
    bool name(std::string_view& out) {
        size_t i;
        if (!tableString(i)) return false;
        out = i == kNoString ? std::string_view() : strings_[i].text;
        return true;
    }

    // A string value; every reference to it shares one copy, made when it is first used as a value.
    bool stringValue(Value& out) {
        size_t i;
        if (!tableString(i)) return false;
        if (i == kNoString) {
            out = emptyString();
            return true;
        }
        TableString& entry = strings_[i];
        if (entry.value.isUndefined()) entry.value = Value(entry.text);
        out = entry.value;
        return true;
    }

    static const Value& emptyString() {
        static const Value empty{std::string()};
        return empty;
    }

    size_t enroll(Value v, bool filling) {
        objects_.push_back(std::move(v));
        filling_.push_back(filling);
        return objects_.size() - 1;
    }

    // h is a U29 whose low bit is clear: the rest indexes the object table.
    bool objectRef(uint32_t h, Value& out) {
        uint32_t n = h >> 1;
        if (n >= objects_.size()) return fail("bad object reference " + std::to_string(n));
        if (filling_[n]) cyclic_ = true;
        out = objects_[n];
        return true;
    }

    bool readValue(Value& out, size_t depth) {
        uint8_t m = 0;
        if (!countValues(1) || !u8(m)) return false;
        switch (m) {
        case kUndefined:
            out = Value();
            return true;
        case kNull:
            out = Value::null();
            return true;
        case kFalse:
            out = Value(false);
            return true;
        case kTrue:
            out = Value(true);
            return true;
        case kInteger: {
            uint32_t v;
            if (!u29(v)) return false;
            out = Value(signExtend(v));
            return true;
        }
        case kDouble: {
            double d;
            if (!dbl(d)) return false;
            out = Value(d);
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

    // One element of a dense part, made in place. Numbers and flags, the bulk of a large array, skip
    // the general path; the space is reserved and nothing else adds to this array meanwhile.
    bool readElement(std::vector<Value>& into, size_t depth) {
        if (p_ != end_) {
            switch (*p_) {
            case kInteger: {
                uint32_t v = 0;
                if (!countValues(1)) return false;
                ++p_;
                if (!u29(v)) return false;
                into.emplace_back(signExtend(v));
                return true;
            }
            case kDouble: {
                double d = 0;
                if (!countValues(1)) return false;
                ++p_;
                if (!dbl(d)) return false;
                into.emplace_back(d);
                return true;
            }
            case kFalse:
            case kTrue:
                if (!countValues(1)) return false;
                into.emplace_back(*p_++ == kTrue);
                return true;
            default:
                break;
            }
        }
        return readValue(into.emplace_back(), depth);
    }

    bool readXml(Value& out) {
        uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        uint32_t n = h >> 1;
        if (!fits(n, 1, "an XML text")) return false;
        out = Value::xml(std::string(reinterpret_cast<const char*>(p_), n));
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
        out = Value::date(ms);
        enroll(out, false);
        return true;
    }

    bool readBytes(Value& out) {
        uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        uint32_t n = h >> 1;
        if (!fits(n, 1, "a byte array")) return false;
        out = Value::bytes(std::vector<uint8_t>(p_, p_ + n));
        p_ += n;
        enroll(out, false);
        return true;
    }

    bool readArray(Value& out, size_t depth) {
        uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        uint32_t n = h >> 1;
        if (!fits(n, 1, "an array") || !enter(depth) || !roomFor(n)) return false;
        owe(n);
        auto a = std::make_shared<ArrayData>();
        out = Value(a);
        size_t slot = enroll(out, true);
        for (;;) {
            std::string_view key;
            Value v;
            if (!name(key)) return false;
            if (key.empty()) break;
            if (!readValue(v, depth + 1)) return false;
            // The dense element written after it would replace a key that names a dense slot.
            if (isIndexBelow(key, n)) continue;
            if (!copyText(key.size())) return false;
            a->assoc.set(key, std::move(v));
        }
        a->dense.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            begin();
            if (!readElement(a->dense, depth + 1)) return false;
        }
        filling_[slot] = false;
        return true;
    }

    bool readTraits(uint32_t h, size_t& index) {
        if (!(h & kInlineTraits)) {
            index = h >> 2;
            if (index >= traits_.size()) return fail("bad traits reference " + std::to_string(index));
            return true;
        }
        std::string_view className;
        if (!name(className)) return false;
        if (h & kExternalizable)
            return fail("externalizable class '" + std::string(className) + "' cannot be read");
        uint32_t sealedCount = h >> 4;
        if (!fits(sealedCount, 1, "a list of sealed members") || !copyText(className.size())) return false;
        Traits t;
        t.className = className;
        t.dynamic = (h & kDynamic) != 0;
        t.sealed.reserve(sealedCount);
        for (uint32_t i = 0; i < sealedCount; ++i) {
            std::string_view member;
            if (!name(member) || !copyText(member.size())) return false;
            t.sealed.emplace_back(member);
        }
        traits_.push_back(std::move(t));
        index = traits_.size() - 1;
        return true;
    }

    bool readObject(Value& out, size_t depth) {
        uint32_t h;
        if (!u29(h)) return false;
        if (!(h & kInlineObject)) return objectRef(h, out);
        size_t ti = 0;
        if (!readTraits(h, ti) || !enter(depth) || !copyText(traits_[ti].className.size())) return false;
        // Traits given by reference declare their sealed members again in a byte or two.
        size_t sealed = traits_[ti].sealed.size();
        if (!fits(sealed, 1, "an object's sealed members") || !roomFor(sealed)) return false;
        owe(sealed);
        auto o = std::make_shared<ObjectData>();
        o->className = traits_[ti].className;
        out = Value(o);
        size_t slot = enroll(out, true);
        // traits_ may grow while members are read, so it is indexed afresh each time.
        for (size_t i = 0; i < traits_[ti].sealed.size(); ++i) {
            Value v;
            begin();
            if (!readValue(v, depth + 1)) return false;
            const std::string& member = traits_[ti].sealed[i];
            if (member.empty()) continue;
            if (!copyText(member.size())) return false;
            o->members.set(member, std::move(v));
        }
        if (traits_[ti].dynamic) {
            for (;;) {
                std::string_view key;
                Value v;
                if (!name(key)) return false;
                if (key.empty()) break;
                if (!readValue(v, depth + 1) || !copyText(key.size())) return false;
                o->members.set(key, std::move(v));
            }
        }
        filling_[slot] = false;
        return true;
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
        auto a = std::make_shared<ArrayData>();
        a->dense.reserve(n);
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
        out = Value(a);
        enroll(out, false);
        return true;
    }

    bool readObjectVector(Value& out, size_t depth) {
        uint32_t h;
        uint8_t fixed;
        std::string_view typeName;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        uint32_t n = h >> 1;
        if (!u8(fixed) || !name(typeName)) return false;
        if (!fits(n, 1, "a vector") || !enter(depth) || !roomFor(n)) return false;
        owe(n);
        auto a = std::make_shared<ArrayData>();
        out = Value(a);
        size_t slot = enroll(out, true);
        a->dense.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            begin();
            if (!readElement(a->dense, depth + 1)) return false;
        }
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
            return "[object " + (k.object()->className.empty() ? "Object" : k.object()->className) + "]";
        default:
            return k.toString();
        }
    }

    bool readDictionary(Value& out, size_t depth) {
        uint32_t h;
        uint8_t weakKeys;
        if (!u29(h)) return false;
        if (!(h & 1)) return objectRef(h, out);
        uint32_t n = h >> 1;
        if (!u8(weakKeys)) return false;
        if (!fits(n, 2, "a dictionary") || !enter(depth) || !roomFor(size_t{2} * n)) return false;
        owe(size_t{2} * n);
        auto o = std::make_shared<ObjectData>();
        out = Value(o);
        size_t slot = enroll(out, true);
        for (uint32_t i = 0; i < n; ++i) {
            Value k, v;
            begin();
            if (!readValue(k, depth + 1)) return false;
            begin();
            if (!readValue(v, depth + 1)) return false;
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
            reachable.insert(c.isArray() ? static_cast<const void*>(c.array().get()) : c.object().get());
        for (const Value& v : objects_) {
            const void* id = v.isArray()    ? static_cast<const void*>(v.array().get())
                             : v.isObject() ? static_cast<const void*>(v.object().get())
                                            : nullptr;
            if (id && !reachable.count(id)) empty(v);
        }
    }

    const uint8_t* begin_;
    const uint8_t* p_;
    const uint8_t* end_;
    const Amf3Limits& limits_;
    std::string error_;
    struct TableString {
        std::string_view text;
        Value value; // undefined until the string is used as a value
    };
    std::vector<TableString> strings_;
    std::vector<Value> objects_;
    std::vector<bool> filling_;
    std::vector<Traits> traits_;
    size_t values_ = 0;
    size_t copied_ = 0;
    size_t owed_ = 0; // items declared by the containers being read, not yet begun
    bool cyclic_ = false;
};

} // namespace

Amf3Result decodeAmf3(std::span<const uint8_t> data, const Amf3Limits& limits) {
    return Decoder(data, limits).run();
}

} // namespace qv::rt

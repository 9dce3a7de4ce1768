#include <cstring>
#include <string_view>

#include "runtime/storage/amf3.h"
#include "runtime/storage/amf3_format.h"
#include "runtime/storage/flat_index.h"

namespace qv::rt {

namespace {

using namespace amf3;

class Encoder {
  public:
    explicit Encoder(const Amf3Limits& limits) : limits_(limits) { out_.reserve(4096); }

    Amf3Bytes run(const Value& v) {
        writeValue(v, 0);
        Amf3Bytes r;
        if (error_.empty())
            r.bytes = std::move(out_);
        else
            r.error = std::move(error_);
        return r;
    }

  private:
    void fail(std::string msg) {
        if (error_.empty()) error_ = std::move(msg);
    }

    void u8(uint8_t b) { out_.push_back(b); }

    void u29(uint32_t v) {
        if (v < 0x80) {
            u8(static_cast<uint8_t>(v));
        } else if (v < 0x4000) {
            u8(static_cast<uint8_t>((v >> 7) | 0x80));
            u8(static_cast<uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            u8(static_cast<uint8_t>((v >> 14) | 0x80));
            u8(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
            u8(static_cast<uint8_t>(v & 0x7F));
        } else {
            u8(static_cast<uint8_t>((v >> 22) | 0x80));
            u8(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
            u8(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
            u8(static_cast<uint8_t>(v & 0xFF));
        }
    }

    void dbl(double d) {
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        for (int shift = 56; shift >= 0; shift -= 8)
            u8(static_cast<uint8_t>(bits >> shift));
    }

    void raw(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }

    bool lengthFits(size_t n, const char* what) {
        if (n <= kMaxLength) return true;
        fail(std::string(what) + " of " + std::to_string(n) + " is longer than AMF3 can hold");
        return false;
    }

    // A string without marker (values, member names, class names). The empty string is always
    // written inline and never enters the table, as readers expect.
    void text(std::string_view s) {
        if (s.empty()) {
            u8(0x01);
            return;
        }
        if (!lengthFits(s.size(), "a string")) return;
        auto [index, fresh] = strings_.insert(s);
        if (!fresh) {
            u29(index << 1);
            return;
        }
        u29((static_cast<uint32_t>(s.size()) << 1) | 1);
        raw(s);
    }

    // Writes a reference when `p` was written before; else gives it the next object-table slot.
    bool writtenBefore(const void* p) {
        // Slots are numbered in the order objects are met, dates and XML included.
        auto [index, fresh] = objects_.insert(p);
        if (!fresh) {
            u29(slotOf_[index] << 1);
            return true;
        }
        slotOf_.push_back(objectCount_++);
        return false;
    }

    bool deepEnough(size_t depth) {
        if (depth < limits_.maxDepth) return false;
        fail("values nest deeper than " + std::to_string(limits_.maxDepth) + " levels");
        return true;
    }

    void writeValue(const Value& v, size_t depth) {
        if (!error_.empty()) return;
        switch (v.kind()) {
        case Kind::Undefined:
            u8(kUndefined);
            return;
        case Kind::Null:
            u8(kNull);
            return;
        case Kind::Boolean:
            u8(v.rawBool() ? kTrue : kFalse);
            return;
        case Kind::Int:
            if (v.rawInt() >= kIntMin && v.rawInt() <= kIntMax) {
                u8(kInteger);
                u29(static_cast<uint32_t>(v.rawInt()) & kU29Max);
            } else {
                u8(kDouble);
                dbl(v.rawInt());
            }
            return;
        case Kind::Number:
            u8(kDouble);
            dbl(v.rawNumber());
            return;
        case Kind::String:
            u8(kString);
            text(v.rawString());
            return;
        case Kind::Xml: {
            // Our values carry no identity for XML or dates, so each is written whole; it still takes
            // its object-table slot, or every later reference would point one too low.
            std::string_view s = v.rawString();
            u8(kXml);
            ++objectCount_;
            if (!lengthFits(s.size(), "an XML text")) return;
            u29((static_cast<uint32_t>(s.size()) << 1) | 1);
            raw(s);
            return;
        }
        case Kind::Date:
            u8(kDate);
            ++objectCount_;
            u29(1);
            dbl(v.rawDate());
            return;
        case Kind::Bytes: {
            const auto& b = v.bytesData()->bytes;
            u8(kByteArray);
            if (writtenBefore(v.bytesData())) return;
            if (!lengthFits(b.size(), "a byte array")) return;
            u29((static_cast<uint32_t>(b.size()) << 1) | 1);
            out_.insert(out_.end(), b.begin(), b.end());
            return;
        }
        case Kind::Array:
            writeArray(*v.array(), depth);
            return;
        case Kind::Object:
            writeObject(*v.object(), depth);
            return;
        }
    }

    void writeArray(const ArrayData& a, size_t depth) {
        u8(kArray);
        if (writtenBefore(&a) || deepEnough(depth)) return;
        if (!lengthFits(a.dense.size(), "an array")) return;
        u29((static_cast<uint32_t>(a.dense.size()) << 1) | 1);
        for (const auto& [key, value] : a.assoc.entries()) {
            // Value::get reads such keys from the dense part, so that is what the array holds.
            if (key.empty() || isIndexBelow(key, a.dense.size())) continue;
            text(key);
            writeValue(value, depth + 1);
        }
        u8(0x01);
        for (const Value& e : a.dense)
            writeValue(e, depth + 1);
    }

    void writeObject(const ObjectData& o, size_t depth) {
        u8(kObject);
        if (writtenBefore(&o) || deepEnough(depth)) return;
        // Every object is written dynamic with no sealed members, so its traits are its class name.
        auto [index, fresh] = traits_.insert(o.className);
        if (fresh) {
            u29(kDynamic | kInlineTraits | kInlineObject);
            text(o.className);
        } else {
            u29((index << 2) | kInlineObject);
        }
        for (const auto& [key, value] : o.members.entries()) {
            if (key.empty()) continue;
            text(key);
            writeValue(value, depth + 1);
        }
        u8(0x01);
    }

    const Amf3Limits& limits_;
    std::vector<uint8_t> out_;
    std::string error_;
    // Views into the value being written, which outlives the encoder.
    FlatIndex<std::string_view, TextHash> strings_{256};
    FlatIndex<std::string_view, TextHash> traits_{4};
    FlatIndex<const void*, PointerHash> objects_{64};
    std::vector<uint32_t> slotOf_; // object-table slot of each object in objects_
    uint32_t objectCount_ = 0;
};

} // namespace

Amf3Bytes encodeAmf3(const Value& value, const Amf3Limits& limits) {
    return Encoder(limits).run(value);
}

} // namespace qv::rt

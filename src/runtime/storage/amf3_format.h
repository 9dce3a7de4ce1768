#pragma once
// The markers and number ranges of AMF3, shared by the encoder and the decoder (not part of the
// module's public face).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qv::rt::amf3 {

enum Marker : uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDocument = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

// U29: an unsigned 29-bit number in one to four bytes.
constexpr uint32_t kU29Max = (1u << 29) - 1;
// An AMF3 integer is a U29 read as 29-bit two's complement.
constexpr int32_t kIntMin = -(1 << 28);
constexpr int32_t kIntMax = (1 << 28) - 1;
// Lengths, counts and reference indexes share their U29 with one or two flag bits.
constexpr uint32_t kMaxLength = kU29Max >> 1;

// Low bits of an object's U29 header.
constexpr uint32_t kInlineObject = 0x01;
constexpr uint32_t kInlineTraits = 0x02;
constexpr uint32_t kExternalizable = 0x04;
constexpr uint32_t kDynamic = 0x08;

// True when `key` names one of the dense slots 0..n-1 ("7", never "07" or "+7"). Such a key in an
// array's associative part is shadowed by the dense element of the same index.
inline bool isIndexBelow(std::string_view key, size_t n) {
    if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) return false;
    uint64_t v = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return v < n;
}

} // namespace qv::rt::amf3

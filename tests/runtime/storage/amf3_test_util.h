/*
 * Lets a test state its input and expected data in a single expression. hex and toHex are
 * opposites for whole bytes, while arr and obj nest to build whole graphs and keep the order
 * given.
 */
#pragma once
// Small builders for the storage tests: byte vectors from hex text, arrays and objects in one line.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/value/value.h"

namespace qv::test {

// "0A 0B 01" -> {0x0A, 0x0B, 0x01}; spaces are ignored.
inline std::vector<uint8_t> hex(std::string_view text) {
    std::vector<uint8_t> out;
    // Holds the first digit of a pair, or -1 when none is waiting.
    int hi = -1;
    for (char c : text) {
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        // Skips whatever is not a hex digit, not just spaces, and a pair may be split: "0 A" is
        // still 0x0A.
        if (d < 0) continue;
        if (hi < 0) {
            hi = d;
        } else {
            out.push_back(static_cast<uint8_t>(hi * 16 + d));
            hi = -1;
        }
    }
    return out;
}

inline std::string toHex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Passing the same object twice gives two elements that share it.
inline rt::Value arr(std::initializer_list<rt::Value> items) {
    rt::Value a = rt::Value::newArray();
    for (const rt::Value& v : items)
        a.array()->dense.push_back(v);
    return a;
}

// Without a className the object is anonymous.
inline rt::Value obj(std::initializer_list<std::pair<const char*, rt::Value>> members,
                     std::string className = {}) {
    rt::Value o = rt::Value::newObject();
    o.object()->className = std::move(className);
    for (const auto& [k, v] : members)
        o.set(k, v);
    return o;
}

} // namespace qv::test

#include "runtime/text/json_stream.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace qv::rt {

JsonStream::JsonStream(std::ostream& out, int indent)
    : out_(out), indent_(indent > 0 ? static_cast<size_t>(indent) : 0), buf_(new char[kBuffer]),
      pos_(buf_.get()), end_(buf_.get() + kBuffer) {}

JsonStream::~JsonStream() {
    flush();
}

bool JsonStream::flush() {
    if (pos_ != buf_.get()) out_.write(buf_.get(), pos_ - buf_.get());
    pos_ = buf_.get();
    return static_cast<bool>(out_);
}

void JsonStream::newline(size_t depth) {
    static const std::string line = "\n" + std::string(512, ' ');
    size_t n = depth * indent_;
    // Most lines start shallow: a copy of a fixed size, which the compiler makes two moves, in place
    // of a call with a length.
    constexpr size_t kShort = 32;
    if (n < kShort) {
        room(kShort);
        std::memcpy(pos_, line.data(), kShort);
        pos_ += n + 1;
        return;
    }
    if (n < line.size()) return put(line.data(), n + 1);
    put('\n');
    for (; n; n -= std::min(n, line.size() - 1))
        put(line.data() + 1, std::min(n, line.size() - 1));
}

void JsonStream::integer(int64_t n) {
    separate();
    room(24);
    pos_ = std::to_chars(pos_, end_, n).ptr;
}

void JsonStream::number(double d) {
    if (!std::isfinite(d)) return null();
    separate();
    room(64);
    // The library's own number text, so that every number reads as it did in its documents.
    pos_ = nlohmann::detail::to_chars(pos_, end_, d);
}

void JsonStream::text(std::string_view s) {
    size_t most = quotedSizeAtMost(s.size());
    if (most <= kBuffer) {
        room(most);
        pos_ = quoteJson(pos_, s, Utf8Repair::WholeSequence);
        return;
    }
    std::string quoted;
    appendJsonString(quoted, s);
    flush();
    out_.write(quoted.data(), static_cast<std::streamsize>(quoted.size()));
}

namespace {

// Bytes of the longest start of a UTF-8 sequence at s[i] (at least 1), and whether it is whole.
// A broken sequence is replaced as one, as far as its bytes could still have begun a character.
std::pair<size_t, bool> utf8Sequence(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = at(i);
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF; // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0; // no overlong forms
        if (c == 0xED) hi = 0x9F; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F; // nothing past U+10FFFF
    } else
        return {1, false};
    size_t k = 1;
    for (; k < n && i + k < s.size(); ++k) {
        unsigned char b = at(i + k);
        if (k == 1 ? (b < lo || b > hi) : (b & 0xC0) != 0x80) break;
    }
    return {k, k == n};
}

} // namespace

char* quoteJson(char* out, std::string_view s, Utf8Repair repair) {
    static const char* hex = "0123456789abcdef";
    auto put = [&](const char* t, size_t n) {
        if (n) std::memcpy(out, t, n); // an empty view may have no data at all
        out += n;
    };
    *out++ = '"';
    size_t plain = 0; // start of the run of bytes copied as they are
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        put(s.data() + plain, i - plain);
        if (c >= 0x80) {
            auto [n, whole] = utf8Sequence(s, i);
            if (whole)
                put(s.data() + i, n);
            else
                put("\xEF\xBF\xBD", 3);
            i += whole || repair == Utf8Repair::WholeSequence ? n : 1;
            plain = i;
            continue;
        }
        switch (c) {
        case '"':
            put("\\\"", 2);
            break;
        case '\\':
            put("\\\\", 2);
            break;
        case '\b':
            put("\\b", 2);
            break;
        case '\f':
            put("\\f", 2);
            break;
        case '\n':
            put("\\n", 2);
            break;
        case '\r':
            put("\\r", 2);
            break;
        case '\t':
            put("\\t", 2);
            break;
        default:
            put("\\u00", 4);
            *out++ = hex[c >> 4];
            *out++ = hex[c & 0xF];
        }
        ++i;
        plain = i;
    }
    put(s.data() + plain, s.size() - plain);
    *out++ = '"';
    return out;
}

void appendJsonString(std::string& out, std::string_view s, Utf8Repair repair) {
    size_t at = out.size();
    out.resize(at + quotedSizeAtMost(s.size()));
    char* end = quoteJson(out.data() + at, s, repair);
    out.resize(static_cast<size_t>(end - out.data()));
}

} // namespace qv::rt

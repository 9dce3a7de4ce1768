#include "runtime/text/json_stream.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace qv::rt {

JsonStream::JsonStream(std::ostream& out, int indent) : out_(out), indent_(indent) {
    buf_.reserve(kSpill + 4096);
}

JsonStream::~JsonStream() {
    flush();
}

bool JsonStream::flush() {
    if (!buf_.empty()) out_.write(buf_.data(), static_cast<std::streamsize>(buf_.size()));
    buf_.clear();
    return static_cast<bool>(out_);
}

void JsonStream::newline(size_t depth) {
    buf_ += '\n';
    buf_.append(depth * static_cast<size_t>(indent_), ' ');
}

void JsonStream::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (hasItems_.empty()) return;
    if (hasItems_.back()) buf_ += ',';
    hasItems_.back() = true;
    newline(hasItems_.size());
}

void JsonStream::key(std::string_view name) {
    separate();
    appendJsonString(buf_, name);
    buf_ += ": ";
    afterKey_ = true;
}

void JsonStream::open(char c) {
    separate();
    buf_ += c;
    hasItems_.push_back(false);
}

void JsonStream::close(char c) {
    bool items = hasItems_.back();
    hasItems_.pop_back();
    if (items) newline(hasItems_.size());
    buf_ += c;
    spill();
}

void JsonStream::integer(int64_t n) {
    char text[24];
    auto r = std::to_chars(text, text + sizeof text, n);
    scalar(std::string_view(text, static_cast<size_t>(r.ptr - text)));
}

void JsonStream::number(double d) {
    if (!std::isfinite(d)) return null();
    char text[64];
    // The library's own number text, so that every number reads as it did in its documents.
    char* end = nlohmann::detail::to_chars(text, text + sizeof text, d);
    scalar(std::string_view(text, static_cast<size_t>(end - text)));
}

void JsonStream::string(std::string_view text) {
    separate();
    appendJsonString(buf_, text);
    spill();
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

void appendJsonString(std::string& out, std::string_view s, Utf8Repair repair) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    size_t plain = 0; // start of the run of bytes copied as they are
    auto copyRun = [&](size_t upTo) { out.append(s.data() + plain, upTo - plain); };
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        copyRun(i);
        if (c >= 0x80) {
            auto [n, whole] = utf8Sequence(s, i);
            if (whole)
                out.append(s.data() + i, n);
            else
                out += "\xEF\xBF\xBD";
            i += whole || repair == Utf8Repair::WholeSequence ? n : 1;
            plain = i;
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
        ++i;
        plain = i;
    }
    copyRun(s.size());
    out += '"';
}

} // namespace qv::rt

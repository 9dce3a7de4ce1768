#include "runtime/text/json_writer.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace qv::rt {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
size_t utf8SequenceLength(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = at(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    uint32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, cp = c & 0x07;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

std::string numberText(double d) {
    if (!std::isfinite(d)) return "null";
    if (d == 0) return std::signbit(d) ? "-0.0" : "0.0";
    std::string t = numberToText(d);
    if (t.find_first_of(".e") == std::string::npos) t += ".0";
    return t;
}

class Writer {
  public:
    explicit Writer(const JsonWriteOptions& o) : opt_(o) {}

    std::string out;
    std::string error;

    bool write(const Value& v, size_t depth) {
        switch (v.kind()) {
        case Kind::Undefined:
        case Kind::Null:
            out += "null";
            return true;
        case Kind::Boolean:
            out += v.rawBool() ? "true" : "false";
            return true;
        case Kind::Int:
            out += std::to_string(v.rawInt());
            return true;
        case Kind::Number:
            out += numberText(v.rawNumber());
            return true;
        case Kind::Date:
            out += numberText(v.rawDate());
            return true;
        case Kind::String:
        case Kind::Xml:
            out += jsonQuote(v.rawString());
            return true;
        case Kind::Bytes:
            return writeBytes(v, depth);
        case Kind::Array:
            return writeArray(v, depth);
        case Kind::Object:
            return writeObject(v, depth);
        }
        out += "null";
        return true;
    }

  private:
    bool tooDeep(size_t depth) {
        if (depth < opt_.maxDepth) return false;
        error = "nested deeper than " + std::to_string(opt_.maxDepth) + " levels";
        return true;
    }

    bool enter(const void* container, size_t depth) {
        if (tooDeep(depth)) return false;
        if (!open_.insert(container).second) {
            error = "the structure contains itself";
            return false;
        }
        return true;
    }
    void leave(const void* container) { open_.erase(container); }

    void newline(size_t depth) {
        if (opt_.indent <= 0) return;
        out += '\n';
        out.append(depth * static_cast<size_t>(opt_.indent), ' ');
    }

    bool writeBytes(const Value& v, size_t depth) {
        if (tooDeep(depth)) return false;
        out += '[';
        bool first = true;
        for (uint8_t b : v.bytesData()->bytes) {
            if (!first) out += ',';
            first = false;
            out += std::to_string(b);
        }
        out += ']';
        return true;
    }

    bool writeArray(const Value& v, size_t depth) {
        const ArrayData* a = v.array();
        if (!enter(a, depth)) return false;
        out += '[';
        for (size_t i = 0; i < a->dense.size(); ++i) {
            if (i) out += ',';
            newline(depth + 1);
            if (!write(a->dense[i], depth + 1)) return false;
        }
        if (!a->dense.empty()) newline(depth);
        out += ']';
        leave(a);
        return true;
    }

    bool writeObject(const Value& v, size_t depth) {
        const ObjectData* o = v.object();
        if (!enter(o, depth)) return false;
        out += '{';
        bool first = true;
        for (const auto& [key, member] : o->members.entries()) {
            if (member.isUndefined()) continue;
            if (!first) out += ',';
            first = false;
            newline(depth + 1);
            out += jsonQuote(key);
            out += opt_.indent > 0 ? ": " : ":";
            if (!write(member, depth + 1)) return false;
        }
        if (!first) newline(depth);
        out += '}';
        leave(o);
        return true;
    }

    const JsonWriteOptions& opt_;
    std::unordered_set<const void*> open_; // containers on the path being written
};

} // namespace

std::string jsonQuote(std::string_view s) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '"':
            out += "\\\"";
            ++i;
            continue;
        case '\\':
            out += "\\\\";
            ++i;
            continue;
        case '\b':
            out += "\\b";
            ++i;
            continue;
        case '\f':
            out += "\\f";
            ++i;
            continue;
        case '\n':
            out += "\\n";
            ++i;
            continue;
        case '\r':
            out += "\\r";
            ++i;
            continue;
        case '\t':
            out += "\\t";
            ++i;
            continue;
        default:
            break;
        }
        if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            ++i;
            continue;
        }
        size_t n = utf8SequenceLength(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(s.substr(i, n));
        i += n;
    }
    out += '"';
    return out;
}

TextResult<std::string> writeJson(const Value& value, const JsonWriteOptions& options) {
    Writer w(options);
    if (!w.write(value, 0)) return TextResult<std::string>::failure(w.error);
    return TextResult<std::string>::success(std::move(w.out));
}

} // namespace qv::rt

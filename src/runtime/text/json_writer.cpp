/*
 * Turns a Value tree into JSON text in one recursive walk: write() picks the form by kind, and the
 * array and object writers call it again one level deeper for what they hold. Text collects in
 * out. A false return means error holds the reason; it unwinds the whole recursion, and writeJson
 * then hands back the error and drops the partial text. A Writer serves a single call, as a failed
 * walk leaves its containers in open_.
 */
#include "runtime/text/json_writer.h"

#include "runtime/text/json_stream.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace qv::rt {

namespace {

// numberToText gives whole numbers without a fraction, so ".0" is added when the text has neither
// point nor exponent: 3 becomes "3.0", while 1e21 stays "1e+21". Zero is handled first because
// numberToText drops its sign.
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
        // depth counts the containers around this one, so a maxDepth of 128 lets depths 0 to 127
        // pass.
        if (depth < opt_.maxDepth) return false;
        error = "nested deeper than " + std::to_string(opt_.maxDepth) + " levels";
        return true;
    }

    bool enter(const void* container, size_t depth) {
        if (tooDeep(depth)) return false;
        // The set holds just the containers still being written, so an array referenced twice side
        // by side is written twice, while one met inside itself fails here.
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
        // Bytes hold no values, so they cannot contain themselves and need the depth check alone.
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
            // Skipped before the comma is written, so a left-out member leaves no stray separator.
            if (member.isUndefined()) continue;
            if (!first) out += ',';
            first = false;
            newline(depth + 1);
            out += jsonQuote(key);
            out += opt_.indent > 0 ? ": " : ":";
            if (!write(member, depth + 1)) return false;
        }
        // first is still true when every member was undefined; the object then closes as "{}" on
        // the same line.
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
    std::string out;
    out.reserve(s.size() + 2);
    appendJsonString(out, s, Utf8Repair::EachByte);
    return out;
}

TextResult<std::string> writeJson(const Value& value, const JsonWriteOptions& options) {
    Writer w(options);
    if (!w.write(value, 0)) return TextResult<std::string>::failure(w.error);
    return TextResult<std::string>::success(std::move(w.out));
}

} // namespace qv::rt

/*
 * Turns a runtime value into JSON text and a parsed JSON document back into a value, using member
 * names that start with '$' for what plain JSON cannot say. Writing takes up to two walks: one
 * counts how often containers are met, the next streams the text, giving a container met more than
 * once an $id and replacing later meetings by $ref. Reading recurses over the document and files
 * containers under their $id before their contents, so a $ref can close a cycle but cannot point
 * forward. A final step breaks up containers that the result does not reach.
 */
#include "quorvane_save_json.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "runtime/storage/flat_index.h"
#include "runtime/storage/value_graph.h"
#include "runtime/text/json_stream.h"

namespace qv::tools {

using rt::Kind;
using rt::Value;

namespace {

// Two values holding the same container give the same pointer, which makes it the key for counting
// and for reachability. Null tells count() that there is nothing to track.
const void* identity(const Value& v) {
    return v.identity();
}

// Whether the container v holds is held in one place only. Every place the walk meets a container holds
// a count of it, so such a container is met once and needs no bookkeeping: most of a save.
bool heldOnce(const Value& v) {
    switch (v.kind()) {
    case Kind::Array:
        return v.array()->refs == 1;
    case Kind::Object:
        return v.object()->refs == 1;
    case Kind::Bytes:
        return v.bytesData()->refs == 1;
    default:
        return false;
    }
}

// Call it only for a value that is not finite: a finite positive number would come out as
// "Infinity". NaN is tested first because it fails every comparison.
std::string nonFiniteText(double d) {
    return std::isnan(d) ? "NaN" : d < 0 ? "-Infinity" : "Infinity";
}

// Takes exactly the three spellings nonFiniteText produces, case included. On false, out is left
// untouched.
bool nonFiniteFromText(const std::string& s, double& out) {
    if (s == "NaN")
        out = std::nan("");
    else if (s == "Infinity")
        out = INFINITY;
    else if (s == "-Infinity")
        out = -INFINITY;
    else
        return false;
    return true;
}

// Two lower-case digits per byte, high half first: 47 gives 47 >> 4 = 2 and 47 & 15 = 15, so "2f".
std::string toHex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool startsWithDollar(std::string_view key) {
    return !key.empty() && key[0] == '$';
}

// Writes the value as it walks it: the whole value as a document first would take more memory and
// time than the walk itself.
class ToJson {
  public:
    // With mayShare false the counting walk is skipped and a container is written in full wherever
    // it is met. The caller must then know that nothing is shared, because a cycle would never
    // end.
    ToJson(rt::JsonStream& out, bool mayShare) : out_(out), mayShare_(mayShare) {}

    void run(const Value& v) {
        if (mayShare_) count(v);
        emit(v);
    }

  private:
    // How often each container is met, to know which need an $id. Containers are numbered as first met.
    void count(const Value& v) {
        const void* p = identity(v);
        if (!p) return;
        if (!heldOnce(v)) {
            // Only the first meeting goes on into the members. Later ones just raise the count,
            // which also stops the walk on a cycle. Numbers must come in order from 0, since the
            // push below has to land at uses_[n].
            auto [n, fresh] = seen_.insert(p);
            if (!fresh) {
                ++uses_[n];
                return;
            }
            uses_.push_back(1);
        }
        if (v.isArray()) {
            for (const Value& e : v.array()->dense)
                count(e);
            for (const auto& [k, e] : v.array()->assoc.entries())
                count(e);
        } else if (v.isObject()) {
            for (const auto& [k, e] : v.object()->members.entries())
                count(e);
        }
    }

    void tagged(std::string_view tag, std::string_view text) {
        out_.beginObject();
        out_.key(tag);
        out_.string(text);
        out_.endObject();
    }

    // Names go out as they are, even with a leading '$'. That is sound under "$members" and
    // "$assoc", where the reader takes names literally; emit() checks the names before using this
    // for a bare object.
    void members(const rt::Members& m) {
        out_.beginObject();
        for (const auto& [k, e] : m.entries()) {
            out_.key(k);
            emit(e);
        }
        out_.endObject();
    }

    void emit(const Value& v) {
        switch (v.kind()) {
        case Kind::Undefined:
            out_.beginObject();
            out_.key("$undefined");
            out_.boolean(true);
            out_.endObject();
            return;
        case Kind::Null:
            return out_.null();
        case Kind::Boolean:
            return out_.boolean(v.rawBool());
        case Kind::Int:
            return out_.integer(v.rawInt());
        case Kind::Number:
            if (std::isfinite(v.rawNumber())) return out_.number(v.rawNumber());
            return tagged("$number", nonFiniteText(v.rawNumber()));
        case Kind::String:
            return out_.string(v.rawString());
        case Kind::Xml:
            return tagged("$xml", v.rawString());
        case Kind::Date:
            if (!std::isfinite(v.rawDate())) return tagged("$date", nonFiniteText(v.rawDate()));
            out_.beginObject();
            out_.key("$date");
            out_.number(v.rawDate());
            out_.endObject();
            return;
        default:
            break;
        }
        const bool once = !mayShare_ || heldOnce(v);
        // The counting walk has already entered this container, so the insert only looks its
        // number up. For one held once, 0 is a filler that is never used as an index.
        const uint32_t n = once ? 0 : seen_.insert(identity(v)).first;
        const bool shared = !once && uses_[n] > 1;
        if (v.isArray() && !shared && v.array()->assoc.empty()) {
            out_.beginArray();
            for (const Value& e : v.array()->dense)
                emit(e);
            out_.endArray();
            return;
        }
        if (v.isObject() && !shared && v.object()->className.empty()) {
            // One member name starting with '$' is enough to lose the bare form, as the reader
            // would take it for a tag. An object with a member "$id" is written as {"$members":
            // {"$id": ...}}.
            bool plain = true;
            for (const auto& [k, e] : v.object()->members.entries())
                plain = plain && !startsWithDollar(k);
            if (plain) return members(v.object()->members);
        }
        out_.beginObject();
        if (shared) {
            // Sized at the first shared container, so a value without sharing never pays for it.
            // By then the counting walk is over and uses_ has its final length.
            if (ids_.size() <= n) ids_.resize(uses_.size(), 0);
            if (ids_[n]) {
                out_.key("$ref");
                out_.integer(ids_[n]);
                out_.endObject();
                return;
            }
            // Recorded before the contents are written, so that a path leading back here finds it.
            // An object that holds itself under "self" becomes {"$id": 1, "$members": {"self":
            // {"$ref": 1}}}.
            ids_[n] = next_++;
            out_.key("$id");
            out_.integer(ids_[n]);
        }
        if (v.kind() == Kind::Bytes) {
            out_.key("$bytes");
            out_.string(toHex(v.bytesData()->bytes));
        } else if (v.isArray()) {
            const rt::ArrayData& a = *v.array();
            out_.key("$array");
            out_.beginArray();
            for (const Value& e : a.dense)
                emit(e);
            out_.endArray();
            if (!a.assoc.empty()) {
                out_.key("$assoc");
                members(a.assoc);
            }
        } else {
            const rt::ObjectData& o = *v.object();
            if (!o.className.empty()) {
                out_.key("$class");
                out_.string(o.className);
            }
            // Written even when there are no members, because the reader recognises a tagged
            // object by this name.
            out_.key("$members");
            members(o.members);
        }
        out_.endObject();
    }

    rt::JsonStream& out_;
    const bool mayShare_;
    rt::amf3::FlatIndex<const void*, rt::amf3::PointerHash> seen_{1024};
    std::vector<uint32_t> uses_; // by container number
    std::vector<int> ids_;       // by container number: the $id given, 0 for none yet
    int next_ = 1;
};

// Serves one conversion: the ids gathered and the first error stay in it. On failure, out may hold
// a half-built value, which jsonToValue keeps from its caller.
class FromJson {
  public:
    FromJson(std::string& error, size_t maxDepth) : error_(error), maxDepth_(maxDepth) {}

    bool convert(const Json& j, Value& out, size_t depth) {
        switch (j.type()) {
        case Json::value_t::null:
            out = Value::null();
            return true;
        case Json::value_t::boolean:
            out = Value(j.get<bool>());
            return true;
        // The parser delivers negative integers here and the others as unsigned, hence two cases.
        // What fits 32 bits becomes an int and the rest a double: 2147483647 stays an int,
        // 2147483648 does not. Beyond 2^53 a double may round.
        case Json::value_t::number_integer: {
            int64_t n = j.get<int64_t>();
            if (n >= INT32_MIN && n <= INT32_MAX)
                out = Value(static_cast<int>(n));
            else
                out = Value(static_cast<double>(n));
            return true;
        }
        case Json::value_t::number_unsigned: {
            uint64_t n = j.get<uint64_t>();
            if (n <= INT32_MAX)
                out = Value(static_cast<int>(n));
            else
                out = Value(static_cast<double>(n));
            return true;
        }
        case Json::value_t::number_float:
            out = Value(j.get<double>());
            return true;
        case Json::value_t::string:
            out = Value(j.get<std::string>());
            return true;
        case Json::value_t::array: {
            if (!enter(depth)) return false;
            out = Value::newArray();
            return denseInto(j, *out.array(), depth);
        }
        case Json::value_t::object: {
            // A single '$' name makes the whole object a tagged one, so ordinary members beside a
            // tag are refused instead of being dropped silently.
            bool tagged = false;
            for (const auto& [k, e] : j.items())
                tagged = tagged || startsWithDollar(k);
            if (tagged) return convertTagged(j, out, depth);
            if (!enter(depth)) return false;
            out = Value::newObject();
            return membersInto(j, out.object()->members, depth);
        }
        default:
            return fail("unsupported JSON value");
        }
    }

  private:
    bool fail(const std::string& msg) {
        // The first message wins. It needs an empty error_ at the start, which jsonToValue sees
        // to.
        if (error_.empty()) error_ = msg;
        return false;
    }

    bool enter(size_t depth) {
        // The outermost value has depth 0, and only arrays and objects are checked. With maxDepth_
        // 1, [] passes, but in [[]] the inner array has depth 1 and is refused.
        return depth < maxDepth_ || fail("values nest deeper than " + std::to_string(maxDepth_) + " levels");
    }

    bool denseInto(const Json& j, rt::ArrayData& a, size_t depth) {
        a.dense.reserve(j.size());
        for (const Json& e : j) {
            Value v;
            if (!convert(e, v, depth + 1)) return false;
            a.dense.push_back(std::move(v));
        }
        return true;
    }

    bool membersInto(const Json& j, rt::Members& m, size_t depth) {
        for (const auto& [k, e] : j.items()) {
            // The file cannot hold an empty member name (it ends a member list).
            if (k.empty()) return fail("a member name is empty");
            Value v;
            if (!convert(e, v, depth + 1)) return false;
            m.set(k, std::move(v));
        }
        return true;
    }

    // The main tag must come first in allowed, since the message names it: {"$ref": 1, "x": 2}
    // reports "x" beside "$ref".
    bool onlyKeys(const Json& j, std::initializer_list<std::string_view> allowed) {
        for (const auto& [k, e] : j.items()) {
            bool known = false;
            for (std::string_view a : allowed)
                known = known || k == a;
            if (!known)
                return fail("unexpected member \"" + k + "\" beside \"" + std::string(*allowed.begin()) +
                            "\"");
        }
        return true;
    }

    // The $id of a container, registered before its members are read so that they may refer to it.
    bool enroll(const Json& j, const Value& v) {
        auto it = j.find("$id");
        if (it == j.end()) return true;
        if (!it->is_number_integer()) return fail("\"$id\" must be an integer");
        // The table's entry shares the container with v, so members added afterwards are seen
        // through a later $ref too.
        if (!ids_.emplace(it->get<int64_t>(), v).second)
            return fail("\"$id\" " + it->dump() + " appears twice");
        return true;
    }

    bool convertTagged(const Json& j, Value& out, size_t depth) {
        // The first tag found in this order decides the form, and onlyKeys then refuses any other:
        // {"$ref": 1, "$members": {}} fails on "$members".
        if (j.contains("$ref")) {
            if (!onlyKeys(j, {"$ref"})) return false;
            const Json& r = j["$ref"];
            // Only ids enrolled so far can be found. A $ref that is no integer takes the same way
            // out as an unknown one.
            auto it = r.is_number_integer() ? ids_.find(r.get<int64_t>()) : ids_.end();
            if (it == ids_.end()) return fail("\"$ref\" " + r.dump() + " names no earlier \"$id\"");
            out = it->second;
            return true;
        }
        if (j.contains("$undefined")) {
            if (!onlyKeys(j, {"$undefined"})) return false;
            if (j["$undefined"] != true) return fail("\"$undefined\" must be true");
            out = Value();
            return true;
        }
        if (j.contains("$number")) {
            double d;
            if (!onlyKeys(j, {"$number"})) return false;
            if (!j["$number"].is_string() || !nonFiniteFromText(j["$number"].get<std::string>(), d))
                return fail("\"$number\" must be \"NaN\", \"Infinity\" or \"-Infinity\"");
            out = Value(d);
            return true;
        }
        if (j.contains("$date")) {
            double d = 0;
            if (!onlyKeys(j, {"$date"})) return false;
            const Json& t = j["$date"];
            if (t.is_number())
                d = t.get<double>();
            else if (!t.is_string() || !nonFiniteFromText(t.get<std::string>(), d))
                return fail("\"$date\" must be a number of milliseconds");
            out = Value::date(d);
            return true;
        }
        if (j.contains("$xml")) {
            if (!onlyKeys(j, {"$xml"})) return false;
            if (!j["$xml"].is_string()) return fail("\"$xml\" must be a string");
            out = Value::xml(j["$xml"].get<std::string>());
            return true;
        }
        if (j.contains("$bytes")) {
            if (!onlyKeys(j, {"$bytes", "$id"})) return false;
            const Json& t = j["$bytes"];
            // The type test must come first, as get_ref throws on anything but a string. The even
            // length is what keeps s[i + 1] inside the string in the loop below.
            if (!t.is_string() || t.get_ref<const std::string&>().size() % 2 != 0)
                return fail("\"$bytes\" must be a string of hexadecimal pairs");
            const std::string& s = t.get_ref<const std::string&>();
            std::vector<uint8_t> bytes;
            bytes.reserve(s.size() / 2);
            for (size_t i = 0; i < s.size(); i += 2) {
                int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
                if (hi < 0 || lo < 0) return fail("\"$bytes\" must be a string of hexadecimal pairs");
                bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
            }
            out = Value::bytes(std::move(bytes));
            return enroll(j, out);
        }
        if (j.contains("$array")) {
            if (!onlyKeys(j, {"$array", "$assoc", "$id"}) || !enter(depth)) return false;
            if (!j["$array"].is_array()) return fail("\"$array\" must be an array");
            if (j.contains("$assoc") && !j["$assoc"].is_object()) return fail("\"$assoc\" must be an object");
            out = Value::newArray();
            // Has to precede the contents, or an element could not refer back to the array that
            // holds it.
            if (!enroll(j, out)) return false;
            rt::ArrayData& a = *out.array();
            if (j.contains("$assoc") && !membersInto(j["$assoc"], a.assoc, depth)) return false;
            return denseInto(j["$array"], a, depth);
        }
        if (j.contains("$members")) {
            if (!onlyKeys(j, {"$members", "$class", "$id"}) || !enter(depth)) return false;
            if (!j["$members"].is_object()) return fail("\"$members\" must be an object");
            if (j.contains("$class") && !j["$class"].is_string()) return fail("\"$class\" must be a string");
            out = Value::newObject();
            if (j.contains("$class")) out.object()->className = j["$class"].get<std::string>();
            if (!enroll(j, out)) return false;
            return membersInto(j["$members"], out.object()->members, depth);
        }
        // Reached when there is a '$' name but none of the main tags, as in {"$price": 5} or a
        // lone "$id". The first such name goes into the message.
        std::string tag;
        for (const auto& [k, e] : j.items())
            if (tag.empty() && startsWithDollar(k)) tag = k;
        return fail("unknown tag \"" + tag + "\" (a member name starting with '$' goes inside \"$members\")");
    }

  public:
    // Containers given an $id hold one another through $ref, perhaps in a cycle. Those the result
    // cannot reach (all of them, after a failure) are emptied so that they can be freed.
    void releaseUnreachable(const Value* root) {
        // Stays empty when root is null, so that after a failure all enrolled containers are
        // released.
        std::unordered_set<const void*> reachable;
        if (root)
            for (const Value& c : rt::containersOf(*root))
                reachable.insert(identity(c));
        for (auto& [id, v] : ids_)
            if (!reachable.count(identity(v))) rt::releaseGraph(v);
    }

  private:
    std::string& error_;
    size_t maxDepth_;
    // Holds a count on each enrolled container. Dropping this table alone would not free those in
    // a cycle, as they keep one another alive.
    std::unordered_map<int64_t, Value> ids_;
};

} // namespace

bool writeValueJson(const Value& v, std::ostream& out, bool mayShare) {
    rt::JsonStream stream(out, 2);
    ToJson(stream, mayShare).run(v);
    return stream.flush();
}

// Builds into a local value and hands it over only on success, so out keeps its earlier content
// when false is returned.
bool jsonToValue(const Json& j, Value& out, std::string& error, size_t maxDepth) {
    error.clear();
    FromJson conv(error, maxDepth);
    Value v;
    bool ok = conv.convert(j, v, 0);
    // Must run before v is moved from, because reachability is traced from it.
    conv.releaseUnreachable(ok ? &v : nullptr);
    if (ok) out = std::move(v);
    return ok;
}

} // namespace qv::tools

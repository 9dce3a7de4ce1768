/*
 * Turns the members of a JSON object into plain C++ values and records what does not fit in an
 * ErrorList instead of throwing. checkObject names the stray keys; the readers then look up one
 * key each and, on a bad value, report it and return with `out` untouched, so one pass can collect
 * several errors. Scopes form a chain of pointers through `outer` that is walked when an error is
 * written, so an outer Scope has to outlive those made from it.
 */
#include "runtime/content/json_fields.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace qv::rt::content {

std::string Scope::where() const {
    // Recursing first puts the outermost part at the front. Index 0 means unnumbered: part
    // "requires" holding part "labels" gives "requires, labels".
    std::string w = outer ? outer->where() : std::string();
    if (part.empty()) return w;
    if (!w.empty()) w.append(", ");
    w.append(part);
    if (index) w.append(" ").append(std::to_string(index));
    if (!name.empty()) {
        w.append(index ? " (" : " ").append(name);
        if (index) w.append(")");
    }
    return w;
}

void Scope::error(const std::string& message) const {
    std::string w = where();
    errors->add(std::string(symbol), w.empty() ? message : w + ": " + message);
}

bool checkObject(const json& j, std::initializer_list<std::string_view> allowed, const Scope& s) {
    if (!j.is_object()) {
        s.error("must be an object");
        return false;
    }
    // An unknown key is reported but the result stays true, so the caller can go on reading the
    // keys it knows.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), std::string_view(it.key())) == allowed.end())
            s.error("unknown key \"" + it.key() + "\"");
    return true;
}

std::optional<int> asInt(const json& j) {
    if (j.is_number_integer()) {
        // The library counts unsigned values as integers too, and a huge one could turn negative
        // if read as int64_t, so it is compared unsigned first. 3000000000 is above INT_MAX and
        // gives nullopt; 2.0 is stored as a float and is refused as well.
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(INT_MAX)) return std::nullopt;
            return static_cast<int>(u);
        }
        auto v = j.get<int64_t>();
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<uint32_t> parseColor(std::string_view t) {
    if (t.size() != 7 && t.size() != 9) return std::nullopt;
    if (t[0] != '#') return std::nullopt;
    uint32_t v = 0;
    for (char c : t.substr(1)) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        // Eight digits fill the 32 bits exactly, with the first pair ending up in the alpha byte.
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    // "#ff8000" leaves 0x00ff8000 here and becomes 0xffff8000; without this, six-digit colours
    // would be fully transparent.
    if (t.size() == 7) v |= 0xff000000u;
    return v;
}

void readNumber(const json& obj, const char* key, double& out, const Scope& s) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_number()) {
        s.error(std::string("\"") + key + "\" must be a number");
        return;
    }
    out = it->get<double>();
}

void readInt(const json& obj, const char* key, int& out, const Scope& s) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    auto v = asInt(*it);
    if (!v) {
        s.error(std::string("\"") + key + "\" must be a whole number");
        return;
    }
    out = *v;
}

void readBool(const json& obj, const char* key, bool& out, const Scope& s) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_boolean()) {
        s.error(std::string("\"") + key + "\" must be true or false");
        return;
    }
    out = it->get<bool>();
}

void readString(const json& obj, const char* key, std::string& out, const Scope& s) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_string()) {
        s.error(std::string("\"") + key + "\" must be a text");
        return;
    }
    out = it->get<std::string>();
}

void readColor(const json& obj, const char* key, uint32_t& out, const Scope& s) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    // The type is tested first because get_ref throws when the value is not a string.
    auto c = it->is_string() ? parseColor(it->get_ref<const std::string&>()) : std::nullopt;
    if (!c) {
        s.error(std::string("\"") + key + "\" must be a colour \"#rrggbb\" or \"#aarrggbb\"");
        return;
    }
    out = *c;
}

void readSize(const json& obj, const char* key, double& out, const Scope& s) {
    // Works on a copy, so a negative number never reaches `out`. When the key is absent or has the
    // wrong type, the copy still holds the old value and storing it back changes nothing.
    double v = out;
    readNumber(obj, key, v, s);
    if (v < 0) {
        s.error(std::string("\"") + key + "\" must not be negative");
        return;
    }
    out = v;
}

} // namespace qv::rt::content

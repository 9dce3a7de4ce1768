#include "services/cloud_record.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "runtime/text/json_reader.h"
#include "runtime/text/json_writer.h"
#include "state/languages.h"
#include "state/save_io.h"
#include "state/shell_state.h"

namespace qv::svc {

namespace {

constexpr size_t kMaxArray = 151;        // "" and one entry per level
constexpr size_t kMaxText = 1024;        // no text of the record comes near this
constexpr size_t kMaxProgressKeys = 256; // a level's progress record holds a few dozen keys

struct Range {
    double lo, hi;
};

// Fields whose values the game relies on staying in range.
const std::map<std::string_view, Range, std::less<>>& ranges() {
    static const std::map<std::string_view, Range, std::less<>> r = {
        {"totalCoins", {0, 2147483647.0}},
        {"LifeFill_Count", {0, 5}},
        {"RewardStance", {0, 3}},
        {"LearderValue", {0, state::kLevels}},
        {"LeaderVal_Heaven", {0, 75}},
        {"LeaderVal_Hell", {0, 75}},
        {"SstarCount", {0, 3.0 * state::kLevels}},
        {"ssst", {0, state::kLevels}},
        {"caseLevel", {0, 2}},
        {"Tut_level", {0, 1}},
        {"SessionNumber", {1, 5}},
    };
    return r;
}

std::optional<double> finiteNumber(const rt::Value& v) {
    if (!v.isNumeric()) return std::nullopt;
    double d = v.toNumber();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

bool isPrimitive(const rt::Value& v) {
    if (v.isBool()) return true;
    if (v.isNumeric()) return std::isfinite(v.toNumber());
    return v.isString() && v.rawString().size() <= kMaxText;
}

// "Game" followed by 1..150, else 0.
int levelKey(std::string_view key) {
    if (key.size() < 5 || key.size() > 7 || key.substr(0, 4) != "Game") return 0;
    int n = 0;
    for (char c : key.substr(4)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    if (key[4] == '0' || n < 1 || n > state::kLevels) return 0;
    return n;
}

int decadeKey(std::string_view key) {
    for (int d = 0; d < state::kDecades; ++d)
        if (key == state::decadeRecordName(d)) return d;
    return -1;
}

rt::Value clampedInt(double d, std::string_view key) {
    if (auto it = ranges().find(key); it != ranges().end()) d = std::clamp(d, it->second.lo, it->second.hi);
    d = std::clamp(std::trunc(d), -2147483648.0, 2147483647.0);
    return rt::Value(static_cast<int>(d));
}

rt::Value clampedUint(double d, std::string_view key) {
    if (auto it = ranges().find(key); it != ranges().end()) d = std::clamp(d, it->second.lo, it->second.hi);
    d = std::clamp(std::trunc(d), 0.0, 4294967295.0);
    return d <= 2147483647.0 ? rt::Value(static_cast<int>(d)) : rt::Value(d);
}

// Arrays of per-level numbers: exactly "" and 150 numbers.
rt::Value levelNumbers(const rt::Value& a, double lo, double hi) {
    rt::Value out = state::zeroLevelArray();
    const auto& in = a.array()->dense;
    for (size_t i = 1; i < kMaxArray && i < in.size(); ++i)
        if (auto d = finiteNumber(in[i]))
            out.array()->dense[i] = rt::Value(static_cast<int>(std::clamp(std::trunc(*d), lo, hi)));
    return out;
}

// Other arrays: at most 151 entries, each a plain value.
rt::Value plainArray(const rt::Value& a) {
    rt::Value out = rt::Value::newArray();
    for (const rt::Value& e : a.array()->dense) {
        if (out.array()->dense.size() >= kMaxArray) break;
        if (isPrimitive(e)) out.array()->dense.push_back(e);
    }
    return out;
}

rt::Value completionMap(const rt::Value& m) {
    rt::Value out = rt::Value::newObject();
    for (const auto& [k, v] : m.object()->members.entries())
        // A chapter reset leaves false marks: they keep a level's stars from counting twice.
        if (levelKey(k) && v.isBool()) out.set(k, v);
    return out;
}

// A level's progress record: plain values and short arrays of them, as the level engine files them.
rt::Value progressRecord(const rt::Value& r) {
    rt::Value out = rt::Value::newObject();
    for (const auto& [k, v] : r.object()->members.entries()) {
        if (out.object()->members.size() >= kMaxProgressKeys || k.size() > kMaxText) break;
        if (isPrimitive(v))
            out.set(k, v);
        else if (v.isArray())
            out.set(k, plainArray(v));
    }
    return out;
}

rt::Value decadeRecord(const rt::Value& r, int decade) {
    rt::Value out = rt::Value::newObject();
    for (const auto& [k, v] : r.object()->members.entries()) {
        int level = levelKey(k);
        if (level && state::decadeOf(level) == decade && v.isObject()) out.set(k, progressRecord(v));
    }
    return out;
}

// The value of one shell field as the record may carry it; undefined when it does not fit.
rt::Value fieldValue(const state::FieldInfo& info, const rt::Value& v) {
    using state::FieldType;
    std::string_view key = info.name;
    switch (info.type) {
    case FieldType::Int:
        if (auto d = finiteNumber(v)) return clampedInt(*d, key);
        return {};
    case FieldType::Uint:
        if (auto d = finiteNumber(v)) return clampedUint(*d, key);
        return {};
    case FieldType::Number:
        if (auto d = finiteNumber(v)) return rt::Value(*d);
        return {};
    case FieldType::Boolean:
        return v.isBool() ? v : rt::Value();
    case FieldType::String:
        return v.isString() && v.rawString().size() <= kMaxText ? v : rt::Value();
    case FieldType::Array:
        if (!v.isArray()) return {};
        if (key == "arrWaitingRemove") return levelNumbers(v, 0, state::kLevels);
        if (key == "StarArray") return levelNumbers(v, 0, 4);
        return plainArray(v);
    case FieldType::Object:
        return v.isObject() ? progressRecord(v) : rt::Value();
    }
    return {};
}

// Hearts: each flag 0 or 1, so that the count and the flags tell the same story as far as they can.
void clampHearts(const rt::Value& out) {
    for (int i = 1; i <= 5; ++i) {
        std::string k = "LifeFill_" + std::to_string(i);
        rt::Value v = out.get(k);
        if (v.isNumeric()) out.set(k, rt::Value(v.toInt() != 0 ? 1 : 0));
    }
}

// A count of broken hearts outside 0 to 5 tells nothing: the flags say how many are broken.
void countFollowsFlags(const rt::Value& parsed, const rt::Value& out) {
    auto count = finiteNumber(parsed.get("LifeFill_Count"));
    if (!count || (*count >= 0 && *count <= 5)) return;
    int broken = 0;
    for (int i = 1; i <= 5; ++i)
        if (out.get("LifeFill_" + std::to_string(i)).toInt() == 1) ++broken;
    out.set("LifeFill_Count", rt::Value(broken));
}

// The language key must be one of the 25 and its index text must name it.
void checkLanguage(const rt::Value& out) {
    auto& members = out.object()->members;
    rt::Value lang = members.get("Language");
    if (!lang.isUndefined() && state::languageIndex(lang.toString()) == 0) {
        members.erase("Language");
        members.erase("Langstr");
        return;
    }
    rt::Value idx = members.get("Langstr");
    if (idx.isUndefined()) return;
    const std::string s = idx.toString();
    bool digits = !s.empty() && s.size() <= 2 && s[0] != '0' && std::all_of(s.begin(), s.end(), ::isdigit);
    int n = digits ? std::stoi(s) : 0;
    if (!s.empty() && (n < 1 || n > 25)) {
        members.erase("Langstr");
        return;
    }
    if (!s.empty() && lang.isString())
        members.set("Langstr", std::to_string(state::languageIndex(lang.toString())));
}

} // namespace

bool isAdoptable(const rt::Value& record) {
    // What would not write back as it was read would be saved damaged and never upload again.
    return record.isObject() && !record.get("tcoin").isNullish() && state::io::writesBackAsRead(record);
}

rt::Value sanitizeCloudRecord(const rt::Value& parsed) {
    rt::Value out = rt::Value::newObject();
    if (!parsed.isObject()) return out;
    auto tcoin = finiteNumber(parsed.get("tcoin"));
    if (!tcoin) return out;
    for (const auto& [k, v] : parsed.object()->members.entries()) {
        if (k == "tcoin") {
            out.set(k, clampedInt(std::max(0.0, *tcoin), "totalCoins"));
        } else if (k == "data") {
            out.set(k, rt::Value::newObject()); // present in every record, never used
        } else if (k == "completed") {
            if (v.isObject()) out.set(k, completionMap(v));
        } else if (levelKey(k)) {
            if (v.isObject()) out.set(k, rt::Value::newObject()); // a completion mark, never read back
        } else if (int d = decadeKey(k); d >= 0) {
            if (v.isObject()) out.set(k, decadeRecord(v, d));
        } else if (const state::FieldInfo* info = state::findField(k);
                   info && info->persistence != state::Persistence::Memory) {
            rt::Value fv = fieldValue(*info, v);
            if (!fv.isUndefined()) out.set(k, fv);
        }
    }
    clampHearts(out);
    countFollowsFlags(parsed, out);
    checkLanguage(out);
    return out;
}

rt::Value cloudRecordFromText(std::string_view text) {
    auto r = rt::readJson(text);
    if (!r.ok()) return rt::Value::newObject();
    return sanitizeCloudRecord(r.value);
}

std::vector<uint8_t> snapshotBytes(const rt::Value& record) {
    auto r = rt::writeJson(record);
    if (!r.ok()) return {};
    return std::vector<uint8_t>(r.value.begin(), r.value.end());
}

} // namespace qv::svc

/*
 * Reads a JSON record into a MergeRule, collecting problems instead of stopping at the first. Only
 * a record that is no object ends the reading early; otherwise a refused field adds a line and the
 * remaining fields are still read, so callers must look at errors as well as the returned rule.
 */
#include "levels/merge_rule.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace qv::levels {

using nlohmann::json;

MergeRule readMergeRule(const json& j, std::vector<std::string>& errors) {
    MergeRule m;
    auto error = [&](const std::string& where, const std::string& what) {
        errors.push_back("mergeRule" + (where.empty() ? "" : "." + where) + ": " + what);
    };
    if (!j.is_object()) {
        error("", "must be an object");
        return m;
    }
    static const char* const kKeys[] = {"parts",        "result",  "messageZone", "messageForAnyObject",
                                        "startUnlocks", "restore", "extraEndings"};
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys))
            error("", "unknown field \"" + it.key() + "\"");
    // Gives 0 for a refused value, which the comparisons below treat as not read. 2.0 is refused
    // too, being a float in JSON terms.
    auto frame = [&](const json& v, const std::string& where) {
        if (v.is_number_integer() && v.get<long long>() >= 1 && v.get<long long>() <= 9)
            return static_cast<int>(v.get<long long>());
        error(where, "must be an object frame 1..9");
        return 0;
    };
    // On a const json, operator[] needs an existing key, hence contains first.
    const json* parts = j.contains("parts") ? &j["parts"] : nullptr;
    if (!parts || !parts->is_array() || parts->size() != 2) {
        error("parts", "must name the two parts' frames");
    } else {
        m.first = frame((*parts)[0], "parts[0]");
        m.second = frame((*parts)[1], "parts[1]");
        // Two unreadable parts are both 0; testing m.first avoids reporting them again as equal.
        if (m.first && m.first == m.second) error("parts", "must be two different frames");
    }
    if (j.contains("result")) m.result = frame(j["result"], "result");
    // Also runs when "result" is absent: parts [5, 2] collide with the default 5.
    if (m.result && (m.result == m.first || m.result == m.second))
        error("result", "must not be a part's frame");
    if (!j.contains("messageZone") || !j["messageZone"].is_string() ||
        j["messageZone"].get<std::string>().empty())
        error("messageZone", "must name the clip of the combine-first message");
    else
        m.messageZone = j["messageZone"].get<std::string>();
    // An absent flag keeps its default without an error.
    auto flag = [&](const char* name, bool& out) {
        if (!j.contains(name)) return;
        if (j[name].is_boolean())
            out = j[name].get<bool>();
        else
            error(name, "must be true or false");
    };
    flag("messageForAnyObject", m.messageForAnyObject);
    flag("startUnlocks", m.startUnlocks);
    flag("restore", m.restore);
    if (j.contains("extraEndings")) {
        const json& e = j["extraEndings"];
        if (!e.is_object()) error("extraEndings", "must map labels to \"success\" or \"failure\"");
        // The is_object test guards the loop because key() throws on an array's iterator.
        for (auto it = e.begin(); e.is_object() && it != e.end(); ++it) {
            if (*it == "success" || *it == "failure")
                m.extraEndings[it.key()] = *it == "success";
            else
                error("extraEndings." + it.key(), "must be \"success\" or \"failure\"");
        }
    }
    return m;
}

} // namespace qv::levels

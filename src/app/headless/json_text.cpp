/*
 * Parses JSON without exceptions, so text that is not JSON is handled as plain characters or as no
 * match instead of throwing.
 */
#include "app/headless/json_text.h"

#include <nlohmann/json.hpp>

namespace qv::app::headless {

std::string oneLineJson(const std::string& json) {
    if (json.find_first_of("\r\n") == std::string::npos) return json;
    auto v = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!v.is_discarded()) return v.dump();
    std::string s = json;
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

bool jsonMatches(const std::string& fieldJson, const std::string& expected) {
    if (fieldJson == expected) return true;
    auto field = nlohmann::json::parse(fieldJson, nullptr, false);
    if (field.is_discarded()) return false;
    auto want = nlohmann::json::parse(expected, nullptr, false);
    if (!want.is_discarded() && field == want) return true;
    // Covers text that parses as another type: a field holding "5" matches a bare 5, although
    // string and number compare unequal above.
    return field.is_string() && field.get_ref<const std::string&>() == expected;
}

} // namespace qv::app::headless

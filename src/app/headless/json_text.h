#pragma once
// The JSON side of the driver: values printed on one line, and the comparison `until-field` uses.

#include <string>

namespace qv::app::headless {

// The JSON text on a single line (key order kept); text that is not JSON has its line breaks blanked.
std::string oneLineJson(const std::string& json);

// Whether a field's JSON holds `expected`: the same JSON value (so 1 matches 1.0 and key order does
// not matter), or, for a string field, the string's content written bare (english for "english").
bool jsonMatches(const std::string& fieldJson, const std::string& expected);

} // namespace qv::app::headless

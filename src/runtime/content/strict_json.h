#pragma once
// JSON reading for packages: stricter than the library's own parser. A duplicate key would otherwise
// let the last one win silently, and unbounded nesting or text would cost memory and stack before any
// check of the content could run.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "runtime/content/package_limits.h"

namespace qv::rt {

// Takes one member of a streamed object as soon as it has been read; returns "" to go on, or why the
// reading must stop.
using JsonMemberSink = std::function<std::string(const std::string& key, nlohmann::json&& value)>;
// Top-level keys whose object members are handed to a sink one by one instead of being kept in the
// document (which keeps a null in their place). A package's thousands of symbols are then never all
// in memory twice, once as JSON and once as definitions.
using JsonStreams = std::map<std::string, JsonMemberSink, std::less<>>;

// Parses `text` into `out`; returns "" on success, else why it failed.
std::string readStrictJson(std::string_view text, const PackageLimits& limits, nlohmann::json& out,
                           const JsonStreams* streams = nullptr);

} // namespace qv::rt

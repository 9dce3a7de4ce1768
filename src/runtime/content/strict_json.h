#pragma once
// JSON reading for packages: stricter than the library's own parser. A duplicate key would otherwise
// let the last one win silently, and unbounded nesting or text would cost memory and stack before any
// check of the content could run.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "runtime/content/package_limits.h"

namespace qv::rt {

// Parses `text` into `out`; returns "" on success, else why it failed.
std::string readStrictJson(std::string_view text, const PackageLimits& limits, nlohmann::json& out);

} // namespace qv::rt

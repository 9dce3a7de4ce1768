#pragma once
// JSON text onto the value model: objects keep their key order, whole numbers that fit 32 bits become
// int and every other number a Number, as the runtime's own parser would give them. The text may come
// from elsewhere (a cloud snapshot, a download), so size and nesting are bounded.

#include <cstddef>
#include <string_view>

#include "runtime/text/text_result.h"
#include "runtime/value/value.h"

namespace qv::rt {

struct JsonLimits {
    size_t maxBytes = 4 << 20;
    size_t maxDepth = 128; // nested arrays and objects
};

TextResult<Value> readJson(std::string_view text, const JsonLimits& limits = {});

} // namespace qv::rt

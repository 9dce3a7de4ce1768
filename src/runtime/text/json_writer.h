#pragma once
// The value model as JSON text. An int is written as a whole number and a Number always with a
// fraction or an exponent ("3.0", "1e+21"), so that reading the text back gives the same kinds; NaN and
// the infinities, which JSON cannot hold, become null. Members that are undefined are left out, as the
// runtime's own writer does; in an array they are written as null.
//
// Other kinds: a Date is written as its milliseconds, a byte array as an array of its byte values, an
// XML value as its text. An array's named members (keys that are no index) are not written. A structure
// that contains itself cannot be written and is reported as an error.

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/text/text_result.h"
#include "runtime/value/value.h"

namespace qv::rt {

struct JsonWriteOptions {
    int indent = 0;        // spaces per level; 0 writes everything on one line
    size_t maxDepth = 128; // nested arrays and objects
};

TextResult<std::string> writeJson(const Value& value, const JsonWriteOptions& options = {});

// A JSON string literal (with the quotes) of UTF-8 text; bytes that are not valid UTF-8 become U+FFFD.
std::string jsonQuote(std::string_view text);

} // namespace qv::rt

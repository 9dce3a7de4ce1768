#pragma once
// The JSON face of a save file, for people looking inside one. Plain JSON where JSON has the kind:
// null, true/false, integers for ints, numbers with a fraction or exponent for Numbers (2.0 stays
// 2.0), strings, arrays and objects with their keys in file order. Tagged objects for the rest, so
// that from-json gives back exactly what to-json was shown:
//   {"$undefined": true}
//   {"$number": "NaN"} (also "Infinity", "-Infinity")
//   {"$date": 1700000000000.0} (milliseconds since the epoch; "NaN" for an invalid date)
//   {"$bytes": "00ff07"} (hexadecimal)
//   {"$xml": "<feed/>"}
//   {"$array": [...], "$assoc": {...}} an array with named members
//   {"$class": "Name", "$members": {...}} a typed object, or one with a member name starting with '$'
//   {"$id": 1, ...} on an array, object or byte array that the file holds in more than one place,
//   and {"$ref": 1} at every later place, so shared and self-holding values keep their shape.

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/value/value.h"

namespace qv::tools {

using Json = nlohmann::ordered_json;

// Writes the JSON face of v (two spaces a level, no final new line); false when the output failed.
// `mayShare` false says that v holds no container in two places (a decoded file with no references
// back), which spares finding out.
bool writeValueJson(const rt::Value& v, std::ostream& out, bool mayShare = true);

// Fails with a one-line message in `error` on anything that is not in the form above, or that nests
// deeper than `maxDepth`.
bool jsonToValue(const Json& j, rt::Value& out, std::string& error, size_t maxDepth = 256);

} // namespace qv::tools

#pragma once
// A content package read into memory: its symbols and sounds by linkage name, the document symbol, the
// names the program will ask for, and for a level file its level record.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "runtime/display/timeline_def.h"
#include "runtime/media/sound_def.h"

namespace qv::rt {

// One problem found in a package, with the symbol (or sound) it belongs to; "" for the package itself.
struct PackageError {
    std::string symbol;
    std::string message;
    std::string text() const { return symbol.empty() ? message : symbol + ": " + message; }
};

// Names a symbol promises to the code that uses it.
struct Requirement {
    std::string symbol;
    std::vector<std::string> children; // instance-name paths through placements, "a" or "a.b.c"
    std::vector<std::string> labels;
};

struct Package {
    std::string name;     // the bare file name
    std::string document; // "" when the package has no document symbol
    std::map<std::string, std::shared_ptr<const TimelineDef>, std::less<>> symbols;
    std::map<std::string, std::shared_ptr<const SoundDef>, std::less<>> sounds;
    std::vector<Requirement> requirements;
    std::shared_ptr<const nlohmann::json> level; // the level record of a level file, else null
    size_t bytes = 0;                            // size of the file it was read from
};

} // namespace qv::rt

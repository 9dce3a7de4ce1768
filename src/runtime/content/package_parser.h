#pragma once
// Reading the text of a package into a Package. This checks the form of every field; whether the
// names and frames it uses fit together is the validator's job.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/content/package.h"
#include "runtime/content/package_limits.h"

namespace qv::rt {

struct ContentRules {
    PackageLimits limits;
    // The language keys in the order of the game's language table: a caption symbol gets one frame
    // per key it lists, in this order, and a key outside the table is an error. Empty: any key, in
    // alphabetical order.
    std::vector<std::string> captionLanguages;
};

struct ParsedPackage {
    std::shared_ptr<Package> package; // null when the text is not a package at all
    std::vector<PackageError> errors;
};

ParsedPackage parsePackage(std::string_view text, const ContentRules& rules);

} // namespace qv::rt

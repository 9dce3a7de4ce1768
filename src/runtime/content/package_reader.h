#pragma once
// From the bytes of a package file to a package ready to install: read, then validate against the
// domain it is going into. Any problem makes the whole package a load error.

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/content/class_domain.h"
#include "runtime/content/package_parser.h"

namespace qv::rt {

struct ReadResult {
    std::shared_ptr<const Package> package; // null unless the package is sound
    std::vector<PackageError> errors;
    bool ok() const { return package != nullptr; }
};

// `expectedName` is the bare name it was requested by; a package naming itself otherwise is refused.
ReadResult readPackage(std::string_view bytes, std::string_view expectedName, const ClassDomain* target,
                       const ContentRules& rules);

} // namespace qv::rt

#pragma once
// Checks that what a package promises fits together: frames, labels, spans, action targets, keys, the
// symbols its children place, behaviours, the names it promises, nesting and size. Names are resolved
// the way they will be at run time: through the domain the package goes into (its parents first),
// then the package itself.

#include <vector>

#include "runtime/content/class_domain.h"
#include "runtime/content/package.h"
#include "runtime/content/package_limits.h"

namespace qv::rt {

// `target` may be null: then only the package's own symbols resolve and no behaviour is known.
std::vector<PackageError> validatePackage(const Package& package, const ClassDomain* target,
                                          const PackageLimits& limits);

} // namespace qv::rt

#include "runtime/content/package_reader.h"

#include "runtime/content/package_validator.h"

namespace qv::rt {

ReadResult readPackage(std::string_view bytes, std::string_view expectedName, const ClassDomain* target,
                       const ContentRules& rules) {
    ReadResult out;
    ParsedPackage parsed = parsePackage(bytes, rules);
    out.errors = std::move(parsed.errors);
    if (!parsed.package) return out;
    const Package& p = *parsed.package;
    if (!expectedName.empty() && p.name != expectedName)
        out.errors.insert(out.errors.begin(),
                          PackageError{{},
                                       "package is named \"" + p.name + "\", expected \"" +
                                           std::string(expectedName) + "\""});
    // The parse errors come first; the checks of names and frames still run so that one load reports
    // everything that is wrong with the file.
    auto more = validatePackage(p, target, rules.limits);
    out.errors.insert(out.errors.end(), more.begin(), more.end());
    if (out.errors.empty()) out.package = std::move(parsed.package);
    return out;
}

} // namespace qv::rt

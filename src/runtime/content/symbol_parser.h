#pragma once
// Reading one symbol and one sound of a package. Internal to the content module: the package reader
// calls these, the validator checks what they produce.

#include <memory>
#include <string>

#include "runtime/content/json_fields.h"
#include "runtime/content/package_parser.h"

namespace qv::rt::content {

// Takes the texts it keeps out of `j`.
std::shared_ptr<TimelineDef> parseSymbol(const std::string& name, json& j, const ContentRules& rules,
                                         ErrorList& errors);
std::shared_ptr<SoundDef> parseSound(const std::string& name, const json& j, const ContentRules& rules,
                                     ErrorList& errors);

} // namespace qv::rt::content

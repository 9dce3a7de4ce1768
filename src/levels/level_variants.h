#pragma once
// The named variant codes a level record can ask for ("variants.code"), each registered once and
// reused by every level that names it.

#include "level_engine/level_variant.h"

namespace qv::levels {

// Adds every variant of the program: "merge" (two objects combined into one, driven by "mergeRule").
void registerLevelVariants(level_engine::VariantRegistry& registry);

} // namespace qv::levels

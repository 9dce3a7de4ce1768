/*
 * Maps the name "merge" to a factory that makes a new Merge on each call.
 */
#include "levels/level_variants.h"

#include "levels/merge.h"

namespace qv::levels {

void registerLevelVariants(level_engine::VariantRegistry& registry) {
    registry.add("merge", [] { return std::make_unique<Merge>(); });
}

} // namespace qv::levels

#pragma once
// The variant registry as the program builds it, for tests that run levels with code of their own.

#include <memory>

#include "levels/level_variants.h"

namespace qv::levels::testing {

inline std::shared_ptr<const level_engine::VariantRegistry> programVariants() {
    auto r = std::make_shared<level_engine::VariantRegistry>();
    registerLevelVariants(*r);
    return r;
}

} // namespace qv::levels::testing

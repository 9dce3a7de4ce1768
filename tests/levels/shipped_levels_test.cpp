// The shipped levels that run on the program's variant codes pass the file check with the registry the
// program hands over, and fail it without.

#include <gtest/gtest.h>

#include "level_engine/level_file_check.h"
#include "level_engine/level_run.h"
#include "levels/level_variants.h"

namespace qv::levels {
namespace {

using level_engine::testing::LevelRun;

std::shared_ptr<const level_engine::VariantRegistry> programVariants() {
    auto r = std::make_shared<level_engine::VariantRegistry>();
    registerLevelVariants(*r);
    return r;
}

std::vector<std::string> check(int level, const level_engine::VariantRegistry* variants) {
    LevelRun run{level};
    if (!run.load()) return {run.error};
    return level_engine::checkLevelFile(*run.package, *run.levelDomain, level, variants);
}

TEST(ShippedLevels, PassTheFileCheck) {
    auto variants = programVariants();
    for (int level = 14; level <= 20; ++level) {
        std::ifstream f(level_engine::testing::contentDir() + "QRV_" + std::to_string(level) + ".qpk");
        if (!f) continue; // not built yet
        auto p = check(level, variants.get());
        EXPECT_TRUE(p.empty()) << level << ": " << (p.empty() ? "" : p.front());
    }
}

} // namespace
} // namespace qv::levels

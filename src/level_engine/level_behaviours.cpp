/*
 * Fills the registry with a factory for each behaviour name, so that a symbol's name is enough to
 * make its behaviour.
 */
#include "level_engine/level_behaviours.h"

#include "level_engine/level_controller.h"
#include "level_engine/level_document.h"
#include "level_engine/level_panels.h"

namespace qv::level_engine {

void registerLevelBehaviours(rt::BehaviourRegistry& r, const LevelPlatform& platform) {
    // The platform is captured by value, as the factory may run long after the caller's reference
    // has gone.
    r.add("LevelController",
          [platform](const rt::TimelineDef&) { return std::make_unique<LevelController>(platform); });
    r.add("LevelDocument", [](const rt::TimelineDef& d) { return std::make_unique<LevelDocument>(d); });
    r.add("GamePlayUI", [](const rt::TimelineDef&) { return std::make_unique<GamePlayUI>(); });
    r.add("SettingsPanel", [](const rt::TimelineDef&) { return std::make_unique<SettingsPanel>(); });
}

} // namespace qv::level_engine

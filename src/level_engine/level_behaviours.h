#pragma once
// The behaviours of the level files and of the in-level panels, by the names their symbols use:
// "LevelController" (a level's gamecontainer), "LevelDocument", "GamePlayUI" (the HUD) and
// "SettingsPanel" (the in-level settings panel).

#include "level_engine/level_platform.h"
#include "runtime/content/behaviour_registry.h"

namespace qv::level_engine {

void registerLevelBehaviours(rt::BehaviourRegistry& registry, const LevelPlatform& platform);

} // namespace qv::level_engine

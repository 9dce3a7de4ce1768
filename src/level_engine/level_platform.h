#pragma once
// What a level runs on besides the shell: the program's clock and its sound output, and the variant
// code compiled into the program. The program hands these over once, when it registers the level
// behaviours; they outlive every level.

#include <memory>

#include "level_engine/level_variant.h"
#include "runtime/events/event_loop.h"
#include "runtime/media/sound_system.h"

namespace qv::level_engine {

struct LevelPlatform {
    rt::EventLoop& loop;
    rt::SoundSystem& sound;
    std::shared_ptr<const VariantRegistry> variants; // may be null: no level has code of its own
};

} // namespace qv::level_engine

/*
 * Plays effects and music by linkage name, each behind its own switch in the shell state, with the
 * host supplying the sound definitions.
 */
#include "services/sound_playback.h"

#include "runtime/media/sound_system.h"

namespace qv::svc {

void SoundPlayback::Playsound1(std::string_view linkage) {
    if (!host_.state().f.effctsound) return;
    auto def = host_.findSound(linkage);
    if (!def) return; // a name that is no sound plays nothing
    host_.soundSystem().play(*def, kEffectVolume);
}

void SoundPlayback::playMusic(std::string_view cls) {
    if (!host_.state().f.bgsoundon) return;
    // Stopping comes before the lookup, so an unknown name leaves silence, not the previous loop.
    host_.soundSystem().stopAll();
    auto def = host_.findSound(cls);
    if (!def) return;
    host_.soundSystem().loop(*def, kMusicVolume, rt::kPlayForever);
}

void SoundPlayback::soundOff() {
    host_.soundSystem().stopAll();
}

} // namespace qv::svc

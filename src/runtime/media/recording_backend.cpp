/*
 * Appends each call to a bounded in-memory list and plays nothing, keeping volumes as they were
 * passed.
 */
#include "runtime/media/sound_backend.h"

namespace qv::rt {

void RecordingSoundBackend::record(Call call) {
    // A long unattended run keeps only the most recent calls.
    constexpr size_t kMaxCalls = 10000;
    // Dropping half at once keeps the costly shift rare: at 10000 stored calls the oldest 5000 go,
    // and the new one makes 5001.
    if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
    calls_.push_back(std::move(call));
}

void RecordingSoundBackend::start(VoiceId voice, const SoundDef& def, int32_t plays, double volume) {
    record(Call{Call::Kind::Start, voice, def.name, plays, volume});
}

void RecordingSoundBackend::stop(VoiceId voice) {
    record(Call{Call::Kind::Stop, voice, {}, 0, 0});
}

void RecordingSoundBackend::setVolume(VoiceId voice, double volume) {
    record(Call{Call::Kind::Volume, voice, {}, 0, volume});
}

} // namespace qv::rt

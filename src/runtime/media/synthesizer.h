#pragma once
// Turns a sound description into samples: 44100 Hz, mono, float in -1..1. The same description
// always gives the same samples (noise comes from a generator with a fixed seed), so a sound can be
// cached, compared and tested.

#include <cstddef>
#include <vector>

#include "runtime/media/sound_def.h"

namespace qv::rt {

inline constexpr int kSampleRate = 44100;
// A sound package may ask for anything; one sound never holds more than this.
inline constexpr double kMaxSoundMs = 60000;

// The description with every value brought into range: finite, note length 0..kMaxSoundMs with the
// notes cut so the whole sound fits, frequencies 0..Nyquist, gain 0..1, attack and release 0..note
// length. Synthesis, lengths and caching all use this form.
SoundDef sanitizedSoundDef(const SoundDef& def);

// Samples in one play of the sound.
size_t soundLengthSamples(const SoundDef& def);
// Milliseconds of one play of the sound (the samples' length, so timing and audio agree).
double soundLengthMs(const SoundDef& def);

std::vector<float> synthesize(const SoundDef& def);

} // namespace qv::rt

/*
 * Turns a sound description into samples by walking its notes with one running phase and shaping
 * each sample by an attack and release envelope and the gain. Lengths and synthesis both start
 * from sanitizedSoundDef, so they work from the same bounded values. The note length is rounded to
 * whole samples before it is multiplied by the note count, which keeps soundLengthSamples equal to
 * the size of what synthesize returns.
 */
#include "runtime/media/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qv::rt {

namespace {

double finiteOr(double v, double fallback) {
    return std::isfinite(v) ? v : fallback;
}

size_t msToSamples(double ms) {
    return static_cast<size_t>(std::llround(ms * kSampleRate / 1000.0));
}

// xorshift32: tiny, fast and the same on every platform, unlike the standard distributions.
struct NoiseSource {
    uint32_t state = 0x9E3779B9u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The state must not be zero, or it would stay zero; from a nonzero seed it runs over
        // 1..4294967295, which maps to about -1..1.
        return static_cast<float>(static_cast<double>(state) / 2147483647.5 - 1.0);
    }
};

double waveAt(SoundDef::Wave wave, double phase, NoiseSource& noise) {
    switch (wave) {
    case SoundDef::Wave::Sine:
        return std::sin(2.0 * std::numbers::pi * phase);
    case SoundDef::Wave::Square:
        return phase < 0.5 ? 1.0 : -1.0;
    case SoundDef::Wave::Triangle:
        // Starts at its peak: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
        return 4.0 * std::abs(phase - 0.5) - 1.0;
    case SoundDef::Wave::Saw:
        return 2.0 * phase - 1.0;
    case SoundDef::Wave::Noise:
        return noise.next();
    }
    return 0.0;
}

} // namespace

SoundDef sanitizedSoundDef(const SoundDef& def) {
    SoundDef s = def;
    switch (s.wave) {
    case SoundDef::Wave::Sine:
    case SoundDef::Wave::Square:
    case SoundDef::Wave::Triangle:
    case SoundDef::Wave::Saw:
    case SoundDef::Wave::Noise:
        break;
    // An enum can hold a number that no case names; such a wave becomes a sine.
    default:
        s.wave = SoundDef::Wave::Sine;
    }
    s.noteMs = std::clamp(finiteOr(s.noteMs, 0.0), 0.0, kMaxSoundMs);
    // Handling zero first keeps the division below valid. With 150 ms notes, 500 of them would
    // last 75000 ms, so the list is cut to 60000 / 150 = 400.
    if (s.noteMs <= 0)
        s.notes.clear();
    else if (static_cast<double>(s.notes.size()) * s.noteMs > kMaxSoundMs)
        s.notes.resize(static_cast<size_t>(kMaxSoundMs / s.noteMs));
    for (double& f : s.notes)
        f = std::clamp(finiteOr(f, 0.0), 0.0, kSampleRate / 2.0);
    // Attack and release are bounded by noteMs, so they must come after its own clamp.
    s.attackMs = std::clamp(finiteOr(s.attackMs, 0.0), 0.0, s.noteMs);
    s.releaseMs = std::clamp(finiteOr(s.releaseMs, 0.0), 0.0, s.noteMs);
    s.gain = std::clamp(finiteOr(s.gain, 0.0), 0.0, 1.0);
    return s;
}

size_t soundLengthSamples(const SoundDef& def) {
    SoundDef s = sanitizedSoundDef(def);
    return s.notes.size() * msToSamples(s.noteMs);
}

double soundLengthMs(const SoundDef& def) {
    return static_cast<double>(soundLengthSamples(def)) * 1000.0 / kSampleRate;
}

std::vector<float> synthesize(const SoundDef& def) {
    const SoundDef s = sanitizedSoundDef(def);
    const size_t perNote = msToSamples(s.noteMs);
    std::vector<float> out;
    out.reserve(s.notes.size() * perNote);

    // An attack and a release longer than the note together share it in their own proportion.
    double attack = static_cast<double>(msToSamples(s.attackMs));
    double release = static_cast<double>(msToSamples(s.releaseMs));
    // A 10 ms attack and a 40 ms release are 441 and 1764 samples; in a 30 ms note of 1323 samples
    // both are scaled by 0.6.
    if (attack + release > static_cast<double>(perNote) && attack + release > 0) {
        double scale = static_cast<double>(perNote) / (attack + release);
        attack *= scale;
        release *= scale;
    }

    NoiseSource noise;
    double phase = 0.0; // carried across notes so that a note change does not jump
    for (double freq : s.notes) {
        const double step = freq / kSampleRate;
        for (size_t i = 0; i < perNote; ++i) {
            double env = 1.0;
            double t = static_cast<double>(i);
            // Zero on the note's last sample, so a release ends in silence; where the two ramps
            // overlap, the lower one counts.
            double fromEnd = static_cast<double>(perNote - i) - 1.0;
            if (attack > 0 && t < attack) env = std::min(env, t / attack);
            if (release > 0 && fromEnd < release) env = std::min(env, fromEnd / release);
            out.push_back(static_cast<float>(waveAt(s.wave, phase, noise) * env * s.gain));
            phase += step;
            // Keeps the phase in 0..1, the range waveAt works on.
            phase -= std::floor(phase);
        }
    }
    return out;
}

} // namespace qv::rt

#pragma once
// A library sound: the recordings do not exist, so a sound symbol describes a short synthesized sound.

#include <cstdint>
#include <string>
#include <vector>

namespace qv::rt {

// A loop count this large never runs out: the game's "endless" music asks for it.
inline constexpr int32_t kPlayForever = 2147483647;

struct SoundDef {
    std::string name; // linkage name
    enum class Wave { Sine, Square, Triangle, Saw, Noise } wave = Wave::Sine;
    std::vector<double> notes{440.0}; // frequencies in Hz, played one after another
    double noteMs = 150;              // length of each note
    double attackMs = 5, releaseMs = 40;
    double gain = 0.5; // 0..1 before the channel volume
};

} // namespace qv::rt

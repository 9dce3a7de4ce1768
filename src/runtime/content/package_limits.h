#pragma once
// Bounds on what one content package may hold. A package is data from a file or a download, so every
// count that turns into memory or work is capped before it is used.

#include <cstddef>
#include <cstdint>

namespace qv::rt {

struct PackageLimits {
    size_t maxBytes = 16u << 20;        // the whole file
    size_t maxJsonDepth = 64;           // nested JSON arrays and objects
    size_t maxStringBytes = 8192;       // any text or key
    size_t maxSymbols = 20000;          // symbols of one package
    size_t maxSounds = 2000;            // sounds of one package
    size_t maxChildren = 2000;          // placements of one symbol
    int maxFrames = 20000;              // frames of one symbol
    size_t maxActionsPerFrame = 16;     // authored actions on one frame
    size_t maxNotes = 256;              // notes of one sound
    size_t maxParams = 64;              // behaviour parameters of one symbol
    int maxNesting = 32;                // symbols placed inside symbols, the instance itself counting 1
    uint64_t maxInstanceClips = 100000; // clips one instance may build over all its frames
    size_t maxErrors = 200;             // errors kept for one package; the rest are counted
};

} // namespace qv::rt

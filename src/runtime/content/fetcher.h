#pragma once
// Where the bytes of a package come from. The loader hands a fetcher a sink per load; installed
// packages are read from the content folder, and a remote source (a web client that checks the
// signature of what it downloads) plugs in through the same seam.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "runtime/events/event_loop.h"

namespace qv::rt {

// Any number of progress calls, then exactly one of done or fail. Calls may come at once, inside the
// fetch call, or later on the loop; those that arrive after the load was cancelled are dropped.
struct FetchSink {
    std::function<void(uint64_t loaded, uint64_t total)> progress; // total 0 while unknown
    std::function<void(std::string bytes)> done;
    std::function<void(std::string message)> fail;
};

// Aborts a fetch still running; may be empty when the fetch needs no more than its owner cancelled.
using FetchAbort = std::function<void()>;
// Starts fetching the package of a bare name. Timers and requests it starts belong to `owner`, so
// that cancelling the load cancels them.
using Fetcher = std::function<FetchAbort(const std::string& bareName, Owner& owner, FetchSink sink)>;

// `<dir>/<bareName>.qpk`, read in chunks of `chunkBytes`, one chunk per loop turn, so that progress
// shows while a large file loads. A file larger than `maxBytes` fails before it is read.
Fetcher directoryFetcher(std::filesystem::path dir, uint64_t maxBytes, size_t chunkBytes = 256u << 10);

} // namespace qv::rt

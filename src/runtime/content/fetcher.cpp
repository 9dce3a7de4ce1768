/*
 * Reads package files from a folder in chunks, one per loop turn, so that a large file does not
 * hold up the loop. The fetcher checks and opens the file, then readChunk queues itself until all
 * bytes are in, reporting through the sink.
 */
#include "runtime/content/fetcher.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <system_error>

namespace qv::rt {

namespace {

struct FileRead {
    std::string name;
    std::ifstream in;
    std::string bytes;
    uint64_t total = 0;
    size_t chunk = 0;
    FetchSink sink;
    Owner* owner = nullptr;
};

void readChunk(const std::shared_ptr<FileRead>& r) {
    size_t have = r->bytes.size();
    // The last chunk is cut to what remains: 10 bytes in chunks of 4 report 4, 8 and 10. An empty
    // file reports 0 of 0 and is done on its first turn.
    size_t n = static_cast<size_t>(std::min<uint64_t>(r->chunk, r->total - have));
    r->bytes.resize(have + n);
    r->in.read(r->bytes.data() + have, static_cast<std::streamsize>(n));
    // The size was fixed at the start, so a file that has since become shorter ends here as a
    // failure.
    if (static_cast<size_t>(r->in.gcount()) != n) {
        r->sink.fail("could not read " + r->name);
        return;
    }
    r->sink.progress(r->bytes.size(), r->total);
    if (r->bytes.size() == r->total) {
        r->in.close();
        r->sink.done(std::move(r->bytes));
        return;
    }
    r->owner->loop().setTimeout(*r->owner, 0, [r] { readChunk(r); });
}

} // namespace

Fetcher directoryFetcher(std::filesystem::path dir, uint64_t maxBytes, size_t chunkBytes) {
    return [dir = std::move(dir), maxBytes, chunkBytes](const std::string& bareName, Owner& owner,
                                                        FetchSink sink) -> FetchAbort {
        auto r = std::make_shared<FileRead>();
        r->name = bareName + ".qpk";
        std::filesystem::path path = dir / r->name;
        std::error_code ec;
        uint64_t size = std::filesystem::file_size(path, ec);
        if (ec || !std::filesystem::is_regular_file(path, ec)) {
            sink.fail(r->name + " not found");
            return {};
        }
        if (size > maxBytes) {
            sink.fail(r->name + " is larger than " + std::to_string(maxBytes) + " bytes");
            return {};
        }
        r->in.open(path, std::ios::binary);
        if (!r->in) {
            sink.fail("could not open " + r->name);
            return {};
        }
        r->total = size;
        // A chunk size of zero would never advance, so at least one byte is read per turn.
        r->chunk = std::max<size_t>(1, chunkBytes);
        r->bytes.reserve(static_cast<size_t>(size));
        r->sink = std::move(sink);
        r->owner = &owner;
        owner.loop().setTimeout(owner, 0, [r] { readChunk(r); });
        return {}; // the chunks are timers of the owner: cancelling the owner ends the read
    };
}

} // namespace qv::rt

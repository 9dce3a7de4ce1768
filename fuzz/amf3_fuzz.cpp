// Whatever the bytes, decoding ends in a value or a message; a value that was read writes back and
// reads again into the same shape.

#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/storage/amf3.h"
#include "runtime/storage/value_graph.h"

using namespace qv::rt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Amf3Result first = decodeAmf3(std::span<const uint8_t>(data, size));
    if (!first.ok()) {
        if (!first.value.isUndefined()) __builtin_trap();
        return 0;
    }
    Amf3Bytes again = encodeAmf3(first.value);
    // A container first met as a dictionary key (which becomes text) or under a shadowed array key
    // is written where it is next met, which may be deeper: only the depth limit may refuse it.
    if (!again.ok()) {
        if (again.error.find("deeper") == std::string::npos) __builtin_trap();
        releaseGraph(first.value);
        return 0;
    }
    Amf3Result second = decodeAmf3(again.bytes);
    if (!second.ok() || !sameGraph(first.value, second.value)) __builtin_trap();
    releaseGraph(first.value);
    releaseGraph(second.value);
    return 0;
}

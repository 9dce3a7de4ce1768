#pragma once
// The save files hold one AMF3 value each, written the way the phone runtime's file stream writes an
// object with object encoding 3: no header, no version, just the value.
//
// What the encoder writes: undefined, null, false, true, int (as an AMF3 integer when it fits 29 bits,
// else as a double), Number (always a double, so 2.0 reads back as a Number), String, Array (the
// associative part in insertion order, then the dense part), Object (dynamic, members in insertion
// order; a className makes it a typed object whose members are all dynamic), Date, ByteArray and XML.
// Strings, objects and traits go through the three reference tables, and an object is registered
// before its members are written, so shared and self-referring values keep their shape. Identity,
// never equality, decides what is shared: two equal but distinct objects are written twice.
//
// What the decoder reads, besides all of the above: legacy XML documents, sealed and typed objects
// (sealed members first, then the dynamic ones, all into ObjectData::members with className set),
// the four vector kinds (as arrays) and dictionaries (as anonymous objects, keys turned into text).
// Externalizable objects cannot be read without their class's own code and are refused.
//
// Neither side ever throws: a file is outside input, and a damaged one is an error message.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/value/value.h"

namespace qv::rt {

struct Amf3Limits {
    // Containers (arrays, objects, vectors, dictionaries) nested deeper than this are refused.
    size_t maxDepth = 256;
    // Values made while decoding, summed over the whole file. A one-byte marker becomes a Value of
    // some eighty bytes, so this bounds the memory a small hostile file can claim.
    size_t maxValues = size_t{1} << 21;
    // Bytes of text copied out of the reference tables (member names, class names, dictionary keys).
    // A reference is one or two bytes but may name a long string; this stops that amplification.
    size_t maxCopiedTextBytes = size_t{32} << 20;
    // A file holds exactly one value; bytes after it mean the file is not what we wrote.
    bool allowTrailingBytes = false;
};

struct Amf3Result {
    Value value;
    std::string error; // empty on success; else one line naming the problem and its byte offset
    // True when some member referred back to an object or array that was still being filled. Such a
    // graph holds itself alive; releaseGraph (value_graph.h) frees it when it is no longer needed.
    bool cyclic = false;
    // True when the file referred back to an array, object or byte array it had already given; when
    // false, the value holds every container in one place only.
    bool shared = false;
    size_t consumed = 0; // bytes the value took
    bool ok() const { return error.empty(); }
};

Amf3Result decodeAmf3(std::span<const uint8_t> data, const Amf3Limits& limits = {});

struct Amf3Bytes {
    std::vector<uint8_t> bytes;
    std::string error; // empty on success
    bool ok() const { return error.empty(); }
};

// Fails (with no bytes) only for values the format cannot hold or the decoder would refuse: nesting
// deeper than limits.maxDepth, a string or array longer than 2^28 - 1. Members whose name is the
// empty string cannot be written (the empty name ends a member list) and are left out.
Amf3Bytes encodeAmf3(const Value& value, const Amf3Limits& limits = {});

} // namespace qv::rt

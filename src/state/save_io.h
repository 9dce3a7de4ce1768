#pragma once
// Reading and writing one AMF3 value per file in the storage folder.

#include <optional>
#include <string>

#include "runtime/value/value.h"

namespace qv::state::io {

enum class ReadKind {
    Missing, // no such file
    Empty,   // 0 bytes: created, never written
    Value,   // one value that the game can write back exactly as it read it
    Damaged, // anything else: unreadable, undecodable, or a value that would not write back
};

struct SaveRead {
    ReadKind kind = ReadKind::Missing;
    rt::Value value; // set for ReadKind::Value
};

SaveRead readSave(const std::string& path);
// The value a file holds; nullopt unless readSave finds a value.
std::optional<rt::Value> readValueFile(const std::string& path);

// A value the game can keep: written again as AMF3 it reads back the same, and it can travel as the
// cloud's JSON text (no structure that holds itself, nothing nested too deep for it).
bool writesBackAsRead(const rt::Value& v);

struct WriteResult {
    bool ok = true;
    std::string error; // the file and why, when !ok
    int code = 0;      // the errno of the failure, -1 when the value could not be encoded
};

// Replaces the file atomically; on failure the old file is kept.
WriteResult writeValueFile(const std::string& path, const rt::Value& v);
bool exists(const std::string& path);
// Leaves the file empty, creating it when missing.
WriteResult makeEmpty(const std::string& path);
// Moves the file aside as a numbered backup beside it; returns the backup's path or "".
std::string moveAside(const std::string& path);

} // namespace qv::state::io

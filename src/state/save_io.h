#pragma once
// Reading and writing one AMF3 value per file in the storage folder.

#include <optional>
#include <string>

#include "runtime/value/value.h"

namespace qv::state::io {

// The value a file holds; nullopt when it is missing, empty, damaged or too large.
std::optional<rt::Value> readValueFile(const std::string& path);
// Replaces the file atomically; false (and the old file kept) on failure.
bool writeValueFile(const std::string& path, const rt::Value& v);
bool exists(const std::string& path);
// Leaves the file empty, creating it when missing; false on failure.
bool makeEmpty(const std::string& path);
// Moves the file aside as a numbered backup beside it; returns the backup's path or "".
std::string moveAside(const std::string& path);

} // namespace qv::state::io

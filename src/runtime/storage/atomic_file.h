#pragma once
// Whole-file reads and writes for the save files. A save is replaced, never edited in place: the
// new content goes to a temporary file beside the old one, reaches the disk, and is then renamed
// over it, so a crash or a full disk leaves either the old file or the new one, never half of each.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::rt {

// Writes `data` as the whole content of `path`. On failure returns false, leaves the old file (or
// its absence) as it was and removes the temporary file; `error`, when given, says why. The file
// is private to the user (mode 0600). False also when the folder could not be flushed after the
// rename: the new content is then in place but might not survive a power cut. `errorCode`, when
// given, receives the errno of the failure, so that a caller can tell one kind of failure from another.
bool writeFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> data,
                     std::string* error = nullptr, int* errorCode = nullptr);

enum class ReadStatus {
    Ok,
    Missing,  // no such file
    TooLarge, // larger than the limit; nothing was kept
    Failed,   // exists but could not be read (a folder, no permission, an I/O error)
};

struct FileContent {
    ReadStatus status = ReadStatus::Failed;
    std::vector<uint8_t> bytes;
    std::string error; // set unless status is Ok
    bool ok() const { return status == ReadStatus::Ok; }
};

FileContent readWholeFile(const std::filesystem::path& path, size_t maxBytes);

// A regular file (or a link to one) exists at `path`.
bool fileExists(const std::filesystem::path& path);

// Makes `path` an empty file: created when missing, emptied otherwise (atomically, as above).
bool createEmptyFile(const std::filesystem::path& path, std::string* error = nullptr,
                     int* errorCode = nullptr);

// The temporary file name writeFileAtomic uses for `fileName`: "." + name + ".tmp-" and six letters
// or digits. A crash between creating and renaming it leaves it behind.
bool isTemporaryName(std::string_view entryName);
// Removes what interrupted writes left in `dir` (its own entries only, regular files of the name
// above, nothing else); returns how many went.
size_t removeStaleTemporaries(const std::filesystem::path& dir);

// Backups kept by moveAsideAsBackup.
constexpr int kMaxBackups = 3;

// Moves a damaged file out of the way instead of losing it: `path` becomes "<name>.bad1", an
// earlier ".bad1" becomes ".bad2", ".bad2" becomes ".bad3", and the oldest beyond three is dropped.
// A file whose bytes are those of a backup already kept is removed instead, so that the same bytes
// moved aside launch after launch never push an older, different backup out.
// False when `path` does not exist or cannot be moved; it is then still where it was.
bool moveAsideAsBackup(const std::filesystem::path& path, std::string* error = nullptr);

// The name of backup number n (1 is the newest) of `path`.
std::filesystem::path backupPath(const std::filesystem::path& path, int n);

} // namespace qv::rt

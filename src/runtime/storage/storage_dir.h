#pragma once
// The application's private storage folder, where the save files live:
// $XDG_DATA_HOME/quorvane, else ~/.local/share/quorvane, unless a folder is given (--data-dir).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace qv::rt {

// Looks up an environment variable; nullopt when it is not set. Tests pass their own.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment; HOME falls back to the user database when the variable is unset.
std::optional<std::string> systemEnv(const char* name);

// Where the folder is, without touching the disk. A non-empty `overrideDir` wins. Relative values
// of XDG_DATA_HOME or HOME are ignored, as the base-directory convention says. Empty when there is
// no home to be found.
std::filesystem::path storageDirPath(const std::filesystem::path& overrideDir = {},
                                     const EnvLookup& env = systemEnv);

struct StorageDir {
    std::filesystem::path path; // absolute
    std::string error;          // empty on success
    bool ok() const { return error.empty(); }
};

// Resolves the folder and creates it (and its parents) when missing; the folder itself is made
// private to the user (mode 0700).
StorageDir openStorageDir(const std::filesystem::path& overrideDir = {}, const EnvLookup& env = systemEnv);

} // namespace qv::rt

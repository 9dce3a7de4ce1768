/*
 * Finds the storage folder from an explicit override or the environment, then makes sure it exists
 * on disk. Choosing the path and creating it are separate steps, so the choice can be made without
 * side effects. An empty path means that no usable base was found, and opening turns it into an
 * error text.
 */
#include "runtime/storage/storage_dir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qv::rt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "quorvane";

// Unset, empty and relative values all give nullopt, so the caller moves on to its next choice.
std::optional<fs::path> absoluteVar(const EnvLookup& env, const char* name) {
    std::optional<std::string> v = env(name);
    if (!v || v->empty()) return std::nullopt;
    fs::path p(*v);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

} // namespace

std::optional<std::string> systemEnv(const char* name) {
    if (const char* v = std::getenv(name)) return std::string(v);
    if (std::strcmp(name, "HOME") != 0) return std::nullopt;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit, hence the fallback size. The strings in pw
    // point into this buffer, so the result is copied out before it goes away.
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd pw {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    return std::string(found->pw_dir);
}

fs::path storageDirPath(const fs::path& overrideDir, const EnvLookup& env) {
    if (!overrideDir.empty()) {
        std::error_code ec;
        fs::path abs = fs::absolute(overrideDir, ec);
        // If the current folder cannot be determined, the override is used as given, only
        // normalised.
        return (ec ? overrideDir : abs).lexically_normal();
    }
    if (auto data = absoluteVar(env, "XDG_DATA_HOME")) return (*data / kAppFolder).lexically_normal();
    if (auto home = absoluteVar(env, "HOME"))
        return (*home / ".local" / "share" / kAppFolder).lexically_normal();
    return {};
}

StorageDir openStorageDir(const fs::path& overrideDir, const EnvLookup& env) {
    StorageDir r;
    r.path = storageDirPath(overrideDir, env);
    if (r.path.empty()) {
        r.error = "no storage folder: neither XDG_DATA_HOME nor HOME is an absolute path";
        return r;
    }
    // lexically_normal leaves a trailing separator on "dir/"; the folder's own name is what counts.
    fs::path dir = r.path.has_filename() ? r.path : r.path.parent_path();
    std::error_code ec;
    // Parents get the default permissions; only the last folder is made with 0700 below, which is
    // why it is not left to create_directories.
    if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
    if (ec) {
        r.error = "cannot create " + dir.parent_path().string() + ": " + ec.message();
        return r;
    }
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        r.error = "cannot create " + dir.string() + ": " + std::strerror(errno);
        return r;
    }
    // EEXIST also comes back when a plain file has the name, so the kind is checked here.
    if (!fs::is_directory(dir, ec)) {
        r.error = dir.string() + " is not a folder";
        return r;
    }
    r.path = dir;
    return r;
}

} // namespace qv::rt

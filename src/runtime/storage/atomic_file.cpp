/*
 * Writes go through a temporary file in the target's own folder, which is flushed and closed
 * before the rename puts it in place. Reads load a file into memory under a byte limit that is
 * tested against the reported size and again against the bytes that really arrive. Leftover
 * temporaries are recognised by their name alone, so the pattern built for writing and the one
 * tested for cleaning share the same two constants. Damaged files move into a short row of
 * numbered backups, after a comparison with the backups already there.
 */
#include "runtime/storage/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::rt {

namespace fs = std::filesystem;

namespace {

// Always returns false, so a caller can report and leave in one statement. The errno value comes
// in as an argument because later calls, such as close, may overwrite errno.
bool failWith(std::string* error, const std::string& what, int err, int* errorCode = nullptr) {
    if (error) *error = what + ": " + std::strerror(err);
    if (errorCode) *errorCode = err;
    return false;
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kTemporaryLetters = 6; // mkostemp's XXXXXX

// A bare name such as "save.dat" has an empty parent, which open would reject, so it becomes "."
// here.
fs::path folderOf(const fs::path& path) {
    fs::path dir = path.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// The rename is only durable once the folder's entry list is on disk too.
bool syncFolder(const fs::path& dir, std::string* error, int* errorCode = nullptr) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failWith(error, "cannot open " + dir.string(), errno, errorCode);
    int rc = ::fsync(fd);
    // Saved before close, which may set errno itself. It only counts when rc is not 0.
    int err = errno;
    ::close(fd);
    // Some file systems cannot flush a folder; there is nothing more to do on those.
    if (rc != 0 && err != EINVAL && err != ENOTSUP)
        return failWith(error, "cannot flush " + dir.string(), err, errorCode);
    return true;
}

// write may take fewer bytes than asked, so the loop moves on by what was accepted: of 100 bytes
// with 60 taken, the next call offers the last 40. A signal before any byte was written (EINTR)
// just repeats the call. On false, errno still holds the reason for the caller.
bool writeAll(int fd, std::span<const uint8_t> data) {
    const uint8_t* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool writeFileAtomic(const fs::path& path, std::span<const uint8_t> data, std::string* error,
                     int* errorCode) {
    // A path such as "saves/" ends in a separator and names no file to replace, so it is refused
    // before anything is created.
    if (!path.has_filename()) return failWith(error, "no file name in " + path.string(), EINVAL, errorCode);
    const fs::path dir = folderOf(path);
    // Hidden, and named after the file it will replace, should a crash ever leave one behind.
    std::string tmpName = ".";
    tmpName += path.filename().string();
    tmpName += kTemporaryMark;
    tmpName += std::string(kTemporaryLetters, 'X');
    // Same folder as the target, because rename cannot cross file systems. mkostemp then
    // overwrites the X letters inside this string, so tmp holds the real name from there on.
    std::string tmp = (dir / tmpName).string();
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return failWith(error, "cannot create a temporary file in " + dir.string(), errno, errorCode);

    // The one way out after a failure once the temporary exists: it closes the descriptor if still
    // open, removes the file and reports the errno handed in, which close and unlink can no longer
    // disturb.
    auto abandon = [&](const std::string& what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return failWith(error, what, err, errorCode);
    };
    if (!writeAll(fd, data)) return abandon("cannot write " + tmp, errno);
    // Must come before the rename, or a crash could leave the new name pointing at content that
    // never reached the disk.
    if (::fsync(fd) != 0) return abandon("cannot flush " + tmp, errno);
    int rc = ::close(fd);
    // Marks the descriptor as gone, so that abandon does not close the same number a second time.
    // Some file systems report a write error only at close, hence the check below.
    fd = -1;
    if (rc != 0) return abandon("cannot close " + tmp, errno);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return abandon("cannot replace " + path.string(), errno);
    return syncFolder(dir, error, errorCode);
}

FileContent readWholeFile(const fs::path& path, size_t maxBytes) {
    FileContent r;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        // A missing folder on the way to the file gives ENOENT too, and so also counts as Missing.
        r.status = err == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        failWith(&r.error, "cannot open " + path.string(), err);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        failWith(&r.error, "cannot read " + path.string(), err);
        return r;
    }
    // Opening a folder for reading succeeds, so folders are caught here and not at open. The
    // status keeps its default, Failed.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        r.error = path.string() + " is not a regular file";
        return r;
    }
    if (static_cast<uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        r.status = ReadStatus::TooLarge;
        r.error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return r;
    }
    // The size is only a hint: the file may change while it is read, so the limit is kept as well.
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            // The buffer may grow to maxBytes + 1, one byte past the limit. Filling that byte
            // proves the file is too large without reading the rest. For a file of 100 bytes that
            // does not change, the buffer has 101, and the spare byte lets the next read report
            // the end without growing.
            if (got > maxBytes) break;
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
        }
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            failWith(&r.error, "cannot read " + path.string(), err);
            return r;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        r.status = ReadStatus::TooLarge;
        r.error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return r;
    }
    bytes.resize(got);
    r.bytes = std::move(bytes);
    r.status = ReadStatus::Ok;
    return r;
}

bool fileExists(const fs::path& path) {
    std::error_code ec;
    // Any error, such as a folder that may not be searched, also gives false, as the error code is
    // not looked at.
    return fs::is_regular_file(path, ec);
}

bool createEmptyFile(const fs::path& path, std::string* error, int* errorCode) {
    return writeFileAtomic(path, {}, error, errorCode);
}

bool isTemporaryName(std::string_view name) {
    // The shortest match has 13 characters: the dot, one character of file name, the mark of five
    // and six letters, as in ".a.tmp-Ab12Cd".
    if (name.size() < 2 + kTemporaryMark.size() + kTemporaryLetters || name[0] != '.') return false;
    std::string_view letters = name.substr(name.size() - kTemporaryLetters);
    std::string_view mark =
        name.substr(name.size() - kTemporaryLetters - kTemporaryMark.size(), kTemporaryMark.size());
    if (mark != kTemporaryMark) return false;
    for (char c : letters)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

size_t removeStaleTemporaries(const fs::path& dir) {
    size_t removed = 0;
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    // A folder that cannot be opened sets ec at once, so the loop does not run and the result is
    // 0.
    for (; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        std::error_code kindEc;
        // is_regular_file follows links, so a link to a regular file passes it and needs the
        // second test to be left alone.
        if (!e.is_regular_file(kindEc) || e.is_symlink(kindEc)) continue;
        if (!isTemporaryName(e.path().filename().string())) continue;
        if (::unlink(e.path().c_str()) == 0) ++removed;
    }
    return removed;
}

fs::path backupPath(const fs::path& path, int n) {
    fs::path p = path;
    p += ".bad" + std::to_string(n);
    return p;
}

namespace {

// Files over 64 MiB count as different without being read, which bounds the memory used to two
// such buffers. A file that cannot be read also counts as different, so the original is kept.
bool sameContent(const fs::path& a, const fs::path& b, uintmax_t size) {
    constexpr size_t kMaxCompared = 64u << 20;
    if (size > kMaxCompared) return false;
    FileContent x = readWholeFile(a, kMaxCompared), y = readWholeFile(b, kMaxCompared);
    return x.ok() && y.ok() && x.bytes == y.bytes;
}

// The backup that already holds these bytes, if any.
bool keptAlready(const fs::path& path, const struct stat& st) {
    for (int n = 1; n <= kMaxBackups; ++n) {
        fs::path b = backupPath(path, n);
        struct stat bs {};
        // Cheap tests first: only a regular file of equal size is worth reading. lstat does not
        // follow links, so a link under a backup name is no match.
        if (::lstat(b.c_str(), &bs) != 0 || !S_ISREG(bs.st_mode) || bs.st_size != st.st_size) continue;
        if (sameContent(path, b, static_cast<uintmax_t>(st.st_size))) return true;
    }
    return false;
}

} // namespace

bool moveAsideAsBackup(const fs::path& path, std::string* error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return failWith(error, "cannot move aside " + path.string(), errno);
    // A link is not a regular file to lstat, so it skips the comparison and is itself renamed
    // below, not its target.
    if (S_ISREG(st.st_mode) && keptAlready(path, st)) {
        if (::unlink(path.c_str()) != 0) return failWith(error, "cannot remove " + path.string(), errno);
        return true;
    }
    // Shift the older backups first; renaming onto the last one drops the oldest.
    for (int n = kMaxBackups - 1; n >= 1; --n) {
        fs::path from = backupPath(path, n);
        // Going from high to low keeps each file from landing on one not yet moved: with three
        // backups, 2 goes to 3, then 1 to 2. ENOENT only means a gap in the row.
        if (::rename(from.c_str(), backupPath(path, n + 1).c_str()) != 0 && errno != ENOENT)
            return failWith(error, "cannot rename " + from.string(), errno);
    }
    if (::rename(path.c_str(), backupPath(path, 1).c_str()) != 0)
        return failWith(error, "cannot move aside " + path.string(), errno);
    syncFolder(folderOf(path), nullptr); // the move is done; a backup need not survive a power cut
    return true;
}

} // namespace qv::rt

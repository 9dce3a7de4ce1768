#include "state/save_io.h"

#include "runtime/storage/amf3.h"
#include "runtime/storage/atomic_file.h"

namespace qv::state::io {

namespace {
// A save holds a few kilobytes; anything far larger is not ours.
constexpr size_t kMaxSaveBytes = 16u << 20;
} // namespace

std::optional<rt::Value> readValueFile(const std::string& path) {
    rt::FileContent c = rt::readWholeFile(path, kMaxSaveBytes);
    if (!c.ok() || c.bytes.empty()) return std::nullopt;
    rt::Amf3Result r = rt::decodeAmf3(c.bytes);
    if (!r.ok()) return std::nullopt;
    return r.value;
}

bool writeValueFile(const std::string& path, const rt::Value& v) {
    rt::Amf3Bytes b = rt::encodeAmf3(v);
    if (!b.ok()) return false;
    return rt::writeFileAtomic(path, b.bytes);
}

bool exists(const std::string& path) {
    return rt::fileExists(path);
}

bool makeEmpty(const std::string& path) {
    return rt::createEmptyFile(path);
}

std::string moveAside(const std::string& path) {
    if (!rt::moveAsideAsBackup(path)) return {};
    return rt::backupPath(path, 1).string();
}

} // namespace qv::state::io

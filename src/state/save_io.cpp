#include "state/save_io.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "runtime/storage/amf3.h"
#include "runtime/storage/atomic_file.h"
#include "runtime/storage/value_graph.h"
#include "runtime/text/json_writer.h"

namespace qv::state::io {

namespace {
// A save holds a few kilobytes and some thousands of values; anything far larger is not ours, and is
// refused before it costs the launch much time or memory.
constexpr size_t kMaxSaveBytes = 1u << 20;
constexpr size_t kMaxSaveValues = size_t{1} << 17;

// Values the record spells out when shared parts are written once per use, as JSON text does.
constexpr size_t kMaxSpelledValues = size_t{1} << 20;

WriteResult failed(const std::string& path, std::string error, int code) {
    return WriteResult{false, path + ": " + std::move(error), code};
}

// How many values `v` spells out, at most `limit` + 1; a structure that holds itself never ends and
// counts as more. A few shared arrays nested in each other spell out billions of values.
struct SpelledCount {
    size_t limit;
    std::unordered_map<const void*, size_t> done;
    std::unordered_set<const void*> open;

    size_t of(const rt::Value& v) {
        const void* id = v.identity();
        if (!id || (!v.isArray() && !v.isObject())) return 1;
        if (auto it = done.find(id); it != done.end()) return it->second;
        if (!open.insert(id).second) return limit + 1;
        size_t n = 1;
        auto add = [&](const rt::Value& e) {
            if (n <= limit) n += of(e);
        };
        if (v.isArray()) {
            for (const rt::Value& e : v.array()->dense)
                add(e);
            for (const auto& [k, e] : v.array()->assoc.entries())
                add(e);
        } else {
            for (const auto& [k, e] : v.object()->members.entries())
                add(e);
        }
        open.erase(id);
        n = std::min(n, limit + 1);
        done.emplace(id, n);
        return n;
    }
};
} // namespace

bool writesBackAsRead(const rt::Value& v) {
    if (SpelledCount{kMaxSpelledValues, {}, {}}.of(v) > kMaxSpelledValues) return false;
    if (!rt::writeJson(v).ok()) return false;
    rt::Amf3Bytes again = rt::encodeAmf3(v);
    if (!again.ok()) return false;
    rt::Amf3Result back = rt::decodeAmf3(again.bytes);
    bool same = back.ok() && rt::sameGraph(v, back.value);
    if (back.cyclic) rt::releaseGraph(back.value);
    return same;
}

SaveRead readSave(const std::string& path) {
    rt::FileContent c = rt::readWholeFile(path, kMaxSaveBytes);
    if (c.status == rt::ReadStatus::Missing) return {ReadKind::Missing, {}};
    if (!c.ok()) return {ReadKind::Damaged, {}};
    if (c.bytes.empty()) return {ReadKind::Empty, {}};
    rt::Amf3Limits limits;
    limits.maxValues = kMaxSaveValues;
    rt::Amf3Result r = rt::decodeAmf3(c.bytes, limits);
    if (!r.ok()) return {ReadKind::Damaged, {}};
    if (!writesBackAsRead(r.value)) {
        // A graph that holds itself is freed only once emptied.
        if (r.cyclic) rt::releaseGraph(r.value);
        return {ReadKind::Damaged, {}};
    }
    return {ReadKind::Value, std::move(r.value)};
}

std::optional<rt::Value> readValueFile(const std::string& path) {
    SaveRead r = readSave(path);
    if (r.kind != ReadKind::Value) return std::nullopt;
    return std::move(r.value);
}

WriteResult writeValueFile(const std::string& path, const rt::Value& v) {
    rt::Amf3Bytes b = rt::encodeAmf3(v);
    if (!b.ok()) return failed(path, b.error, -1);
    std::string error;
    int code = 0;
    if (!rt::writeFileAtomic(path, b.bytes, &error, &code)) return failed(path, error, code);
    return {};
}

bool exists(const std::string& path) {
    return rt::fileExists(path);
}

WriteResult makeEmpty(const std::string& path) {
    std::string error;
    int code = 0;
    if (!rt::createEmptyFile(path, &error, &code)) return failed(path, error, code);
    return {};
}

std::string moveAside(const std::string& path) {
    if (!rt::moveAsideAsBackup(path)) return {};
    return rt::backupPath(path, 1).string();
}

} // namespace qv::state::io

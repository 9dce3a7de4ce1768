/*
 * Writes accepted events as JSON lines to a size-limited file and mirrors them in the activity
 * log. init must succeed before logEvent accepts anything; an accepted event goes through jsonLine
 * to append, which moves a full file aside before writing. Failures are logged, not returned to
 * the caller.
 */
#include "runtime/clients/jsonl_analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <system_error>

#include "runtime/events/activity_log.h"

namespace qv::rt {

namespace {

void log(const std::string& line) {
    logActivity("analytics", line);
}

// Keys keep the order they were set in; a repeated key keeps its first place but takes the last
// value.
nlohmann::ordered_json paramsJson(const AnalyticsEvent& e) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [k, v] : e.params)
        params[k] = v;
    return params;
}

std::string dump(const nlohmann::ordered_json& j) {
    // Text that is not valid UTF-8 (a feed's broken name, say) is written with replacement characters
    // rather than losing the event.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

JsonlAnalytics::JsonlAnalytics(std::filesystem::path storageDir, uintmax_t maxFileBytes)
    : dir_(std::move(storageDir)), maxBytes_(maxFileBytes) {}

// A failed init also clears an earlier success, so later events are dropped.
bool JsonlAnalytics::init() {
    if (settings.initFails) {
        log("init failed");
        ready_ = false;
        return false;
    }
    log("init");
    ready_ = true;
    return true;
}

std::string JsonlAnalytics::jsonLine(const AnalyticsEvent& e) {
    nlohmann::ordered_json j;
    j["name"] = e.name;
    j["params"] = paramsJson(e);
    return dump(j);
}

void JsonlAnalytics::logEvent(const AnalyticsEvent& e) {
    if (!ready_) {
        log("dropped " + e.name + ": not initialised");
        return;
    }
    if (settings.refuses) {
        log("dropped " + e.name + ": service error");
        return;
    }
    // Logged before the write, so a failed write leaves both this line and a "dropped" one.
    log("event " + e.name + " " + dump(paramsJson(e)));
    if (!append(jsonLine(e) + "\n")) log("dropped " + e.name + ": cannot write " + std::string(kFileName));
}

bool JsonlAnalytics::append(const std::string& line) {
    std::error_code ec;
    std::filesystem::path path = file();
    uintmax_t size = std::filesystem::file_size(path, ec);
    // A file that does not exist yet sets ec and skips this. With a limit of 100 and 90 bytes
    // held, a 10-byte line still fits and an 11-byte one starts a new file.
    if (!ec && size + line.size() > maxBytes_) {
        std::filesystem::path old = path;
        old += ".1";
        std::filesystem::rename(path, old, ec);
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // Appending: each line goes after whatever the file already holds.
    const char* p = line.data();
    size_t left = line.size();
    bool ok = true;
    // write may take only part of the line, so the loop goes on from where it stopped; a call
    // interrupted by a signal is repeated.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::close(fd);
    return ok;
}

} // namespace qv::rt

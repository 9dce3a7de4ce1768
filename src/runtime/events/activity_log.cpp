/*
 * Keeps one process-wide list of kind and line pairs in the order recorded, from which a reader
 * drains one kind at a time.
 */
#include "runtime/events/activity_log.h"

#include <algorithm>

namespace qv::rt {

ActivityLog& ActivityLog::instance() {
    static ActivityLog log;
    return log;
}

void ActivityLog::record(const std::string& kind, const std::string& line) {
    // Bounded: a long unattended run keeps only the most recent lines.
    if (lines_.size() >= 100000) lines_.erase(lines_.begin(), lines_.begin() + 50000);
    lines_.emplace_back(kind, line);
}

std::vector<std::string> ActivityLog::take(const std::string& kind) {
    std::vector<std::string> out;
    for (auto& [k, l] : lines_)
        if (k == kind) out.push_back(l);
    // The other kinds keep their order, so a later take of them still reads oldest first.
    lines_.erase(std::remove_if(lines_.begin(), lines_.end(), [&](auto& e) { return e.first == kind; }),
                 lines_.end());
    return out;
}

void ActivityLog::clear() {
    lines_.clear();
}

} // namespace qv::rt

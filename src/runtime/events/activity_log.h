#pragma once
// What happened, by kind ("sounds", "requests", "analytics", "ads", "games", "push", "links", "trace"):
// the automation driver prints and clears one kind at a time. Nothing here is shown to the player.

#include <string>
#include <vector>

namespace qv::rt {

class ActivityLog {
  public:
    static ActivityLog& instance();
    void record(const std::string& kind, const std::string& line);
    // The lines of one kind since the last take of that kind.
    std::vector<std::string> take(const std::string& kind);
    void clear();

  private:
    std::vector<std::pair<std::string, std::string>> lines_;
};

inline void logActivity(const std::string& kind, const std::string& line) {
    ActivityLog::instance().record(kind, line);
}

} // namespace qv::rt

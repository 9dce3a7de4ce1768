#pragma once
// The analytics client: named events with text parameters under the service's standard keys, sent
// fire and forget.

#include <string>
#include <utility>
#include <vector>

namespace qv::rt {

// The service's standard parameter keys.
namespace analytics_key {
inline constexpr const char* LevelName = "level_name";
inline constexpr const char* ItemId = "item_id";
inline constexpr const char* ContentType = "content_type";
} // namespace analytics_key

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params; // in the order they were set
};

class AnalyticsClient {
  public:
    virtual ~AnalyticsClient() = default;
    virtual bool supported() const = 0;
    // False when the service reports that it could not start.
    virtual bool init() = 0;
    // Events before a successful init, or that the service refuses, are dropped.
    virtual void logEvent(const AnalyticsEvent& event) = 0;
};

} // namespace qv::rt

#pragma once
// The analytics client's local stand-in: every event it accepts becomes one JSON line appended to
// "analytics.jsonl" in the storage folder, {"name":...,"params":{...}}, and one line of the activity
// log ("analytics"). The file is kept below a size limit: when it is full it becomes
// "analytics.jsonl.1" (replacing an older one) and a new file starts.

#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/clients/analytics_client.h"

namespace qv::rt {

struct AnalyticsSettings {
    bool supported = true;
    bool initFails = false; // the service reports that it could not start
    bool refuses = false;   // the service answers every event with an error
};

class JsonlAnalytics final : public AnalyticsClient {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr uintmax_t kMaxFileBytes = 1u << 20;

    explicit JsonlAnalytics(std::filesystem::path storageDir, uintmax_t maxFileBytes = kMaxFileBytes);

    AnalyticsSettings settings;

    bool supported() const override { return settings.supported; }
    bool init() override;
    void logEvent(const AnalyticsEvent& event) override;

    std::filesystem::path file() const { return dir_ / kFileName; }
    // One event as the file holds it (without the line feed).
    static std::string jsonLine(const AnalyticsEvent& event);

  private:
    bool append(const std::string& line);

    std::filesystem::path dir_;
    uintmax_t maxBytes_;
    bool ready_ = false;
};

} // namespace qv::rt

#pragma once
// The six analytics events the game reports, each built by one logging operation and sent at once,
// fire and forget: nothing is queued, counted or saved, and nothing depends on the outcome.

#include <string>

#include "services/service_host.h"

namespace qv::svc {

class Analytics {
  public:
    explicit Analytics(ServiceHost& host) : host_(host) {}

    // The platform has an analytics client.
    bool supported() const;
    // False when the client reports a failed initialisation.
    bool init();

    // The varying value of each event, as text.
    void logLevelStartEvent(const std::string& level);        // "LEVEL_START"
    void logLevelEndEvent(const std::string& level);          // "LEVEL_END"
    void logNewReleaseEvent(const std::string& name);         // "NEW_RELEASE", only for a named game
    void logLanguageEvent(const std::string& language);       // "LANGUAGE"
    void logRewardVideoOpenedEvent(const std::string& where); // "REWARDED_AD_OPEN"
    void logRatingEvent(const std::string& where);            // "RATE"

    // Hooks of the level hand-over and the completion record that send nothing.
    void GAnalytics_Leve_Loading(int level) { (void)level; }
    void GAnalytics_Leve_Completed(int level) { (void)level; }

  private:
    void send(const char* name, const char* key, const std::string& value, const char* contentType);
    ServiceHost& host_;
};

} // namespace qv::svc

/*
 * Turns each logging call into one event with two parameters, the varying value and a fixed
 * content type, all passing through send. The client is fetched from the host anew on each call
 * and never stored here.
 */
#include "services/analytics.h"

#include "runtime/clients/analytics_client.h"

namespace qv::svc {

namespace key = rt::analytics_key;

bool Analytics::supported() const {
    rt::AnalyticsClient* c = host_.analyticsClient();
    return c && c->supported();
}

bool Analytics::init() {
    rt::AnalyticsClient* c = host_.analyticsClient();
    return c && c->init();
}

// The caller picks the key the value is filed under: logLevelEndEvent("12") gives an event
// LEVEL_END with "12" under LevelName and "LEVEL_ENDED" under ContentType.
void Analytics::send(const char* name, const char* paramKey, const std::string& value,
                     const char* contentType) {
    // Without a client the event is simply not sent; play goes on unchanged.
    if (!supported()) return;
    rt::AnalyticsEvent e;
    e.name = name;
    e.params = {{paramKey, value}, {key::ContentType, contentType}};
    host_.analyticsClient()->logEvent(e);
}

void Analytics::logLevelStartEvent(const std::string& level) {
    send("LEVEL_START", key::LevelName, level, "LEVEL_STARTED");
}

void Analytics::logLevelEndEvent(const std::string& level) {
    send("LEVEL_END", key::LevelName, level, "LEVEL_ENDED");
}

void Analytics::logNewReleaseEvent(const std::string& name) {
    // An empty name would report a release without saying which, so nothing is sent.
    if (name.empty()) return;
    send("NEW_RELEASE", key::ItemId, name, "NEW_RELEASE");
}

void Analytics::logLanguageEvent(const std::string& language) {
    send("LANGUAGE", key::ItemId, language, "LANGUAGE_SELECTED");
}

void Analytics::logRewardVideoOpenedEvent(const std::string& where) {
    send("REWARDED_AD_OPEN", key::ItemId, where, "REWARD_AD_OPEN");
}

void Analytics::logRatingEvent(const std::string& where) {
    send("RATE", key::ItemId, where, "RATING_EVENT");
}

} // namespace qv::svc

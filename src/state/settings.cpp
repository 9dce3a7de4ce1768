#include "state/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace qv::state {

bool loadSettings(const std::string& path, Settings& s, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object: " + path;
        return false;
    }
    auto str = [&](const char* key, std::string& out) {
        auto it = j.find(key);
        if (it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    str("remoteLevelFolder", s.remoteLevelFolder);
    str("promotionStorage", s.promotionStorage);
    str("offersFeed", s.offersFeed);
    str("probeAddress", s.probeAddress);
    str("adAppId", s.adAppId);
    str("rewardedUnitId", s.rewardedUnitId);
    str("leaderboardId", s.leaderboardId);
    str("storePage", s.storePage);
    str("developerPage", s.developerPage);
    str("fallbackPromoLink", s.fallbackPromoLink);
    str("fallbackPromoName", s.fallbackPromoName);
    str("fallbackPromoNameCong", s.fallbackPromoNameCong);
    str("feedbackMailTo", s.feedbackMailTo);
    str("facebook", s.facebook);
    str("instagram", s.instagram);
    str("twitter", s.twitter);
    str("whatsapp", s.whatsapp);
    str("levelSigningPublicKey", s.levelSigningPublicKey);
    str("caFile", s.caFile);
    str("build", s.build);
    auto list = [&](const char* key, std::vector<std::string>& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_array()) return;
        out.clear();
        for (auto& e : *it)
            if (e.is_string()) out.push_back(e.get<std::string>());
    };
    list("feedbackMailCc", s.feedbackMailCc);
    list("contactPageMailCc", s.contactPageMailCc);
    return true;
}

} // namespace qv::state

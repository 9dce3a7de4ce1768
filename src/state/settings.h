#pragma once
// The program's outside identifiers: remote folders, feeds, advert and leaderboard identifiers,
// store pages, mail recipients, social links, the level-signing key. Read from content/settings.json
// (or the file given with --settings).

#include <string>
#include <vector>

namespace qv::state {

struct Settings {
    std::string remoteLevelFolder;
    std::string promotionStorage;
    std::string offersFeed;
    std::string probeAddress;
    std::string adAppId;
    std::string rewardedUnitId;
    std::string leaderboardId;
    std::string storePage;
    std::string developerPage;
    std::string fallbackPromoLink;
    std::string fallbackPromoName;     // the start-up new-release button's, before the feed has answered
    std::string fallbackPromoNameCong; // the completion panel's twin of it
    std::string feedbackMailTo;
    std::vector<std::string> feedbackMailCc;
    std::vector<std::string> contactPageMailCc; // the contact page's copies (one address differs)
    std::string facebook, instagram, twitter, whatsapp;
    std::string levelSigningPublicKey; // hex, Ed25519
    std::string caFile;                // extra CA bundle for the remote hosts, "" for the system's
    std::string build = "-(64)";       // the build word that picks the offers feed's element
};

// Reads the settings; a missing key keeps its default, an unknown one is ignored with a line in
// `warnings`. Returns false with a message (and `out` unchanged) when the file is no regular file,
// is larger than a settings file can be, cannot be parsed, or holds a setting of the wrong kind.
bool loadSettings(const std::string& path, Settings& out, std::string* error,
                  std::vector<std::string>* warnings = nullptr);

} // namespace qv::state

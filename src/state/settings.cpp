/*
 * Loads the program's settings from a JSON file into a Settings value. Two tables tie each JSON
 * key to a member, one for texts and one for lists of texts, and loadSettings looks every key of
 * the file up in both. Values are gathered in a copy, which replaces the caller's settings only
 * after the whole file has been accepted. A refusal therefore leaves the caller with what it had.
 */
#include "state/settings.h"

#include <nlohmann/json.hpp>

#include "runtime/storage/atomic_file.h"

namespace qv::state {

namespace {

// The settings are a page of addresses and names; anything near this size is not a settings file.
constexpr size_t kMaxSettingsBytes = 1u << 20;

// The pointer to member lets one loop fill whichever field the key names.
struct TextSetting {
    const char* key;
    std::string Settings::*field;
};

struct ListSetting {
    const char* key;
    std::vector<std::string> Settings::*field;
};

// A new text setting needs a row here as well as its member; without one its key is reported as
// unknown and the member keeps its default.
const TextSetting kTexts[] = {
    {"remoteLevelFolder", &Settings::remoteLevelFolder},
    {"promotionStorage", &Settings::promotionStorage},
    {"offersFeed", &Settings::offersFeed},
    {"probeAddress", &Settings::probeAddress},
    {"adAppId", &Settings::adAppId},
    {"rewardedUnitId", &Settings::rewardedUnitId},
    {"leaderboardId", &Settings::leaderboardId},
    {"storePage", &Settings::storePage},
    {"developerPage", &Settings::developerPage},
    {"fallbackPromoLink", &Settings::fallbackPromoLink},
    {"fallbackPromoName", &Settings::fallbackPromoName},
    {"fallbackPromoNameCong", &Settings::fallbackPromoNameCong},
    {"feedbackMailTo", &Settings::feedbackMailTo},
    {"facebook", &Settings::facebook},
    {"instagram", &Settings::instagram},
    {"twitter", &Settings::twitter},
    {"whatsapp", &Settings::whatsapp},
    {"levelSigningPublicKey", &Settings::levelSigningPublicKey},
    {"caFile", &Settings::caFile},
    {"build", &Settings::build},
};

const ListSetting kLists[] = {
    {"feedbackMailCc", &Settings::feedbackMailCc},
    {"contactPageMailCc", &Settings::contactPageMailCc},
};

// Returns false in every case, so a caller can report and leave in one statement. A null error
// pointer drops the message.
bool refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

} // namespace

bool loadSettings(const std::string& path, Settings& s, std::string* error,
                  std::vector<std::string>* warnings) {
    rt::FileContent file = rt::readWholeFile(path, kMaxSettingsBytes);
    if (!file.ok()) return refuse(error, "settings " + file.error);
    // With exceptions off, a syntax error gives a discarded value, which the next test catches
    // together with valid JSON that is no object, such as a list.
    nlohmann::json j =
        nlohmann::json::parse(file.bytes.begin(), file.bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) return refuse(error, "not a JSON object: " + path);

    // A value of the wrong kind would quietly stand for an empty address: refuse the file instead.
    Settings read = s;
    // Walks the keys of the file, not the tables, so a setting the file leaves out keeps the value
    // copied from s.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        for (const TextSetting& t : kTexts) {
            if (key != t.key) continue;
            known = true;
            if (!it->is_string()) return refuse(error, path + ": the setting " + key + " must be text");
            read.*t.field = it->get<std::string>();
        }
        for (const ListSetting& l : kLists) {
            if (key != l.key) continue;
            known = true;
            if (!it->is_array())
                return refuse(error, path + ": the setting " + key + " must be a list of texts");
            // The list is built afresh and replaces the default instead of adding to it; an empty
            // JSON list gives an empty setting.
            std::vector<std::string> out;
            for (auto& e : *it) {
                if (!e.is_string())
                    return refuse(error, path + ": the setting " + key + " must be a list of texts");
                out.push_back(e.get<std::string>());
            }
            read.*l.field = std::move(out);
        }
        // Warnings are added as the keys are met, so some may already be there when a later key
        // makes the load fail.
        if (!known && warnings) warnings->push_back(path + ": unknown setting " + key + " is ignored");
    }
    s = std::move(read);
    return true;
}

} // namespace qv::state

#pragma once
// A stand-in shell for the game services and the cloud save: real state in a temporary folder, a manual
// clock, a stage, the games client's own stand-in, and a shell document that holds the cloud clips as
// the program's library makes them (taken from content/Quorvane.qpk).

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/clients/stand_in_games.h"
#include "runtime/content/class_domain.h"
#include "runtime/content/package_reader.h"
#include "services/fake_service_host.h"
#include "services/game_services.h"
#include "state/languages.h"

namespace qv::games_test {

using json = nlohmann::json;

// The shell document's cloud clips and the leaderboard view, with everything they are made of.
inline std::shared_ptr<rt::ClassDomain> cloudLibrary() {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/content/Quorvane.qpk");
    json full = json::parse(in);
    const json& syms = full["symbols"];
    json keep = json::object();
    std::function<void(const std::string&)> walk = [&](const std::string& name) {
        if (!syms.contains(name) || keep.contains(name)) return;
        keep[name] = syms[name];
        for (const json& c : syms[name].value("children", json::array()))
            walk(c["symbol"].get<std::string>());
    };
    const json& shellDoc = syms["ShellDocument"];
    json placed = json::array();
    for (const json& c : shellDoc["children"]) {
        std::string n = c["name"];
        if (n == "saveMc" || n == "loginpopup" || n == "RT_POP" || n == "SYNC_POP" || n == "RS_POP") {
            placed.push_back(c);
            walk(c["symbol"].get<std::string>());
        }
    }
    walk("games_leaderboard_view");
    keep["doc"] = {{"frames", 15}, {"labels", shellDoc["labels"]}, {"children", placed}};
    json pkg = {
        {"format", "qpk"}, {"version", 1}, {"package", "CloudClips"}, {"document", "doc"}, {"symbols", keep}};
    rt::ContentRules rules;
    for (size_t i = 1; i < state::kLanguageKeys.size(); ++i)
        rules.captionLanguages.emplace_back(state::kLanguageKeys[i]);
    auto domain = rt::ClassDomain::make("cloud test", std::make_shared<rt::BehaviourRegistry>());
    rt::ReadResult r = rt::readPackage(pkg.dump(), "CloudClips", domain.get(), rules);
    if (!r.ok()) {
        std::string why;
        for (auto& e : r.errors)
            why += e.text() + "\n";
        throw std::runtime_error("the cloud clips do not load:\n" + why);
    }
    domain->install(r.package);
    return domain;
}

class GamesHost : public svc_test::FakeServiceHost {
  public:
    GamesHost() : FakeServiceHost("qv_games_"), games(loopObj, folder.path / "games") {
        rt::ActivityLog::instance().clear();
        cfg.probeAddress = "https://probe.test/";
        cfg.leaderboardId = "board-1";
        webObj.answer(cfg.probeAddress, rt::ScriptedReply::text("ok"));
        domain = cloudLibrary();
        rt::Stage::setLanguageProvider([this] { return st.f.Language; });
        doc = domain->create("doc");
        doc->setName("shell");
        stage.root()->addChild(doc);
        doc->gotoAndStop("Title");
        st.shellFrame = 9;
        games.setViewHost(&stage, [this](std::string_view s) { return domain->create(s); });
        services = std::make_unique<svc::GameServices>(*this);
    }
    ~GamesHost() override {
        services.reset();
        ownerObj.cancelAll();
        rt::Stage::setLanguageProvider([] { return std::string("english"); });
    }

    // --- ServiceHost
    rt::GamesClient* gamesClient() override { return withClient ? &games : nullptr; }

    // The start-up's part: defaults, frame 4's flags, then the services' check.
    void startUp(unsigned session) {
        st.f.SessionNumber = session;
        st.f.isSignInFailed = true;
        st.f.isConnectedToGames = false;
        services->CheckPlayGamesServices();
    }
    void run(double ms) { loopObj.advance(ms); }
    std::vector<std::string> take(const std::string& kind = "games") {
        return rt::ActivityLog::instance().take(kind);
    }
    rt::ClipRef at(const std::string& path) const {
        rt::ClipRef c = doc;
        std::stringstream ss(path);
        std::string part;
        while (c && std::getline(ss, part, '.'))
            c = c->child(part);
        return c;
    }
    bool shown(const std::string& path) const {
        rt::ClipRef c = at(path);
        return c && c->visible();
    }
    // A tap as the finger makes it, straight to the clip's listeners.
    void tap(const std::string& path) {
        rt::ClipRef c = at(path);
        if (!c) throw std::runtime_error("no clip " + path);
        rt::PointerEvent e;
        e.type = rt::ev::Click;
        e.target = e.currentTarget = c.get();
        c->dispatch(e);
    }
    // The snapshot the game uses, as the stand-in's server holds it.
    std::string cloudText() const {
        std::ifstream in(folder.path / "games" / "snapshots" / "duzizaviDaveFile.data", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void putCloud(const std::string& text) {
        games.putSnapshot("duzizaviDaveFile", std::vector<uint8_t>(text.begin(), text.end()));
    }

    rt::StandInGames games;
    bool withClient = true;
    std::unique_ptr<svc::GameServices> services;
};

} // namespace qv::games_test

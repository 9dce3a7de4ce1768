#pragma once
// A stand-in shell for the adverts, network, push and analytics services: real state in a temporary
// folder, a manual clock, a stage, a scripted web, the clients' own stand-ins, and the panels a video
// is asked from. The shell operations the services call are recorded in order.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/app/application.h"
#include "runtime/clients/jsonl_analytics.h"
#include "runtime/clients/stand_in_ads.h"
#include "runtime/clients/stand_in_push.h"
#include "runtime/display/stage.h"
#include "runtime/events/activity_log.h"
#include "runtime/media/sound_system.h"
#include "runtime/net/link_opener.h"
#include "runtime/net/scripted_web_client.h"
#include "services/analytics.h"
#include "services/service_host.h"

namespace qv::outside_test {

struct Folder {
    std::filesystem::path path;
    Folder() {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               ("qv_outside_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

// A panel with its spinner, the way the video buttons' panels hold them.
struct Panel {
    rt::ClipRef clip = rt::Clip::createEmpty("panel");
    rt::ClipRef spinner = rt::Clip::createEmpty("pros1");
    Panel() {
        clip->addChild(spinner);
        spinner->setVisible(false);
    }
    // The spinner as its button leaves it: shown, playing.
    void spin() {
        spinner->setVisible(true);
        spinner->play();
    }
    bool spinning() const { return spinner->visible(); }
};

class OutsideHost : public svc::ServiceHost {
  public:
    OutsideHost()
        : st(folder.path.string()), ownerObj(loopObj, "test shell"), sound(loopObj), webObj(loopObj),
          ads(loopObj, stage), analyticsClientObj(folder.path), push(loopObj, folder.path), events(*this) {
        rt::ActivityLog::instance().clear();
        cfg.adAppId = "app-7";
        cfg.rewardedUnitId = "unit-7";
        cfg.probeAddress = "https://probe.test/";
        doc = rt::Clip::createEmpty("shell");
        stage.root()->addChild(doc);
        webObj.answer(cfg.probeAddress, rt::ScriptedReply::text(""));
    }

    // --- ServiceHost
    state::ShellState& state() override { return st; }
    const state::Settings& settings() const override { return cfg; }
    rt::EventLoop& loop() override { return loopObj; }
    rt::Owner& shellOwner() override { return ownerObj; }
    rt::Application& application() override { return app; }
    rt::SoundSystem& soundSystem() override { return sound; }
    rt::WebClient& web() override { return webObj; }
    rt::LinkOpener& links() override { return linksObj; }
    rt::ClipRef document() override { return doc; }
    rt::ClipRef docChild(std::string_view name) override { return doc->child(name); }
    rt::ClipRef getClass(std::string_view) override { return nullptr; }
    std::shared_ptr<const rt::SoundDef> findSound(std::string_view) override { return nullptr; }
    int shellFrame() const override { return frame; }
    void trace(const std::string& line) override { traces.push_back(line); }
    void deActivate() override { calls.push_back("deActivate"); }
    void continueFun() override { calls.push_back("continueFun"); }
    void enabletrue() override { calls.push_back("enabletrue"); }
    void doWatchVideoAction() override { calls.push_back("doWatchVideoAction"); }
    void processUpdateXML(const std::string&) override {}
    rt::AdsClient* adsClient() override { return withAds ? &ads : nullptr; }
    rt::AnalyticsClient* analyticsClient() override { return &analyticsClientObj; }
    rt::PushClient* pushClient() override { return pushClientOverride ? pushClientOverride : &push; }
    svc::Analytics* analyticsService() override { return &events; }
    svc::VideoPanels videoPanels() override {
        svc::VideoPanels p;
        auto take = [](Panel* from, rt::ClipRef& clip, rt::ClipRef& spinner) {
            if (!from) return;
            clip = from->clip;
            spinner = from->spinner;
        };
        take(shop, p.shop, p.shopSpinner);
        take(hint, p.hint, p.hintSpinner);
        take(lose, p.lose, p.loseSpinner);
        take(completion, p.completion, p.completionSpinner);
        take(hearts, p.hearts, p.heartsSpinner);
        return p;
    }

    std::vector<std::string> take(const std::string& kind) { return rt::ActivityLog::instance().take(kind); }

    Folder folder;
    state::ShellState st;
    state::Settings cfg;
    rt::EventLoop loopObj{true};
    rt::Stage stage{loopObj};
    rt::Owner ownerObj;
    rt::Application app;
    rt::SoundSystem sound;
    rt::ScriptedWebClient webObj;
    rt::RecordingLinkOpener linksObj;
    rt::ClipRef doc;
    rt::StandInAds ads;
    rt::JsonlAnalytics analyticsClientObj;
    rt::StandInPush push;
    rt::PushClient* pushClientOverride = nullptr;
    svc::Analytics events;
    bool withAds = true;
    int frame = 9;
    // The panels that exist now; null: none.
    Panel* shop = nullptr;
    Panel* hint = nullptr;
    Panel* lose = nullptr;
    Panel* completion = nullptr;
    Panel* hearts = nullptr;
    std::vector<std::string> calls;
    std::vector<std::string> traces;
};

} // namespace qv::outside_test

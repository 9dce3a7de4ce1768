#pragma once
// A stand-in shell for the promotion, feedback-mail and sound tests: real state in a temporary
// folder, a manual clock, a scripted web, a recording link opener, and a document with the clips the
// promotion reaches by name.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/application.h"
#include "runtime/display/clip.h"
#include "runtime/events/activity_log.h"
#include "runtime/events/event_loop.h"
#include "runtime/media/sound_def.h"
#include "runtime/media/sound_system.h"
#include "runtime/net/link_opener.h"
#include "runtime/net/scripted_web_client.h"
#include "services/service_host.h"
#include "state/settings.h"
#include "state/shell_state.h"

namespace qv::promo_test {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               ("qv_promo_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

class FakeHost : public svc::ServiceHost {
  public:
    FakeHost()
        : st(folder.path.string()), ownerObj(loopObj, "test shell"), sound(loopObj), webObj(loopObj),
          linksObj({"market"}) {
        rt::ActivityLog::instance().clear();
        st.f.path = folder.path.string();
        cfg.promotionStorage = "https://promo.test/";
        cfg.offersFeed = "https://promo.test/offers/Offers.xml";
        cfg.fallbackPromoLink = "https://store.test/app/fallback";
        cfg.fallbackPromoName = "Fallback Game";
        cfg.fallbackPromoNameCong = "Fallback Game Cong";
        cfg.feedbackMailTo = "support@quorvane.test";
        cfg.feedbackMailCc = {"team@quorvane.test", "qa@quorvane.test"};
        doc = rt::Clip::createEmpty("shell");
        for (const char* n : {"OutMc", "NewDummy", "PromoFrame", "newReleaseButton"})
            doc->addChild(rt::Clip::createEmpty(n));
        rt::ClipRef ask = rt::Clip::createEmpty("askpanel");
        for (const char* n : {"txt1", "yes", "no"})
            ask->addChild(rt::Clip::createEmpty(n));
        ask->setVisible(false);
        doc->addChild(ask);
        for (const char* n : {"clicknew1", "clicknew2", "clap", "Mainsound", "scene1", "scene2"}) {
            auto d = std::make_shared<rt::SoundDef>();
            d->name = n;
            sounds[n] = d;
        }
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
    std::shared_ptr<const rt::SoundDef> findSound(std::string_view linkage) override {
        auto it = sounds.find(std::string(linkage));
        return it == sounds.end() ? nullptr : it->second;
    }
    int shellFrame() const override { return frame; }
    void trace(const std::string& line) override { traces.push_back(line); }
    void deActivate() override {}
    void continueFun() override {}
    void enabletrue() override {}
    void doWatchVideoAction() override {}
    void processUpdateXML(const std::string& v) override { updates.push_back(v); }

    // --- helpers
    rt::ClipRef ask() { return doc->child("askpanel"); }
    void press(const rt::ClipRef& c, const char* type = rt::ev::MouseDown) {
        rt::PointerEvent e;
        e.type = type;
        e.target = e.currentTarget = c.get();
        c->dispatch(e);
    }
    // Lets every answer and load that is due arrive.
    void settle(double ms = 50) { loopObj.advance(ms); }
    std::vector<std::string> take(const std::string& kind) { return rt::ActivityLog::instance().take(kind); }
    std::filesystem::path file(const std::string& name) const { return folder.path / name; }
    void writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
    }
    bool traced(const std::string& start) const {
        for (auto& t : traces)
            if (t.rfind(start, 0) == 0) return true;
        return false;
    }

    TempFolder folder;
    state::ShellState st;
    state::Settings cfg;
    rt::EventLoop loopObj{true};
    rt::Owner ownerObj;
    rt::Application app;
    rt::SoundSystem sound;
    rt::ScriptedWebClient webObj;
    rt::RecordingLinkOpener linksObj;
    rt::ClipRef doc;
    std::map<std::string, std::shared_ptr<rt::SoundDef>> sounds;
    int frame = 4;
    std::vector<std::string> traces;
    std::vector<std::string> updates;
};

} // namespace qv::promo_test

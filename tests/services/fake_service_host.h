#pragma once
// The stand-in shell the services' tests build on: real state in a temporary folder, a manual clock, a
// stage, an application, sounds that are only recorded, a scripted web and a recording link opener.
// Every shell operation does nothing and every lookup finds nothing unless the test's own host says
// otherwise; the shell document is the deriving host's to make.
//
// The activity log is not cleared here: a deriving host clears it once its own members are made, so
// that what they log while being made is dropped as well.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/app/application.h"
#include "runtime/content/class_domain.h"
#include "runtime/display/clip.h"
#include "runtime/display/stage.h"
#include "runtime/events/activity_log.h"
#include "runtime/events/event_loop.h"
#include "runtime/media/sound_def.h"
#include "runtime/media/sound_system.h"
#include "runtime/net/link_opener.h"
#include "runtime/net/scripted_web_client.h"
#include "services/service_host.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "support/temp_folder.h"

namespace qv::svc_test {

class FakeServiceHost : public svc::ServiceHost {
  public:
    // `folderPrefix` names the state's temporary folder; `storeSchemes` are the links the opener
    // takes for the store's.
    explicit FakeServiceHost(const std::string& folderPrefix, std::vector<std::string> storeSchemes = {})
        : folder(folderPrefix), st(folder.path.string()), ownerObj(loopObj, "test shell"), sound(loopObj),
          webObj(loopObj), linksObj(std::move(storeSchemes)) {}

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
    rt::ClipRef getClass(std::string_view linkage) override {
        return domain ? domain->create(linkage) : nullptr;
    }
    std::shared_ptr<const rt::SoundDef> findSound(std::string_view linkage) override {
        auto it = sounds.find(std::string(linkage));
        return it == sounds.end() ? nullptr : it->second;
    }
    int shellFrame() const override { return doc->currentFrame(); }
    void trace(const std::string& line) override { traces.push_back(line); }
    void deActivate() override {}
    void continueFun() override {}
    void enabletrue() override {}
    void doWatchVideoAction() override {}
    void processUpdateXML(const std::string&) override {}

    // --- helpers
    // Sounds that findSound knows, each an empty sound under its name.
    void addSounds(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            auto d = std::make_shared<rt::SoundDef>();
            d->name = n;
            sounds[n] = d;
        }
    }
    // The activity log's lines of one kind since the last take.
    std::vector<std::string> take(const std::string& kind) { return rt::ActivityLog::instance().take(kind); }

    test_support::TempFolder folder;
    state::ShellState st;
    state::Settings cfg;
    rt::EventLoop loopObj{true};
    rt::Stage stage{loopObj};
    rt::Owner ownerObj;
    rt::Application app;
    rt::SoundSystem sound;
    rt::ScriptedWebClient webObj;
    rt::RecordingLinkOpener linksObj;
    std::shared_ptr<rt::ClassDomain> domain; // getClass's library; none: no class is found
    rt::ClipRef doc;
    std::map<std::string, std::shared_ptr<rt::SoundDef>> sounds;
    std::vector<std::string> traces;
};

} // namespace qv::svc_test

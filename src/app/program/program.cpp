/*
 * Runs the game from command line to exit code. Options, the storage directory, settings and any
 * script file are dealt with first, and a failure there returns before a Program exists. Program
 * then wires the event loop, stage, sound, web client and services into the shell, and start()
 * must succeed before a window or headless driver takes over. Drivers reach the game through the
 * GameHost overrides, while `service` commands go by name to handlers that change the scripted web
 * client, services, clock or version.
 */
#include "app/program/program.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/headless/headless_driver.h"
#include "app/program/options.h"
#include "app/program/outside_services.h"
#include "app/program/service_app.h"
#include "app/program/service_clock.h"
#include "app/program/service_games.h"
#include "app/program/service_script.h"
#include "app/window/window.h"
#include "level_api/common_code.h"
#include "level_engine/level_behaviours.h"
#include "level_engine/level_file_check.h"
#include "levels/level_variants.h"
#include "runtime/content/behaviour_registry.h"
#include "runtime/events/activity_log.h"
#include "runtime/media/sound_backend.h"
#include "runtime/media/sound_system.h"
#include "runtime/net/curl_web_client.h"
#include "runtime/net/link_opener.h"
#include "runtime/net/scripted_web_client.h"
#include "runtime/storage/atomic_file.h"
#include "runtime/storage/storage_dir.h"
#include "runtime/text/json_writer.h"
#include "shell/shell.h"
#include "state/settings.h"
#include "state/shell_state.h"

namespace qv::app {

namespace {

// A script drives a session by hand or from a test: some thousands of lines at most.
constexpr size_t kMaxScriptBytes = 4u << 20;

// The store's own link form (market://details?id=...) may leave the game besides web and mail links.
const std::vector<std::string> kStoreSchemes{"market"};

// Everything one run of the game is made of, in the order it must be built and torn down.
class Program final : public GameHost {
  public:
    // Members initialise in declaration order, whatever order is written here. curl_ can therefore
    // read settings_.caFile, and outside_ and games_ can ask state_ for the storage directory.
    // They must read the members, because the parameters settings and storageDir have already been
    // moved from. A headless run opens no audio backend and passes null instead.
    Program(const LaunchOptions& o, state::Settings settings, std::string storageDir)
        : options_(o), settings_(std::move(settings)), loop_(o.headless), stage_(loop_),
          sound_(loop_, o.headless ? nullptr : rt::openAudioBackend()),
          curl_(loop_, rt::CurlClientConfig{settings_.caFile, "Quorvane"}), scripted_(loop_, nullptr),
          state_(std::move(storageDir)), outside_(loop_, stage_, state_.storageDir()),
          games_(loop_, std::filesystem::path(state_.storageDir()) / "games") {
        if (o.headless)
            links_ = std::make_unique<rt::RecordingLinkOpener>(kStoreSchemes);
        else
            links_ = std::make_unique<rt::SystemLinkOpener>(kStoreSchemes);
        // Both registries are filled through non-const pointers and only then stored in members
        // that point to const. A new behaviour or variant therefore has to be registered before
        // that assignment. variants_ must also be set before registerLevelBehaviours, which is
        // handed the member.
        auto registry = std::make_shared<rt::BehaviourRegistry>();
        level_api::registerCommonBehaviours(*registry);
        auto variants = std::make_shared<level_engine::VariantRegistry>();
        levels::registerLevelVariants(*variants);
        variants_ = variants;
        level_engine::registerLevelBehaviours(*registry,
                                              level_engine::LevelPlatform{loop_, sound_, variants_});
        shell::registerShellBehaviours(*registry);
        behaviours_ = registry;
        // The handlers capture this and look members up when a command runs, not when it is
        // registered. That is why the clock handler can name shell_ although shell_ is still null
        // at this point; no command may be applied until the constructor has finished.
        scripts_.add("web", [this](const std::vector<std::string>& a) { return scriptWeb(scripted_, a); });
        scripts_.add("app", [this](const std::vector<std::string>& a) { return scriptApp(app_, a); });
        addOutsideServiceScripts(scripts_, outside_, scripted_, settings_.probeAddress);
        scripts_.add("games", [this](const std::vector<std::string>& a) { return scriptGames(games_, a); });
        scripts_.add("clock", [this](const std::vector<std::string>& a) {
            return scriptClock(shell_->gift.clock(), a);
        });
        stage_.setTraceSink([](const std::string& line) { rt::logActivity("trace", line); });
        // The shell comes last because its environment is made of the objects and registries
        // prepared above. The level check uses the same variant registry as the level behaviours,
        // so both know the same set of variants.
        shell_ = std::make_unique<shell::Shell>(
            shell::ShellEnv{loop_, stage_, app_, sound_, web(), *links_, settings_, behaviours_, o.contentDir,
                            &outside_.ads, &outside_.analytics, &outside_.push, &games_,
                            [this](const rt::Package& pkg, const rt::ClassDomain& d, int level) {
                                return level_engine::checkLevelFile(pkg, d, level, variants_.get());
                            },
                            [this](const std::string& what) { installationBroken(what); }},
            state_);
        // The game services' leaderboard view is drawn from the program's own library.
        games_.setViewHost(&stage_, [this](std::string_view symbol) { return shell_->getClass(symbol); });
    }

    // The shell goes first, while everything its environment refers to is still alive. Whatever
    // remains on the stage is then removed before member destruction begins, so clips taken down
    // here can still reach the loop, sound and services.
    ~Program() override {
        shell_.reset();
        stage_.root()->removeAllChildren();
    }

    bool start(std::string* error) { return shell_->start(error); }
    // The run ends with a failure: a shipped content file could not be loaded.
    bool broken() const { return broken_; }

    rt::EventLoop& loop() override { return loop_; }
    rt::Stage& stage() override { return stage_; }
    rt::Application& application() override { return app_; }
    rt::ClipRef document() override { return shell_->document(); }

    // Two failures are kept apart: a name that is not a state field gives nullopt, while a known
    // field whose value cannot be written as JSON gives the text null.
    std::optional<std::string> fieldJson(const std::string& name) override {
        if (!state::findField(name)) return std::nullopt;
        auto r = rt::writeJson(state::getField(state_.f, name));
        return r.ok() ? r.value : std::string("null");
    }

    // A record that cannot be written is reported as an empty object, so the caller gets an object
    // in either case.
    std::string recordJson() override {
        auto r = rt::writeJson(state_.sharedobj3);
        return r.ok() ? r.value : std::string("{}");
    }

    std::string service(const std::vector<std::string>& args) override { return scripts_.apply(args); }

  private:
    // Only sets a flag and, when headless, asks the application to exit. runProgram reads the flag
    // through broken() once the driver has returned.
    void installationBroken(const std::string& what) {
        std::fprintf(stderr, "quorvane: %s\n", what.c_str());
        broken_ = true;
        // Without a window nobody reads the notice: the run ends now. A window stays, with the notice
        // on it, until the player closes it.
        if (options_.headless) app_.exit();
    }

    // Both clients exist in either mode, and this picks the one the shell uses. `service web`
    // commands always change scripted_, so in a windowed run they do not affect the shell's
    // requests.
    rt::WebClient& web() { return options_.headless ? static_cast<rt::WebClient&>(scripted_) : curl_; }

    LaunchOptions options_;
    state::Settings settings_;
    // Declaration order matters from here on: an object that is handed the loop, stage or state
    // must be declared after it, so that it is built later and destroyed earlier.
    rt::EventLoop loop_;
    rt::Stage stage_;
    rt::Application app_;
    rt::SoundSystem sound_;
    rt::CurlWebClient curl_;
    rt::ScriptedWebClient scripted_;
    std::unique_ptr<rt::LinkOpener> links_;
    std::shared_ptr<const level_engine::VariantRegistry> variants_;
    std::shared_ptr<const rt::BehaviourRegistry> behaviours_;
    state::ShellState state_;
    OutsideStandIns outside_;
    rt::StandInGames games_;
    std::unique_ptr<shell::Shell> shell_;
    ServiceScripts scripts_;
    bool broken_ = false;
};

} // namespace

int runProgram(int argc, char** argv) {
    LaunchOptions o;
    std::string error;
    // Exit code 2 marks bad options, settings or script file; 1 marks a storage, startup or
    // content failure.
    if (!parseOptions(argc, argv, o, &error)) {
        std::fprintf(stderr, "quorvane: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    if (o.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    rt::StorageDir dir = rt::openStorageDir(o.dataDir);
    if (!dir.ok()) {
        std::fprintf(stderr, "quorvane: %s\n", dir.error.c_str());
        return 1;
    }
    state::Settings settings;
    std::vector<std::string> warnings;
    if (!state::loadSettings(o.settingsFile, settings, &error, &warnings)) {
        std::fprintf(stderr, "quorvane: %s\n", error.c_str());
        return 2;
    }
    // Warnings are printed but do not stop the run, unlike a failed load.
    for (const std::string& w : warnings)
        std::fprintf(stderr, "quorvane: %s\n", w.c_str());
    // The script is read whole before the game starts, so that a script that cannot be read runs
    // nothing at all.
    std::string scriptText;
    // No script name and "-" both mean standard input, which is not read ahead: runHeadless gets
    // std::cin itself.
    bool fromStdin = o.scriptFile.empty() || o.scriptFile == "-";
    if (o.headless && !fromStdin) {
        rt::FileContent script = rt::readWholeFile(o.scriptFile, kMaxScriptBytes);
        if (!script.ok()) {
            std::fprintf(stderr, "quorvane: script %s\n", script.error.c_str());
            return 2;
        }
        scriptText.assign(script.bytes.begin(), script.bytes.end());
    }
    Program program(o, std::move(settings), dir.path.string());
    if (!program.start(&error)) {
        std::fprintf(stderr, "quorvane: %s\n", error.c_str());
        return 1;
    }
    int rc = 0;
    if (!o.headless) {
        rc = runWindow(program);
    } else if (fromStdin) {
        rc = runHeadless(program, std::cin);
    } else {
        std::istringstream script(scriptText);
        rc = runHeadless(program, script);
    }
    // A content failure overrides the driver's own result, so a run that otherwise ended with 0
    // still returns 1.
    return program.broken() ? 1 : rc;
}

} // namespace qv::app

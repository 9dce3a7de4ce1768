#pragma once
// What a front end needs of the running program: its loop, stage, application object, the shell
// document, and the automation hooks (shell fields, the save record, scripted stand-ins).

#include <optional>
#include <string>
#include <vector>

#include "runtime/app/application.h"
#include "runtime/display/stage.h"
#include "runtime/events/event_loop.h"

namespace qv::app {

struct LaunchOptions {
    bool headless = false;
    std::string dataDir;      // the application's private storage folder
    std::string settingsFile; // content/settings.json unless given
    std::string contentDir;   // the installed content packages
    std::string scriptFile;   // headless: commands, "-" or empty for standard input
    bool help = false;        // --help: the usage, and nothing else
};

class GameHost {
  public:
    virtual ~GameHost() = default;
    virtual rt::EventLoop& loop() = 0;
    virtual rt::Stage& stage() = 0;
    virtual rt::Application& application() = 0;
    // The shell document: the clip that driver paths start from ("." is the document itself).
    virtual rt::ClipRef document() = 0;
    // A shell field as JSON text, nullopt when there is no field of that name.
    virtual std::optional<std::string> fieldJson(const std::string& name) = 0;
    // The main save record as JSON text.
    virtual std::string recordJson() = 0;
    // Scripts a stand-in: returns an error message, or "" when the setting was taken.
    virtual std::string service(const std::vector<std::string>& args) = 0;
};

} // namespace qv::app

#pragma once
// The runtime objects the shell is built on; the program owns them and outlives the shell.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/application.h"
#include "runtime/content/behaviour_registry.h"
#include "runtime/content/class_domain.h"
#include "runtime/display/stage.h"
#include "runtime/events/event_loop.h"
#include "runtime/media/sound_system.h"
#include "runtime/net/link_opener.h"
#include "runtime/net/web_client.h"
#include "state/settings.h"

namespace qv::rt {
class AdsClient;
class AnalyticsClient;
class PushClient;
class GamesClient;
} // namespace qv::rt

namespace qv::shell {

struct ShellEnv {
    rt::EventLoop& loop;
    rt::Stage& stage;
    rt::Application& app;
    rt::SoundSystem& sound;
    rt::WebClient& web;
    rt::LinkOpener& links;
    const state::Settings& settings;
    std::shared_ptr<const rt::BehaviourRegistry> behaviours;
    std::string contentDir; // the installed content packages
    // The outside services' clients; null where the platform has none.
    rt::AdsClient* ads = nullptr;
    rt::AnalyticsClient* analytics = nullptr;
    rt::PushClient* push = nullptr;
    rt::GamesClient* games = nullptr;
    // What the level engine asks of a level file before it is handed over: the problems, one line
    // each, empty when the level can be played. `level` is the number the file is named after. The
    // program puts the engine's own check here.
    std::function<std::vector<std::string>(const rt::Package&, const rt::ClassDomain&, int level)>
        checkLevelFile = {};
    // A content file installed with the program could not be loaded: the installation is broken and
    // the game cannot go on. Gets one line naming the file and the reason.
    std::function<void(const std::string&)> installationBroken = {};
};

} // namespace qv::shell

#pragma once
// The runtime objects the shell is built on; the program owns them and outlives the shell.

#include <memory>
#include <string>

#include "runtime/app/application.h"
#include "runtime/content/behaviour_registry.h"
#include "runtime/display/stage.h"
#include "runtime/events/event_loop.h"
#include "runtime/media/sound_system.h"
#include "runtime/net/link_opener.h"
#include "runtime/net/web_client.h"
#include "state/settings.h"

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
};

} // namespace qv::shell

#pragma once
// What the game's services need of the shell: its state, its document and library, its clock and
// the outside clients. The shell implements it; services never include shell headers.

#include <memory>
#include <string_view>

#include "runtime/display/clip.h"
#include "runtime/events/event_loop.h"
#include "state/settings.h"
#include "state/shell_state.h"

namespace qv::rt {
class SoundSystem;
struct SoundDef;
class Application;
class WebClient;
class LinkOpener;
} // namespace qv::rt

namespace qv::svc {

class ServiceHost {
  public:
    virtual ~ServiceHost() = default;
    virtual state::ShellState& state() = 0;
    virtual const state::Settings& settings() const = 0;
    virtual rt::EventLoop& loop() = 0;
    virtual rt::Owner& shellOwner() = 0;
    virtual rt::Application& application() = 0;
    virtual rt::SoundSystem& soundSystem() = 0;
    virtual rt::WebClient& web() = 0;
    virtual rt::LinkOpener& links() = 0;
    // The shell document and a placed child of it (null, traced, when missing).
    virtual rt::ClipRef document() = 0;
    virtual rt::ClipRef docChild(std::string_view name) = 0;
    // The shell's class lookup: the shared domain of the UI files first, then its own library.
    virtual rt::ClipRef getClass(std::string_view linkage) = 0;
    // A sound by linkage name, looked up like getClass; null when none has that name.
    virtual std::shared_ptr<const rt::SoundDef> findSound(std::string_view linkage) = 0;
    virtual int shellFrame() const = 0;
    virtual void trace(const std::string& line) = 0;

    // Shell operations that services call.
    virtual void deActivate() = 0;         // pause, as on going to the background
    virtual void continueFun() = 0;        // resume, as the pause popup's continue button
    virtual void enabletrue() = 0;         // mouse input of the whole shell on
    virtual void doWatchVideoAction() = 0; // a rewarded video's reward, routed in one place
    virtual void processUpdateXML(const std::string& releasedVersion) = 0; // the update alert's version test
};

} // namespace qv::svc

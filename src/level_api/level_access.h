#pragma once
// What the shell may call on a running level's controller (the behaviour of the level document's
// `gamecontainer` clip). The shell reaches it through the level container, never through level code.

#include <memory>
#include <string>

#include "runtime/display/clip.h"
#include "runtime/events/event_loop.h"
#include "runtime/media/sound_channel.h"
#include "runtime/value/value.h"

namespace qv::level_api {

class CommonCode;
class ShellAccess;

class LevelAccess {
  public:
    virtual ~LevelAccess() = default;

    // Fields the shell reads and writes.
    virtual rt::ClipRef gameMc() = 0;
    virtual rt::ClipRef mcSettings() = 0;   // the in-level settings panel, null before it exists
    virtual rt::Value progressRecord() = 0; // sharedobj.data
    virtual rt::TimerId& id() = 0;          // the level clock's interval
    virtual rt::SoundChannelRef mySoundChanel() = 0;
    virtual void setRemovegame(bool v) = 0;
    virtual bool removegame() const = 0;
    virtual void setObjCommon(std::shared_ptr<CommonCode> common) = 0;
    virtual std::string min() const = 0; // the level clock's minutes and seconds, two digits at least
    virtual std::string sec() const = 0;
    // Drops the progress record (sharedobj.data = undefined) after a completion was filed.
    virtual void dropProgressRecord() = 0;
    // True while one of the level's own panels (lose, try-once, time-out, in-level settings, the
    // completion) lies over the scene: what the shell shows over the scene must not lie over it.
    virtual bool panelShowing() const = 0;

    // Operations.
    virtual void init() = 0;
    // The shell holds the countdown while one of its overlays covers the level or the application is
    // paused, and lets it go when that ends: the countdown then runs again only when it was under way
    // and nothing of the level (its settings, a tutorial page) still holds it.
    virtual void Timestoped() = 0;
    virtual void TimeCalled() = 0;
    virtual void timerfun() = 0;
    virtual void soundreset() = 0;
    virtual void gamesound() = 0;
    virtual void removel() = 0;
    // Registers the release and click listeners of the level clip again (once only).
    virtual void addInputListeners() = 0;
    // A drag under the finger ends without a drop: the object goes back to its slot.
    virtual void dragHome() = 0;
    virtual void buy_lifeSuccess() = 0;
    virtual void updateCoins() = 0;
    // The HUD's hearts show the shell's heart flags (whole at "a2", broken at frame 1).
    virtual void showHearts() = 0;
    virtual void ResetFun() = 0;
    virtual void clean() = 0; // sharedobj.clear
    // The attempt under way: a new attempt (try again, play again, a new run) counts on.
    virtual int attempt() const = 0;
    // The level's owner: everything the level started belongs to it.
    virtual rt::Owner& owner() = 0;
};

// What the shell calls on a level file's document (the behaviour of the document clip).
class LevelDocumentAccess {
  public:
    virtual ~LevelDocumentAccess() = default;
    // Links the level to the shell: keeps it as parentContainer, takes the shell's level member
    // "Game<walkNO>" as the level's progress record and calls the controller's fcall.
    virtual void getAccess(ShellAccess* shell, const rt::Value& obj, int walkNO) = 0;
};

} // namespace qv::level_api

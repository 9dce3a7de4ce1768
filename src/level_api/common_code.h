#pragma once
// The common object: the one object besides the shell document that the shell and every running
// level share. It carries the level clock's pause flag and level-side copies of the sound and
// language settings, and it is how the in-level panels, which hold no reference to the shell, reach it.

#include <memory>
#include <string>

#include "runtime/content/behaviour_registry.h"
#include "runtime/display/clip.h"

namespace qv::level_api {

class ShellAccess;

class CommonCode {
  public:
    static std::shared_ptr<CommonCode> getInstance();
    // Tests that build several programs in one process start each with a fresh instance.
    static void resetInstanceForTests();

    ShellAccess* rootAccess = nullptr;
    bool pausevar = false;
    bool effctsound = true;
    bool bgsoundon = true;
    std::string Language = "english";
    std::string Langstr = "";
    bool isMobilePlatform = true;

    void Menupausegame() { pausevar = true; }
    void funpausegame() { pausevar = false; }
    void GotoTitle();
    void GotoLevels();
    void GotoControl();
    void funRateUs();
};

// The document of the common-UI file: its first frame creates the common object.
class CommonDocument final : public rt::Behaviour {
  public:
    void attached(rt::Clip& self) override;
    std::shared_ptr<CommonCode> commonObj;
};

// Registers the behaviours of the common-UI file's clips: the document, the levels button, the two
// caption clips, the two HUD pop-ups and the press-target clip.
void registerCommonBehaviours(rt::BehaviourRegistry& registry);

} // namespace qv::level_api

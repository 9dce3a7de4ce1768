#pragma once
// The in-level panels that wire themselves when they are created: the HUD's help button and the
// settings panel's rate, home and levels buttons. They hold no reference to the shell; they reach it
// through the common object.

#include "runtime/display/clip.h"

namespace qv::level_engine {

class GamePlayUI final : public rt::Behaviour {
  public:
    void attached(rt::Clip& self) override;
};

class SettingsPanel final : public rt::Behaviour {
  public:
    void attached(rt::Clip& self) override;
    // The rate button: the clock counts again and the panel leaves the screen before the store opens.
    void Ratecall();
};

} // namespace qv::level_engine

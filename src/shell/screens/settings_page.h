#pragma once
// The "settingpanel" screen.

#include "shell/screens/screen.h"

namespace qv::shell {

class SettingsPage final : public Screen {
  public:
    using Screen::Screen;
    void enter() override;
};

} // namespace qv::shell

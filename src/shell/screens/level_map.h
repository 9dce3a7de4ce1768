#pragma once
// The "gameselection" screen.

#include "shell/screens/screen.h"

namespace qv::shell {

class LevelMap final : public Screen {
  public:
    using Screen::Screen;
    void enter() override;
};

} // namespace qv::shell

#pragma once
// The "game page" screen.

#include "shell/screens/screen.h"

namespace qv::shell {

class LoadingPage final : public Screen {
  public:
    using Screen::Screen;
    void enter() override;
};

} // namespace qv::shell

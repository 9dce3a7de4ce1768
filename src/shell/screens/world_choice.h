#pragma once
// The "Category" screen.

#include "shell/screens/screen.h"

namespace qv::shell {

class WorldChoice final : public Screen {
  public:
    using Screen::Screen;
    void enter() override;
};

} // namespace qv::shell

#pragma once
// The "Promo" screen.

#include "shell/screens/screen.h"

namespace qv::shell {

class Story final : public Screen {
  public:
    using Screen::Screen;
    void enter() override;
};

} // namespace qv::shell

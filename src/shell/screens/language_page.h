#pragma once
// The "LangBg" screen.

#include "shell/screens/screen.h"

namespace qv::shell {

class LanguagePage final : public Screen {
  public:
    using Screen::Screen;
    void enter() override;
};

} // namespace qv::shell

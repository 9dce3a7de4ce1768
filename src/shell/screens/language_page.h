#pragma once
// The "LangBg" screen: one toggle per language. A choice is saved at once and reaches the mail texts
// and the shell's popups; leaving the page leads on to the story the first time, later back to the
// settings page.

#include <array>
#include <string>

#include "runtime/display/clip.h"
#include "shell/screens/screen.h"

namespace qv::shell {

class LanguagePage final : public Screen {
  public:
    using Screen::Screen;
    void enter() override;

    // The page of the current visit (made anew on each).
    rt::ClipRef languagePanel;
    // Entry 0 is never chosen; entry k is the key of language k.
    std::array<std::string, 26> LanguageArray;

    void LanguageSelect();
    void selectLanguageFun(rt::Clip& toggle);
    void resetFrames();
    void closeFun22();

  private:
    rt::ClipRef toggle(int index) const;
};

} // namespace qv::shell

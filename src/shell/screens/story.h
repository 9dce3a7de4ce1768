#pragma once
// The "Promo" screen: the picture story of ten animated pages that a new player sees once, right after
// choosing a language on the very first run. It ends on the title.

#include "runtime/display/clip.h"
#include "shell/screens/screen.h"

namespace qv::shell {

class Story final : public Screen {
  public:
    using Screen::Screen;
    void enter() override;

    void nextStory();
    void skipStory();

    // The story clip of the current visit (null once the story is finished).
    rt::ClipRef Promo_mc;

    static constexpr int kPages = 10;

  private:
    // The story enters page k: its animation plays with the Next button hidden.
    void Promofun(int k);
    // Page k's animation reached its last frame.
    void pageEnd(int k);
    void finish();
    rt::ClipRef storyChild(const char* name) const;
};

} // namespace qv::shell

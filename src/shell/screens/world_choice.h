#pragma once
// The "Category" screen: the choice between the two worlds after the title's start button. A world
// button leads to the level map on that world a tenth of a second later; home leads to the title.

#include <memory>

#include "runtime/display/clip.h"
#include "runtime/events/event_loop.h"
#include "shell/screens/screen.h"

namespace qv::shell {

class WorldChoice final : public Screen {
  public:
    explicit WorldChoice(Shell& shell);
    ~WorldChoice() override;
    void enter() override;

    // The world-choice panel of the current visit (null once it is gone).
    rt::ClipRef mainPanel;

  private:
    void playAction1();
    void onclcikcase1(const rt::Clip& button);
    void homefun2();
    void bindHighlight();
    void leavePanel();
    rt::ClipRef panelChild(const char* name) const;
    rt::Owner& owner();

    std::unique_ptr<rt::Owner> owner_;
};

} // namespace qv::shell

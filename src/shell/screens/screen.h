#pragma once
// A screen of the shell timeline: its frame script (enter) builds it anew on every entry.

namespace qv::shell {

class Shell;

class Screen {
  public:
    explicit Screen(Shell& shell) : shell_(shell) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual void enter() = 0;

  protected:
    Shell& shell_;
};

} // namespace qv::shell

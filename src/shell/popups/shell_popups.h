#pragma once
// the popups placed on the shell timeline and the small self-scripted clips.

namespace qv::shell {

class Shell;

class ShellPopups {
  public:
    explicit ShellPopups(Shell& shell) : shell_(shell) {}
    ShellPopups(const ShellPopups&) = delete;
    ShellPopups& operator=(const ShellPopups&) = delete;

  private:
    Shell& shell_;
};

} // namespace qv::shell

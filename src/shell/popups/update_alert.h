#pragma once
// the update alert and its reward panel.

namespace qv::shell {

class Shell;

class UpdateAlert {
  public:
    explicit UpdateAlert(Shell& shell) : shell_(shell) {}
    UpdateAlert(const UpdateAlert&) = delete;
    UpdateAlert& operator=(const UpdateAlert&) = delete;

  private:
    Shell& shell_;
};

} // namespace qv::shell

#pragma once
// the rating prompt shown after some level completions.

namespace qv::shell {

class Shell;

class RatingPrompt {
  public:
    explicit RatingPrompt(Shell& shell) : shell_(shell) {}
    RatingPrompt(const RatingPrompt&) = delete;
    RatingPrompt& operator=(const RatingPrompt&) = delete;

  private:
    Shell& shell_;
};

} // namespace qv::shell

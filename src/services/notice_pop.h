#pragma once
// The sliding notice RS_POP: in from above, a moment on screen, out again. It tells the player that a
// sign-in or a sign-out went through, or that a cloud save has replaced this device's progress.

#include "services/service_host.h"

namespace qv::svc {

class NoticePop {
  public:
    enum class Text { SignedIn, SignedOut, Restored };
    static constexpr double kSignInY = 170;
    static constexpr double kRestoreY = 180;
    static constexpr double kOutY = -200;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kStayMs = 1800;

    explicit NoticePop(ServiceHost& host) : host_(host) {}
    NoticePop(const NoticePop&) = delete;
    NoticePop& operator=(const NoticePop&) = delete;

    // Slides the notice with that text to y; a notice already showing gives way to the new one.
    void show(Text text, double y);

  private:
    ServiceHost& host_;
    rt::TimerId stay_ = 0;
};

} // namespace qv::svc

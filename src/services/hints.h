#pragma once
// The booster's hint purchase.

#include "services/service_host.h"

namespace qv::svc {

class Hints {
  public:
    explicit Hints(ServiceHost& host) : host_(host) {}
    // The debug control that clears the bought hints and the coins.
    void reset_allhintfun();
    rt::ClipRef mcHintPuzzleContainer;
    int HpuzzNo = 0;
    bool isHintEnoughCoinAvaiable = false;
    int BZoomID = 0;

  private:
    ServiceHost& host_;
};

} // namespace qv::svc

#pragma once
// The booster's hint purchase.

#include "services/service_host.h"

namespace qv::svc {

class Hints {
  public:
    explicit Hints(ServiceHost& host) : host_(host) {}
    // The debug control that clears the bought hints and the coins.
    void reset_allhintfun();
    // A purchase waiting for coins belongs to the level it was made in: leaving that level drops it.
    void dropPending() {}
    rt::ClipRef mcHintPuzzleContainer;
    int HpuzzNo = 0;
    bool isHintEnoughCoinAvaiable = false;
    int BZoomID = 0;

  private:
    ServiceHost& host_;
};

} // namespace qv::svc

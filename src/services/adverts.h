#pragma once
// Adverts: the mediation network and the rewarded video.

#include "services/service_host.h"

namespace qv::svc {

class Adverts {
  public:
    explicit Adverts(ServiceHost& host) : host_(host) {}
    bool supported() const { return true; }
    void InitAdIronSource();
    void InitAdverts();
    void LoadRewarded();

  private:
    ServiceHost& host_;
};

} // namespace qv::svc

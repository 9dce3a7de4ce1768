#pragma once
// Analytics events.

#include "services/service_host.h"

namespace qv::svc {

class Analytics {
  public:
    explicit Analytics(ServiceHost& host) : host_(host) {}
    bool supported() const { return true; }
    // False when the client reports a failed initialisation.
    bool init();

  private:
    ServiceHost& host_;
};

} // namespace qv::svc

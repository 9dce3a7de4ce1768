#pragma once
// The network monitors and push notifications.

#include "services/service_host.h"

namespace qv::svc {

class NetworkPush {
  public:
    explicit NetworkPush(ServiceHost& host) : host_(host) {}
    // Frame 4: the monitor that probes before the first automatic cloud check.
    void createCloudMonitor();
    // Frame 5: the monitor whose status goes to onConnection.
    void startMonitor();
    void onConnection();
    // Frame 5: categories, channel and registration by the authorisation status.
    void setupPush();

  private:
    ServiceHost& host_;
};

} // namespace qv::svc

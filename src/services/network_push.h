#pragma once
// The network monitors (the cloud check's and the one behind `isNetworkFailed`) and push
// notifications: permission, registration, the notification category and channel.

#include <memory>
#include <string>

#include "runtime/clients/network_monitor.h"
#include "runtime/clients/push_client.h"
#include "services/service_host.h"

namespace qv::svc {

class NetworkPush {
  public:
    explicit NetworkPush(ServiceHost& host);
    ~NetworkPush();

    // Frame 4: the monitor that probes before the first automatic cloud check (made, not started).
    void createCloudMonitor();
    rt::NetworkMonitor* CloudMonitor2() const { return cloudMonitor_.get(); }
    // Frame 5: the monitor whose reports go to onConnection, started; it runs to the end.
    void startMonitor();
    rt::NetworkMonitor* monitor() const { return monitor_.get(); }
    void onConnection();

    // Frame 5: categories, channel and registration by the authorisation status.
    void setupPush();
    // The configuration the push client is set up with.
    static rt::PushService FCMservice();

    // The push client's events: diagnostics at most, and never the token, an id or a payload.
    void authorisationChangedHandler(rt::PushAuthorisation status);
    void registeringHandler();
    void registerSuccessHandler(const std::string& token);
    void registrationChangedHandler(const std::string& registrationId);
    void registerFailedHandler(const std::string& why);
    void errorHandler(const std::string& why);
    void notificationHandler(const rt::PushNotification& n);
    void actionHandler(const rt::PushActionChoice& a);
    void groupSelectedHandler(const rt::PushGroup& g);

  private:
    std::unique_ptr<rt::NetworkMonitor> makeMonitor();
    ServiceHost& host_;
    std::unique_ptr<rt::NetworkMonitor> cloudMonitor_;
    std::unique_ptr<rt::NetworkMonitor> monitor_;
};

} // namespace qv::svc

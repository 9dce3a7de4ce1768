#pragma once
// Whether the internet can be reached, found out the only honest way: by asking one web address. A
// started monitor probes at once and then every so often; its first report after a start always comes,
// later ones only when the answer changed, as a phone's reachability monitor reports a network change.

#include <functional>
#include <string>

#include "runtime/events/event_loop.h"
#include "runtime/net/web_client.h"

namespace qv::rt {

class NetworkMonitor {
  public:
    static constexpr double kDefaultPeriodMs = 30000;
    // A probe that has not answered by then counts as no network.
    static constexpr double kProbeTimeoutMs = 10000;

    using Listener = std::function<void(bool available)>;

    NetworkMonitor(EventLoop& loop, WebClient& web, std::string address, double periodMs = kDefaultPeriodMs);
    ~NetworkMonitor();
    NetworkMonitor(const NetworkMonitor&) = delete;
    NetworkMonitor& operator=(const NetworkMonitor&) = delete;

    // The status event; one listener, replaced by the next.
    void setListener(Listener fn) { listener_ = std::move(fn); }
    void clearListener() { listener_ = nullptr; }

    // Starting a running monitor changes nothing; stopping drops a probe on its way.
    void start();
    void stop();
    bool running() const { return running_; }

    // The answer of the last probe; false before the first one.
    bool available() const { return available_; }
    const std::string& address() const { return address_; }

  private:
    void probe();
    void settle(bool available);

    EventLoop& loop_;
    WebClient& web_;
    std::string address_;
    double periodMs_;
    Owner owner_; // the polling interval and the probe in flight
    Listener listener_;
    TimerId poll_ = 0;
    WebRequestHandle inFlight_;
    bool running_ = false;
    bool available_ = false;
    bool reported_ = false; // a report went out since the last start
};

} // namespace qv::rt

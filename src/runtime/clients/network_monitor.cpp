#include "runtime/clients/network_monitor.h"

namespace qv::rt {

NetworkMonitor::NetworkMonitor(EventLoop& loop, WebClient& web, std::string address, double periodMs)
    : loop_(loop), web_(web), address_(std::move(address)),
      periodMs_(periodMs > 0 ? periodMs : kDefaultPeriodMs), owner_(loop, "network monitor") {}

NetworkMonitor::~NetworkMonitor() {
    inFlight_.cancel();
}

void NetworkMonitor::start() {
    if (running_) return;
    running_ = true;
    reported_ = false;
    loop_.startInterval(poll_, owner_, periodMs_, [this] { probe(); });
    probe();
}

void NetworkMonitor::stop() {
    if (!running_) return;
    running_ = false;
    loop_.clear(poll_);
    poll_ = 0;
    inFlight_.cancel();
}

void NetworkMonitor::probe() {
    // A slow answer is still being waited for: one probe at a time.
    if (inFlight_.pending()) return;
    RequestOptions options;
    options.connectTimeoutMs = kProbeTimeoutMs;
    options.timeoutMs = kProbeTimeoutMs;
    options.followRedirects = true;
    options.maxBodyBytes = 4u << 20;
    WebCallbacks callbacks;
    callbacks.onComplete = [this](const WebResponse&) { settle(true); };
    // No answer, a refused address or an error page: the probed site cannot be used, so neither can
    // anything else the game fetches.
    callbacks.onError = [this](const WebError&) { settle(false); };
    inFlight_ = web_.get(owner_, address_, std::move(callbacks), options);
}

void NetworkMonitor::settle(bool available) {
    if (!running_) return;
    bool changed = available != available_;
    available_ = available;
    if (reported_ && !changed) return;
    reported_ = true;
    if (listener_) {
        Listener fn = listener_; // the listener may replace or clear itself
        fn(available);
    }
}

} // namespace qv::rt

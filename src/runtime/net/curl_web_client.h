#pragma once
// Web requests over the network with libcurl's multi interface. The transfers are driven from the
// event loop (one tick listener), so every callback runs on the loop's thread between ticks, like any
// other event. Certificates are always checked; a test may add its own authority with a CA file.

#include <map>
#include <memory>
#include <string>

#include "runtime/events/event_loop.h"
#include "runtime/net/web_client.h"

namespace qv::rt {

struct CurlClientConfig {
    std::string caFile; // used by requests that name none
    std::string userAgent = "Quorvane";
};

class CurlWebClient : public WebClient {
  public:
    explicit CurlWebClient(EventLoop& loop, CurlClientConfig config = {});
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    WebRequestHandle send(Owner& owner, WebRequest request, WebCallbacks callbacks) override;

    // Waits at most maxMs for network activity of the running transfers; returns at once when there
    // are none. For a driver loop that would otherwise sleep until the next frame.
    void waitForActivity(int maxMs);
    size_t transfers() const { return transfers_.size(); }

  private:
    struct Transfer;
    void pump();
    void refuse(const std::shared_ptr<RequestCore>& core, std::string why);
    void drop(void* easy);

    EventLoop& loop_;
    Owner owner_;
    CurlClientConfig config_;
    void* multi_ = nullptr;                                // CURLM*
    std::map<void*, std::unique_ptr<Transfer>> transfers_; // by CURL*
    std::shared_ptr<bool> alive_;                          // false once destroyed, seen by a running pump
};

} // namespace qv::rt

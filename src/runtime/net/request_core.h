#pragma once
// The state a client keeps for one request and the single place where its callbacks are called. It
// watches the request's owner through a tick listener registered under that owner: the owner's
// destruction or cancelAll() removes the listener, and from then on the request is dead.
// The event loop must outlive every client and every request core.

#include <cstdint>
#include <memory>

#include "runtime/net/web_client.h"

namespace qv::rt {

class EventLoop;

class RequestCore {
  public:
    RequestCore(Owner& owner, WebCallbacks callbacks, bool httpErrorsFail);
    ~RequestCore();
    RequestCore(const RequestCore&) = delete;
    RequestCore& operator=(const RequestCore&) = delete;

    // Not cancelled, not finished, and its owner has not let it go.
    bool live() const;
    void cancel();

    // Each does nothing unless live(); finish and fail end the request before calling out, so a
    // callback may cancel, start new requests or drop its owner.
    void progress(uint64_t loaded, uint64_t total);
    void finish(WebResponse response);
    void fail(WebError error);

  private:
    void end();

    EventLoop& loop_;
    WebCallbacks callbacks_;
    bool httpErrorsFail_;
    bool cancelled_ = false;
    bool finished_ = false;
};

} // namespace qv::rt

#pragma once
// Web requests as the game makes them: one request, one answer, delivered later on the loop's thread.
// Every request belongs to an Owner; when the owner is destroyed or cancels its work the request's
// callbacks are dropped, so an answer never reaches a screen or level that is gone. A request's
// callbacks never run inside the call that started it, not even for an immediate refusal.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv::rt {

class Owner;
class RequestCore;

struct RequestOptions {
    // URL schemes the request may use, lower case. Remote content comes over HTTPS only.
    std::vector<std::string> schemes{"https"};
    bool followRedirects = false;
    int maxRedirects = 3;
    double connectTimeoutMs = 15000; // 0: the library's default
    double timeoutMs = 60000;        // the whole exchange; 0: no limit
    size_t maxBodyBytes = 8u << 20;
    // An answer whose status is not 2xx goes to onError (with the status) instead of onComplete.
    bool httpErrorsFail = true;
    // Certificates to trust besides the system's, e.g. a test server's; empty: the client's default.
    std::string caFile;
};

enum class HttpMethod { Get, Post };

struct WebRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;        // POST only
    std::string contentType; // POST only
    RequestOptions options;
};

struct WebResponse {
    int status = 0;
    std::vector<uint8_t> body;
    std::string text() const { return std::string(body.begin(), body.end()); }
};

struct WebError {
    int status = 0;      // the HTTP status when the server answered, else 0
    std::string message; // for the debug trace, never for the player
};

struct WebCallbacks {
    std::function<void(const WebResponse&)> onComplete;
    // Bytes received so far and the size announced by the server (0 while it is unknown).
    std::function<void(uint64_t loaded, uint64_t total)> onProgress;
    std::function<void(const WebError&)> onError;
};

// Refers to a request without keeping it alive; copying is cheap. A default handle refers to nothing.
class WebRequestHandle {
  public:
    WebRequestHandle() = default;
    explicit WebRequestHandle(std::weak_ptr<RequestCore> core) : core_(std::move(core)) {}

    // Nothing more is called for this request. Harmless on a finished or empty handle.
    void cancel();
    // Still waiting for its answer.
    bool pending() const;

  private:
    std::weak_ptr<RequestCore> core_;
};

class WebClient {
  public:
    virtual ~WebClient() = default;
    virtual WebRequestHandle send(Owner& owner, WebRequest request, WebCallbacks callbacks) = 0;

    WebRequestHandle get(Owner& owner, std::string url, WebCallbacks callbacks, RequestOptions options = {});
    WebRequestHandle post(Owner& owner, std::string url, std::string body, std::string contentType,
                          WebCallbacks callbacks, RequestOptions options = {});
};

const char* methodName(HttpMethod m);

// Why a request may not be sent as it stands (scheme not allowed, control bytes in the URL or in the
// content type), or empty when it may.
std::string requestProblem(const WebRequest& request);

} // namespace qv::rt

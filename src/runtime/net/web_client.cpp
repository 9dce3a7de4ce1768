/*
 * Carries a request's life from the checks before sending to its single final callback. get and
 * post fill a WebRequest and hand it to the client's own send. RequestCore ties the callbacks to
 * an owner through a tick listener, and progress, finish and fail do nothing once live() is false.
 */
#include "runtime/net/web_client.h"

#include <algorithm>

#include "runtime/events/event_loop.h"
#include "runtime/net/request_core.h"
#include "runtime/net/url_text.h"

namespace qv::rt {

void WebRequestHandle::cancel() {
    // The locked pointer holds the core until cancel returns; an empty or expired handle locks to
    // null.
    if (auto core = core_.lock()) core->cancel();
}

bool WebRequestHandle::pending() const {
    auto core = core_.lock();
    return core && core->live();
}

WebRequestHandle WebClient::get(Owner& owner, std::string url, WebCallbacks callbacks,
                                RequestOptions options) {
    WebRequest r;
    r.url = std::move(url);
    r.options = std::move(options);
    return send(owner, std::move(r), std::move(callbacks));
}

WebRequestHandle WebClient::post(Owner& owner, std::string url, std::string body, std::string contentType,
                                 WebCallbacks callbacks, RequestOptions options) {
    WebRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    r.options = std::move(options);
    return send(owner, std::move(r), std::move(callbacks));
}

const char* methodName(HttpMethod m) {
    return m == HttpMethod::Post ? "POST" : "GET";
}

// Returns the first problem found. Schemes are compared exactly with urlScheme's lower-case
// result, so an entry "HTTPS" never matches and an empty list refuses every request.
std::string requestProblem(const WebRequest& request) {
    if (hasUnsafeUrlBytes(request.url)) return "the address holds blanks or control characters";
    std::string scheme = urlScheme(request.url);
    if (scheme.empty()) return "the address has no scheme";
    const auto& allowed = request.options.schemes;
    if (std::find(allowed.begin(), allowed.end(), scheme) == allowed.end())
        return "scheme \"" + scheme + "\" is not allowed for this request";
    for (char c : request.contentType)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "the content type holds control characters";
    return {};
}

RequestCore::RequestCore(Owner& owner, WebCallbacks callbacks, bool httpErrorsFail)
    : loop_(owner.loop()), callbacks_(std::move(callbacks)), httpErrorsFail_(httpErrorsFail) {
    // The listener does no work: its registration under the owner is the mark that live() looks
    // for.
    loop_.addTickListener(owner, this, [] {});
}

RequestCore::~RequestCore() {
    loop_.removeTickListener(this);
}

bool RequestCore::live() const {
    return !cancelled_ && !finished_ && loop_.hasTickListener(this);
}

// Leaves callbacks_ in place and only sets the flag, so nothing is called afterwards.
void RequestCore::cancel() {
    cancelled_ = true;
    loop_.removeTickListener(this);
}

void RequestCore::end() {
    finished_ = true;
    loop_.removeTickListener(this);
}

void RequestCore::progress(uint64_t loaded, uint64_t total) {
    if (!live() || !callbacks_.onProgress) return;
    auto fn = callbacks_.onProgress; // the callback may cancel, which must not free what runs
    fn(loaded, total);
}

void RequestCore::finish(WebResponse response) {
    if (!live()) return;
    // With httpErrorsFail_ set, 204 completes but 304 goes to onError. fail() must come before
    // end(), since it checks live() itself and would otherwise drop the error.
    if (httpErrorsFail_ && (response.status < 200 || response.status > 299)) {
        fail(WebError{response.status, "HTTP status " + std::to_string(response.status)});
        return;
    }
    // Ended before the callback runs, so inside it the handle is no longer pending and a second
    // finish or fail has no effect.
    end();
    // Held in a local, so clearing callbacks_ releases the other callbacks' captures first, and
    // the call needs no member of the core.
    auto fn = std::move(callbacks_.onComplete);
    callbacks_ = {};
    if (fn) fn(response);
}

void RequestCore::fail(WebError error) {
    if (!live()) return;
    end();
    auto fn = std::move(callbacks_.onError);
    callbacks_ = {};
    if (fn) fn(error);
}

} // namespace qv::rt

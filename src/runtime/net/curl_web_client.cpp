/*
 * Runs each request as a libcurl easy handle on one shared multi handle, driven by the event
 * loop's ticks. The send method checks the request, sets up a Transfer and adds its handle; pump
 * then drops dead transfers, lets libcurl move data, gathers progress and results as events, and
 * only after that calls the request cores. A request that cannot start is failed through a
 * zero-delay timer instead. The transfer map is keyed by easy handle, so a finished message leads
 * straight to its Transfer.
 */
#include "runtime/net/curl_web_client.h"

#include <curl/curl.h>

#include <mutex>
#include <vector>

#include "runtime/net/request_core.h"

namespace qv::rt {

namespace {

// Global set-up has to come before other libcurl use; call_once runs it a single time however many
// clients are built.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += ',';
        out += p;
    }
    return out;
}

} // namespace

// Everything one easy handle points at while it runs: buffer, header list, error text and limits.
// It stays behind a unique_ptr so that its address is fixed for libcurl, and once added it must
// leave the multi handle before it is destroyed.
struct CurlWebClient::Transfer {
    std::shared_ptr<RequestCore> core;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<uint8_t> body;
    size_t maxBody = 0;
    bool tooLarge = false;
    uint64_t loaded = 0, total = 0;
    // A start value that no real count takes, so the first pump reports progress even at 0 of 0.
    uint64_t reportedLoaded = UINT64_MAX, reportedTotal = UINT64_MAX;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t onData(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t n = size * count;
        // Refuses the whole chunk that would pass the limit; a body of exactly maxBody bytes is
        // accepted. Counting here also works when the server declares no length.
        if (t->body.size() + n > t->maxBody) {
            t->tooLarge = true;
            return 0; // ends the transfer with a write error
        }
        t->body.insert(t->body.end(), data, data + n);
        return n;
    }

    // Only stores the counts for pump to report, since a request's callback run from inside
    // curl_multi_perform could come back into this client. libcurl gives 0 for an unknown total,
    // and a nonzero return would abort the transfer.
    static int onProgress(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(self);
        t->loaded = dlnow > 0 ? static_cast<uint64_t>(dlnow) : 0;
        t->total = dltotal > 0 ? static_cast<uint64_t>(dltotal) : 0;
        return 0;
    }
};

CurlWebClient::CurlWebClient(EventLoop& loop, CurlClientConfig config)
    : loop_(loop), owner_(loop, "web client"), config_(std::move(config)),
      alive_(std::make_shared<bool>(true)) {
    initCurlOnce();
    multi_ = curl_multi_init();
    loop_.addTickListener(owner_, this, [this] { pump(); });
}

// The order matters: the tick listener holds a raw pointer to this client and goes early, the easy
// handles leave the multi handle before their Transfers free them, and the multi handle goes last.
// Clearing the flag tells a pump still on the stack to stop.
CurlWebClient::~CurlWebClient() {
    *alive_ = false;
    owner_.cancelAll();
    for (auto& [easy, t] : transfers_)
        curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

void CurlWebClient::refuse(const std::shared_ptr<RequestCore>& core, std::string why) {
    // Even a refusal arrives later, never inside the call that made the request.
    loop_.setTimeout(owner_, 0, [core, why = std::move(why)] { core->fail(WebError{0, why}); });
}

WebRequestHandle CurlWebClient::send(Owner& owner, WebRequest request, WebCallbacks callbacks) {
    const RequestOptions& o = request.options;
    auto core = std::make_shared<RequestCore>(owner, std::move(callbacks), o.httpErrorsFail);
    WebRequestHandle handle(core);

    if (std::string problem = requestProblem(request); !problem.empty()) {
        refuse(core, problem);
        return handle;
    }
    auto t = std::make_unique<Transfer>();
    t->core = core;
    t->maxBody = o.maxBodyBytes;
    t->easy = curl_easy_init();
    if (!multi_ || !t->easy) {
        // Returning destroys the Transfer and its easy handle; the core lives on in the timer that
        // refuse set.
        refuse(core, "the network library could not start a transfer");
        return handle;
    }

    CURL* e = t->easy;
    std::string schemes = joined(o.schemes);
    const std::string& ca = o.caFile.empty() ? config_.caFile : o.caFile;
    // Redirects get the same scheme list as the first address, so a redirect cannot move to a
    // scheme the request did not name. The list is comma-separated, such as "http,https", and a
    // name libcurl does not support makes the call fail.
    bool ok = curl_easy_setopt(e, CURLOPT_URL, request.url.c_str()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, schemes.c_str()) == CURLE_OK &&
              curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, schemes.c_str()) == CURLE_OK;
    if (!ok) {
        refuse(core, "the address or its schemes are not usable");
        return handle;
    }
    // Keeps libcurl from using signals for its time-outs, which does not suit a program with
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, o.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(o.maxRedirects));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeoutMs));
    // Covers the whole transfer, connecting included; libcurl takes 0 as no limit.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(o.timeoutMs));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_USERAGENT, config_.userAgent.c_str());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Progress reports are off by default, and onProgress would not be called without this.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, ca.c_str());
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size must be set before the copy: libcurl then copies that many bytes, so a body
        // with zero bytes inside goes out whole. The copy is needed because request is gone once
        // send returns.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        if (!request.contentType.empty()) {
            t->headers = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        }
    }
    if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
        refuse(core, "the network library could not start a transfer");
        return handle;
    }
    // The map owns the Transfer from here; moving the unique_ptr leaves the address given to
    // libcurl unchanged.
    transfers_[e] = std::move(t);
    return handle;
}

// Detaches before erasing, because the erase destroys the Transfer and with it the easy handle.
void CurlWebClient::drop(void* easy) {
    curl_multi_remove_handle(multi_, easy);
    transfers_.erase(easy);
}

void CurlWebClient::waitForActivity(int maxMs) {
    // With no transfers the poll would simply sleep for maxMs. This method only waits; pump moves
    // the data and reports it.
    if (transfers_.empty() || maxMs <= 0) return;
    curl_multi_poll(multi_, nullptr, 0, maxMs, nullptr);
}

void CurlWebClient::pump() {
    // Transfers whose request was cancelled or whose owner is gone are stopped, not finished.
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        // Taken before drop, which erases the entry that `it` points to.
        auto next = std::next(it);
        if (!it->second->core->live()) drop(it->first);
        it = next;
    }
    if (transfers_.empty()) return;

    int running = 0;
    curl_multi_perform(multi_, &running);

    // Collect first, call out after: a callback may start requests, cancel others or destroy us.
    struct Event {
        std::shared_ptr<RequestCore> core;
        enum { Progress, Done, Failed } kind;
        uint64_t loaded = 0, total = 0;
        WebResponse response;
        WebError error;
    };
    std::vector<Event> events;
    for (auto& [easy, t] : transfers_) {
        // Skips unchanged counts, so a quiet transfer makes no event on each tick. This loop comes
        // before the results are read, so a transfer's last progress is reported ahead of its end.
        if (t->loaded == t->reportedLoaded && t->total == t->reportedTotal) continue;
        t->reportedLoaded = t->loaded;
        t->reportedTotal = t->total;
        events.push_back(Event{t->core, Event::Progress, t->loaded, t->total, {}, {}});
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = transfers_.find(msg->easy_handle);
        if (it == transfers_.end()) continue;
        Transfer& t = *it->second;
        // The message does not outlive the removal of its handle, so the result is copied before
        // drop.
        CURLcode rc = msg->data.result;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        Event ev{t.core, Event::Done, 0, 0, {}, {}};
        if (rc == CURLE_OK) {
            ev.response = WebResponse{static_cast<int>(status), std::move(t.body)};
        } else {
            ev.kind = Event::Failed;
            // Stays 0 when the transfer failed before any response code came.
            ev.error.status = static_cast<int>(status);
            // A stop made by onData shows up as a plain write error; the flag is what tells it
            // apart from others.
            if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
                ev.error.message = "the answer is larger than " + std::to_string(t.maxBody) + " bytes";
            else if (rc == CURLE_OPERATION_TIMEDOUT)
                ev.error.message = "timed out";
            else if (rc == CURLE_UNSUPPORTED_PROTOCOL)
                ev.error.message = "scheme not allowed for this request";
            else
                ev.error.message = t.error[0] ? t.error : curl_easy_strerror(rc);
        }
        events.push_back(std::move(ev));
        drop(it->first);
    }

    // This copy keeps the flag readable after a callback has destroyed the client. The events hold
    // the cores themselves, and a core that an earlier callback cancelled ignores its event.
    std::shared_ptr<bool> alive = alive_;
    for (auto& ev : events) {
        if (!*alive) return;
        switch (ev.kind) {
        case Event::Progress:
            ev.core->progress(ev.loaded, ev.total);
            break;
        case Event::Done:
            ev.core->finish(std::move(ev.response));
            break;
        case Event::Failed:
            ev.core->fail(std::move(ev.error));
            break;
        }
    }
}

} // namespace qv::rt

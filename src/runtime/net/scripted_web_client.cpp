/*
 * Answers web requests from tables of prepared replies, using event loop timers in place of a
 * network. The send method logs the request and picks a reply, turns bad requests, missing
 * answers, time-outs and oversized bodies into failures, and then sets one timer per progress
 * step. A valid request without a prepared reply goes to the fallback client if there is one.
 * Cores made here are kept in a waiting list, which each send first clears of dead ones.
 */
#include "runtime/net/scripted_web_client.h"

#include <algorithm>
#include <iterator>

#include "runtime/events/activity_log.h"
#include "runtime/net/request_core.h"
#include "runtime/storage/atomic_file.h"

namespace qv::rt {

// The data field holds the body here, but a path in a file reply and the error message in a
// failure; send reads it by kind.
ScriptedReply ScriptedReply::text(std::string body, int status) {
    ScriptedReply r;
    r.status = status;
    r.data = std::move(body);
    return r;
}

ScriptedReply ScriptedReply::file(std::string path, int status) {
    ScriptedReply r;
    r.kind = Kind::File;
    r.status = status;
    r.data = std::move(path);
    return r;
}

ScriptedReply ScriptedReply::httpStatus(int code, std::string body) {
    return text(std::move(body), code);
}

ScriptedReply ScriptedReply::fail(std::string message) {
    ScriptedReply r;
    r.kind = Kind::Fail;
    r.status = 0;
    r.data = std::move(message);
    return r;
}

ScriptedReply ScriptedReply::never() {
    ScriptedReply r;
    r.kind = Kind::Never;
    return r;
}

// Returns a changed copy, so a stored reply stays as it was and calls can be chained. A negative
// delay becomes 0.
ScriptedReply ScriptedReply::after(double ms) const {
    ScriptedReply r = *this;
    r.delayMs = std::max(0.0, ms);
    return r;
}

ScriptedReply ScriptedReply::inSteps(unsigned steps) const {
    ScriptedReply r = *this;
    // At least one step is needed: send divides by the count, and the last step is what finishes
    // the request.
    r.progressSteps = std::max(1u, steps);
    return r;
}

ScriptedWebClient::ScriptedWebClient(EventLoop& loop, WebClient* fallback)
    : loop_(loop), owner_(loop, "scripted web client"), fallback_(fallback) {}

ScriptedWebClient::~ScriptedWebClient() = default;

// A second reply for the same address replaces the first.
void ScriptedWebClient::answer(const std::string& url, ScriptedReply reply) {
    exact_[url] = std::move(reply);
}

void ScriptedWebClient::answerPrefix(const std::string& prefix, ScriptedReply reply) {
    prefixes_[prefix] = std::move(reply);
}

void ScriptedWebClient::forget(const std::string& urlOrPrefix) {
    exact_.erase(urlOrPrefix);
    prefixes_.erase(urlOrPrefix);
}

void ScriptedWebClient::forgetAll() {
    exact_.clear();
    prefixes_.clear();
}

// An exact address wins over prefixes, and among these the longest match wins: with "ab" and
// "abcd" set, "abcde" gets the reply for "abcd". The result points into the tables, so it is good
// only while its entry stays.
const ScriptedReply* ScriptedWebClient::replyFor(const std::string& url) const {
    if (auto it = exact_.find(url); it != exact_.end()) return &it->second;
    const ScriptedReply* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, reply] : prefixes_) {
        // Testing for no match yet lets an empty prefix, which fits every address, be chosen
        // although its length is not above 0.
        if (url.compare(0, prefix.size(), prefix) == 0 && (!best || prefix.size() > bestLength)) {
            best = &reply;
            bestLength = prefix.size();
        }
    }
    return best;
}

void ScriptedWebClient::sweep() {
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [](const auto& c) { return !c->live(); }),
                   waiting_.end());
}

WebRequestHandle ScriptedWebClient::send(Owner& owner, WebRequest request, WebCallbacks callbacks) {
    logActivity("requests", std::string(methodName(request.method)) + " " + request.url);
    sweep();

    const ScriptedReply* found = replyFor(request.url);
    std::string problem = requestProblem(request);
    // A request with a problem is not passed on, even with a fallback; it fails here with the
    // problem as its message.
    if (!found && problem.empty() && fallback_)
        return fallback_->send(owner, std::move(request), std::move(callbacks));

    auto core = std::make_shared<RequestCore>(owner, std::move(callbacks), request.options.httpErrorsFail);
    // A reply that never comes sets no timer, so this list keeps its core alive.
    waiting_.push_back(core);
    WebRequestHandle handle(core);

    ScriptedReply reply;
    if (!problem.empty())
        reply = ScriptedReply::fail(problem);
    else if (!found)
        reply = ScriptedReply::fail("no answer scripted for " + request.url);
    else
        reply = *found;
    // Such failures are not delayed, but still arrive through a timer rather than inside this
    // call.
    if (!problem.empty() || !found) reply.delayMs = 0;

    // A request that would outlast its time-out ends as the network's would.
    double timeout = request.options.timeoutMs;
    // A reply due exactly at the time-out still arrives. One due at 3000 ms with a limit of 2000
    // becomes a failure at 2000; with a limit of 0 the check is off.
    if (timeout > 0 && (reply.kind == ScriptedReply::Kind::Never || reply.delayMs > timeout)) {
        reply = ScriptedReply::fail("timed out").after(timeout);
    }
    if (reply.kind == ScriptedReply::Kind::Never) return handle;

    // The body is taken when the request is made, as a server would send what it holds then.
    auto body = std::make_shared<std::string>();
    if (reply.kind == ScriptedReply::Kind::File) {
        // Read no further than the answer may be long: a device or a huge file is refused as a body.
        FileContent file = readWholeFile(reply.data, request.options.maxBodyBytes);
        if (file.ok())
            body->assign(file.bytes.begin(), file.bytes.end());
        else if (file.status == ReadStatus::TooLarge)
            reply = ScriptedReply::fail("the answer is larger than " +
                                        std::to_string(request.options.maxBodyBytes) + " bytes")
                        .after(reply.delayMs);
        else
            reply = ScriptedReply::fail("cannot read " + reply.data).after(reply.delayMs);
    } else if (reply.kind == ScriptedReply::Kind::Body) {
        // Takes the text out of reply, because each timer below copies reply but shares the one
        // body.
        body->swap(reply.data);
    }
    size_t limit = request.options.maxBodyBytes;
    // Prepared bodies meet the same limit as files; one of exactly that size passes.
    if (reply.kind != ScriptedReply::Kind::Fail && body->size() > limit)
        reply = ScriptedReply::fail("the answer is larger than " + std::to_string(limit) + " bytes")
                    .after(reply.delayMs);

    // Bodies report their progress in steps; failures arrive once, at the end of the delay.
    unsigned steps = reply.kind == ScriptedReply::Kind::Fail ? 1 : reply.progressSteps;
    for (unsigned step = 1; step <= steps; ++step) {
        // Spreads the steps evenly: a delay of 300 in 3 steps fires at 100, 200 and 300, and a
        // 10-byte body reports 3, 6 and 10 bytes.
        double at = reply.delayMs * step / steps;
        // The timers of a cancelled request may still run; its core is no longer live and ignores
        // them.
        loop_.setTimeout(owner_, at, [core, reply, body, step, steps] {
            if (reply.kind == ScriptedReply::Kind::Fail) {
                core->fail(WebError{0, reply.data});
                return;
            }
            uint64_t total = body->size();
            core->progress(total * step / steps, total);
            // If the progress callback just cancelled the request, finish does nothing.
            if (step == steps)
                core->finish(WebResponse{reply.status, std::vector<uint8_t>(body->begin(), body->end())});
        });
    }
    return handle;
}

} // namespace qv::rt

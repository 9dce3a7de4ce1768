#pragma once
// A web client that answers from a script instead of the network: for tests and for the headless
// driver. Each URL can be given an answer (a body from text or a file, a status, a failure, or no
// answer ever) with a delay; a prefix answers every URL that starts with it, the longest prefix
// winning, and an exact URL wins over any prefix. URLs with no answer go to the fallback client, or fail
// when there is none. Every request is written to the activity log ("requests": "GET <url>").
//
// Delays run on the event loop's clock, so on a manual clock they are exact. The request's own
// limits hold as they would on the network: its allowed schemes, its body size limit and its time-out.

#include <map>
#include <memory>
#include <string>

#include "runtime/events/event_loop.h"
#include "runtime/net/web_client.h"

namespace qv::rt {

struct ScriptedReply {
    enum class Kind { Body, File, Fail, Never };
    Kind kind = Kind::Body;
    int status = 200;
    std::string data;   // the body, the file's path, or the failure's message
    double delayMs = 0; // until the answer is complete
    // Progress reports spread evenly over the delay, the last one together with the answer.
    unsigned progressSteps = 1;

    static ScriptedReply text(std::string body, int status = 200);
    static ScriptedReply file(std::string path, int status = 200);
    static ScriptedReply httpStatus(int code, std::string body = {});
    static ScriptedReply fail(std::string message = "connection refused");
    static ScriptedReply never();

    ScriptedReply after(double ms) const;
    ScriptedReply inSteps(unsigned steps) const;
};

class ScriptedWebClient : public WebClient {
  public:
    explicit ScriptedWebClient(EventLoop& loop, WebClient* fallback = nullptr);
    ~ScriptedWebClient() override;

    void answer(const std::string& url, ScriptedReply reply);
    void answerPrefix(const std::string& prefix, ScriptedReply reply);
    // Removes the exact answer and the prefix answer of that text.
    void forget(const std::string& urlOrPrefix);
    void forgetAll();
    void setFallback(WebClient* fallback) { fallback_ = fallback; }

    WebRequestHandle send(Owner& owner, WebRequest request, WebCallbacks callbacks) override;

  private:
    const ScriptedReply* replyFor(const std::string& url) const;
    void sweep();

    EventLoop& loop_;
    Owner owner_; // the client's own timers; its destruction drops every answer still on the way
    WebClient* fallback_;
    std::map<std::string, ScriptedReply> exact_;
    std::map<std::string, ScriptedReply> prefixes_;
    // Requests waiting for an answer; kept so that a handle can see them until they finish.
    std::vector<std::shared_ptr<RequestCore>> waiting_;
};

} // namespace qv::rt

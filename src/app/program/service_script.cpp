/*
 * Turns `service` command lines into scripted web replies, and sends each command to the handler
 * registered under its first word. A reply is built completely before it is given to the web
 * client, so a refused command registers nothing.
 */
#include "app/program/service_script.h"

#include <cstdlib>

namespace qv::app {

std::string scriptWeb(rt::ScriptedWebClient& web, const std::vector<std::string>& a) {
    // service web URL FILE | service web URL status N | service web URL never | service web URL fail
    if (a.size() < 3) return "usage: service web URL FILE|status N|never|fail [after MS]";
    const std::string& url = a[1];
    rt::ScriptedReply reply;
    // Index of the first argument after the reply's own. In `web URL status 404 after 200` the
    // code is a[3], so next becomes 4, where "after" is expected, and a[5] holds the delay.
    size_t next = 3;
    if (a[2] == "status") {
        if (a.size() < 4) return "status needs a code";
        reply = rt::ScriptedReply::httpStatus(std::atoi(a[3].c_str()));
        next = 4;
    } else if (a[2] == "never") {
        reply = rt::ScriptedReply::never();
    } else if (a[2] == "fail") {
        reply = rt::ScriptedReply::fail();
    } else if (a[2] == "text") {
        if (a.size() < 4) return "text needs a body";
        reply = rt::ScriptedReply::text(a[3]);
        next = 4;
    } else {
        reply = rt::ScriptedReply::file(a[2]);
    }
    if (next < a.size()) {
        if (a[next] != "after" || next + 1 >= a.size()) return "unexpected " + a[next];
        reply = reply.after(std::atof(a[next + 1].c_str()));
    }
    // The star is dropped before registering, so a lone "*" becomes the empty prefix.
    bool prefix = !url.empty() && url.back() == '*';
    if (prefix)
        web.answerPrefix(url.substr(0, url.size() - 1), reply);
    else
        web.answer(url, reply);
    return "";
}

std::string ServiceScripts::apply(const std::vector<std::string>& args) const {
    if (args.empty()) return "service needs a name";
    auto it = handlers_.find(args[0]);
    if (it == handlers_.end()) return "unknown service " + args[0];
    return it->second(args);
}

} // namespace qv::app

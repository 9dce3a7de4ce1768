#pragma once
// The headless driver's `service NAME SETTING ...`: each stand-in registers the settings it takes.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/net/scripted_web_client.h"

namespace qv::app {

class ServiceScripts {
  public:
    // A handler gets the whole argument list (args[0] is the service name) and answers "" when the
    // setting was taken, else what is wrong with it.
    using Handler = std::function<std::string(const std::vector<std::string>& args)>;
    void add(std::string name, Handler h) { handlers_[std::move(name)] = std::move(h); }
    std::string apply(const std::vector<std::string>& args) const;

  private:
    std::map<std::string, Handler> handlers_;
};

// service web URL FILE | text BODY | status N | never | fail [after MS]; a URL ending in * is a prefix.
std::string scriptWeb(rt::ScriptedWebClient& web, const std::vector<std::string>& args);

} // namespace qv::app

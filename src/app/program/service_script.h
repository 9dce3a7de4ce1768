#pragma once
// The headless driver's `service NAME SETTING ...`: scripts the local stand-ins.

#include <string>
#include <vector>

#include "runtime/net/scripted_web_client.h"

namespace qv::app {

struct ServiceTargets {
    rt::ScriptedWebClient& web;
};

// "" when the setting was taken, else what is wrong with it.
std::string applyServiceSetting(const std::vector<std::string>& args, ServiceTargets targets);

} // namespace qv::app

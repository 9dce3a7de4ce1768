#pragma once
// The headless driver's `service app version V`: the application descriptor's version number, for
// launches that stand for another installed version of the game (set it before the first wait).

#include <string>
#include <vector>

#include "runtime/app/application.h"

namespace qv::app {

std::string scriptApp(rt::Application& app, const std::vector<std::string>& args);

} // namespace qv::app

#pragma once
// The command line.

#include <string>

#include "app/game_host.h"

namespace qv::app {

// Fills `o`; defaults: the content and settings of the source tree the program was built from.
bool parseOptions(int argc, char** argv, LaunchOptions& o, std::string* error);
const char* usageText();

} // namespace qv::app

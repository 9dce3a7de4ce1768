#pragma once
// The headless driver's `service games ...`: the game-services stand-in's settings.

#include <string>
#include <vector>

#include "runtime/clients/stand_in_games.h"

namespace qv::app {

// service games available | unavailable | outdated | slow MS
//               signin accept|refuse | signed-in | signed-out
//               snapshot FILE | snapshot missing | snapshot unreadable | snapshot readable |
//               snapshot conflict FILE
//               listing ok|fail | create ok|fail | save ok|error|conflict | latency MS
std::string scriptGames(rt::StandInGames& games, const std::vector<std::string>& args);

} // namespace qv::app

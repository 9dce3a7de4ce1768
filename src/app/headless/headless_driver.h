#pragma once
// The headless automation driver: runs the program on the manual clock, driven by a script of
// commands, one a line (the README lists the commands and their output).

#include <iosfwd>

#include "app/game_host.h"

namespace qv::app {

// Runs every line of `script` against the host, printing to standard output. Returns the exit code:
// 1 when any line failed, else 0; 2 when a line is too long to be a command, which ends the run.
// Stops early when the application exits.
int runHeadless(GameHost& host, std::istream& script);
int runHeadless(GameHost& host, std::istream& script, std::ostream& out);

} // namespace qv::app

#pragma once
// Puts the program together: options, settings, the runtime objects, the shell, and the front end.

namespace qv::app {

int runProgram(int argc, char** argv);

} // namespace qv::app

// Entry points that screens share, kept minimal until the feature that owns each is built.

#include "shell/shell.h"

namespace qv::shell {

void Shell::GameLoaded() {
    trace("GameLoaded");
}
void Shell::MainMenu() {
    trace("MainMenu");
}
void Shell::Control_Fun() {
    trace("Control_Fun");
}
void Shell::rateusFun() {
    trace("rateusFun");
}
void Shell::updateCoins() {}
void Shell::LangChangeFor_DefaultPanel() {}
void Shell::Refill_Life() {
    trace("Refill_Life");
}
void Shell::ResetTime() {}
void Shell::doWatchVideoAction() {
    trace("doWatchVideoAction");
}
void Shell::processUpdateXML(const std::string& releasedVersion) {
    trace("processUpdateXML " + releasedVersion);
}

} // namespace qv::shell

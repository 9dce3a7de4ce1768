// Entry points that screens share, kept minimal until the feature that owns each is built.

#include "shell/shell.h"

namespace qv::shell {

void Shell::rateusFun() {
    trace("rateusFun");
}
void Shell::updateCoins() {}
void Shell::LangChangeFor_DefaultPanel() {}
void Shell::Refill_Life() {
    trace("Refill_Life");
}
void Shell::ResetTime() {}
void Shell::saveVariale() {
    int k = f.LifeFill_Count;
    if (k >= 1 && k <= 5) st.persist("LifeFill_" + std::to_string(k));
    st.persist("LifeFill_Count");
    st.MainStorage();
}
void Shell::Refill_Life2() { trace("Refill_Life2"); }
void Shell::ResetLevel() { trace("ResetLevel"); }
void Shell::deductHintPuzzleCoins(std::function<void(bool)> callback, int level, int objects, int from) {
    (void)callback;
    trace("deductHintPuzzleCoins " + std::to_string(level) + " " + std::to_string(objects) + " " + std::to_string(from));
}
void Shell::reduceHint(std::function<void(bool)> callback, int level, int objects, int from) {
    (void)level;
    (void)objects;
    (void)from;
    if (callback) callback(true);
}
void Shell::logLevelStartEvent(int level) { trace("LEVEL_START " + std::to_string(level)); }
void Shell::logLevelEndEvent(int level) { trace("LEVEL_END " + std::to_string(level)); }
void Shell::AutoSave() { trace("AutoSave"); }
void Shell::displayIncentivizedAd() { trace("displayIncentivizedAd"); }
void Shell::submitScore() { trace("submitScore"); }
void Shell::RateStrategy(int level) { trace("RateStrategy " + std::to_string(level)); }
void Shell::doWatchVideoAction() {
    trace("doWatchVideoAction");
}
void Shell::processUpdateXML(const std::string& releasedVersion) {
    trace("processUpdateXML " + releasedVersion);
}

} // namespace qv::shell

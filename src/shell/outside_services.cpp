// What the services of the outside world need of the shell: the clients, the panels a rewarded video
// is asked from, and the analytics events that screens send.

#include "level_api/level_access.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {
rt::ClipRef childOf(const rt::ClipRef& c, std::string_view name) {
    return c ? c->child(name) : nullptr;
}
} // namespace

svc::VideoPanels Shell::videoPanels() {
    svc::VideoPanels p;
    p.shop = shop.mcEarnCoins;
    p.shopSpinner = childOf(childOf(p.shop, "shop"), "pros1");
    p.hint = hints.mcHintPuzzleContainer;
    p.hintSpinner = childOf(childOf(p.hint, "mcHintPuzzle"), "pros1");
    if (level_api::LevelAccess* l = level()) {
        rt::ClipRef g = l->gameMc();
        p.lose = g ? g->ref("Failmsg") : nullptr;
        p.loseSpinner = childOf(childOf(p.lose, "loseMc"), "pros1");
        p.completion = completionPanel();
        p.completionSpinner = childOf(congMc(), "pros1");
    }
    // Looked up quietly: the no-lives panel is not on every build of the shell document.
    p.hearts = doc_ ? doc_->child("Enter_lifePanel") : nullptr;
    p.heartsSpinner = childOf(p.hearts, "pros1");
    return p;
}

void Shell::displayIncentivizedAd() {
    adverts.displayIncentivizedAd();
}

void Shell::logLevelStartEvent(int level) {
    analytics.logLevelStartEvent(std::to_string(level));
}

void Shell::logLevelEndEvent(int level) {
    analytics.logLevelEndEvent(std::to_string(level));
}

void Shell::logRatingEvent(const std::string& item) {
    analytics.logRatingEvent(item);
}

void Shell::logLanguageEvent(const std::string& key) {
    analytics.logLanguageEvent(key);
}

} // namespace qv::shell

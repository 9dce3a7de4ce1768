/*
 * Runs the rewarded video as a cycle driven by the client's events. InitAdverts leads to
 * InitRewarded, which wires the handlers and starts a first load. A request through
 * displayIncentivizedAd plays a loaded video at once, or leaves IWantToSeeVideoNow set for
 * R_loadedHandler to act on. Opening stops the spinners and calls deActivate; closing calls
 * continueFun and loads the next video.
 */
#include "services/adverts.h"

#include "runtime/clients/ads_client.h"
#include "services/analytics.h"

namespace qv::svc {

namespace {

bool shown(const rt::ClipRef& c) {
    return c && c->visible();
}

void stopSpinner(const rt::ClipRef& spinner) {
    if (!spinner) return;
    // Frame 1 is the resting frame, which is why startSpinner plays from frame 2.
    spinner->gotoAndStop(1);
    spinner->setVisible(false);
}

void startSpinner(const rt::ClipRef& spinner) {
    if (!spinner) return;
    spinner->setVisible(true);
    spinner->gotoAndPlay(2);
}

// The coin shop's spinner is looked at only from the title frame on, where the shop exists.
constexpr int kTitleFrame = 9;

} // namespace

Adverts::Adverts(ServiceHost& host) : host_(host) {}

// Defined here because the header only forward-declares RewardedVideo, and unique_ptr needs the
// complete type to delete it.
Adverts::~Adverts() = default;

bool Adverts::supported() const {
    rt::AdsClient* c = host_.adsClient();
    return c && c->supported();
}

void Adverts::InitAdIronSource() {
    rt::AdsClient* c = host_.adsClient();
    if (!c || !c->mediationSupported()) return;
    c->initMediation(host_.settings().adAppId);
    if (!c->validateIntegration()) host_.trace("advert mediation: integration incomplete");
}

void Adverts::InitAdverts() {
    if (!supported()) return;
    // The identifiers at the advertising service are settings of the program.
    state::ShellFields& f = host_.state().f;
    // Both fields must be filled before InitRewarded, which reads the unit id from the shell state
    // rather than from the settings.
    f.appID = host_.settings().adAppId;
    f.Rewaredvideoads = host_.settings().rewardedUnitId;
    host_.adsClient()->initialise(f.appID);
    InitRewarded();
}

void Adverts::InitRewarded() {
    rt::AdsClient* c = host_.adsClient();
    // An existing video ends the call here, so a repeated call neither replaces it nor wires its
    // handlers again.
    if (!c || !c->rewardedSupported() || rewardedVideoAd_) return;
    rewardedVideoAd_ = c->createRewarded(host_.state().f.Rewaredvideoads);
    if (!rewardedVideoAd_) return;
    rt::RewardedEvents events;
    events.loaded = [this] { R_loadedHandler(); };
    events.failed = [this](const std::string& why) { R_errorHandler(why); };
    events.opened = [this] { R_openedHandler(); };
    events.reward = [this] { rewardHandler(); };
    events.closed = [this] { R_closedHandler(); };
    // Handlers go in before the load starts, so that no event of that load can be missed.
    rewardedVideoAd_->setEvents(std::move(events));
    LoadRewarded();
}

void Adverts::LoadRewarded() {
    if (rewardedVideoAd_) rewardedVideoAd_->load();
}

void Adverts::displayIncentivizedAd() {
    // Without a video there is nothing to wait for, so no spinner is started that nothing would stop.
    if (!rewardedVideoAd_) return;
    ShowRewarded();
    if (host_.shellFrame() < kTitleFrame) return;
    VideoPanels p = host_.videoPanels();
    if (shown(p.shop)) startSpinner(p.shopSpinner);
    if (shown(p.hint)) startSpinner(p.hintSpinner);
}

void Adverts::ShowRewarded() {
    if (!rewardedVideoAd_) return;
    if (rewardedVideoAd_->loaded()) {
        rewardedVideoAd_->show();
        return;
    }
    // Set before loading, so a load that completes within the call still finds the request.
    host_.state().f.IWantToSeeVideoNow = true;
    LoadRewarded();
}

void Adverts::R_loadedHandler() {
    state::ShellFields& f = host_.state().f;
    if (!f.IWantToSeeVideoNow) return;
    if (rewardedVideoAd_ && rewardedVideoAd_->loaded()) rewardedVideoAd_->show();
    // One request shows at most one video: the reload after closing finds the flag false and stays
    // a silent preload.
    f.IWantToSeeVideoNow = false;
}

// With everyPanel false, only the lose panel's and the shop's spinners are touched. The shop's is
// skipped at frame 8 and stopped from frame 9 on.
void Adverts::stopSpinners(bool everyPanel) {
    VideoPanels p = host_.videoPanels();
    if (everyPanel) {
        if (shown(p.hint)) stopSpinner(p.hintSpinner);
        if (shown(p.lose)) stopSpinner(p.loseSpinner);
        if (p.completion) stopSpinner(p.completionSpinner);
        if (shown(p.hearts)) stopSpinner(p.heartsSpinner);
    } else if (shown(p.lose)) {
        stopSpinner(p.loseSpinner);
    }
    if (host_.shellFrame() >= kTitleFrame) stopSpinner(p.shopSpinner);
}

void Adverts::R_errorHandler(const std::string& why) {
    host_.trace("rewarded video failed: " + why);
    host_.enabletrue();
    stopSpinners(true);
}

// The hint panel wins if both panels are visible, and the shop is the answer whenever neither is.
std::string Adverts::openedFrom() {
    VideoPanels p = host_.videoPanels();
    if (shown(p.hint)) return "NoCoinPop_Hint";
    if (shown(p.lose)) return "NoCoinPop_Skip";
    return "Shop_MC";
}

void Adverts::R_openedHandler() {
    host_.enabletrue();
    stopSpinners(true);
    if (Analytics* a = host_.analyticsService()) a->logRewardVideoOpenedEvent(openedFrom());
    host_.deActivate();
}

void Adverts::rewardHandler() {
    host_.doWatchVideoAction();
}

// Play continues whether or not a reward came, since the reward has its own event.
void Adverts::R_closedHandler() {
    stopSpinners(false);
    host_.continueFun();
    LoadRewarded();
}

} // namespace qv::svc

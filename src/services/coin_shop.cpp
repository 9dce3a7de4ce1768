/*
 * Drives the shop panel from opening to closing, and pays out rewarded videos. A click inside the
 * panel is traced to a named control, which may start a video, open the daily gift or close the
 * shop. A finished video enters at doWatchVideoAction, which pays at once and 100 ms later lets
 * checkYouHaveEnoughCoins resume a purchase noted in sselectedState. Balance changes go through
 * addCoins and reach the texts and the stored record in updateCoins, so a gain has to be followed
 * by that call.
 */
#include "services/coin_shop.h"

#include "services/daily_gift.h"
#include "services/economy_clips.h"
#include "services/hearts.h"
#include "services/hints.h"

namespace qv::svc {

namespace {
// Only the address is used, as the key the click listener is registered under; the value means
// nothing.
const char kShopClickKey = 0;
constexpr int kTitleFrame = 9;
constexpr double kResumeDelayMs = 100;
} // namespace

rt::ClipRef CoinShop::shop() const {
    return mcEarnCoins ? mcEarnCoins->child("shop") : nullptr;
}

// The head and the eye are clips of their own inside granpa, so each is played or stopped
// separately; parts that are absent are skipped.
void CoinShop::keeper(bool play) {
    rt::ClipRef granpa = clips::at(shop(), "granpa");
    for (const rt::ClipRef& c : {granpa, clips::at(granpa, "head"), clips::at(granpa, "head.eye")}) {
        if (!c) continue;
        if (play)
            c->play();
        else
            c->stop();
    }
}

// Stops the level's clock and hides the version text before the panel appears; closeShop is the
// counterpart that brings both back.
void CoinShop::earnCoins(int from) {
    keeper(true);
    if (host_.levelLoaded()) host_.levelCall(LevelCall::Timestoped);
    if (clips::shellLabel(host_) == "Title") clips::show(host_.docChild("versiontxt"), false);
    host_.state().f.selectedState = from;
    showCoinsPanel(true);
    // The shop's countdown shows the time left at once rather than at the gift's next tick.
    DailyGiftBox* gift = host_.economy().gift;
    // Has to come after showCoinsPanel(true), because showCountdown fills the shop's timer only
    // while the shop is visible. It is skipped when no wait is running or a gift is already there
    // to be opened.
    if (gift && host_.state().f.GofferTimeFinish && !host_.state().f.isGiftBoxAvaiable) gift->showCountdown();
    if (mcEarnCoins)
        mcEarnCoins->addEventListener(rt::ev::Click, &kShopClickKey,
                                      [this](rt::PointerEvent& e) { earnCoinsActivity(e); });
    updateCoins();
}

void CoinShop::showCoinsPanel(bool show) {
    if (!mcEarnCoins) return;
    mcEarnCoins->setVisible(show);
    if (show)
        mcEarnCoins->gotoAndStop(1);
    else
        keeper(false);
}

// The texts are written only from kTitleFrame on, while the record is updated and stored whatever
// the shell shows. That makes it usable as a plain save of the balance too.
void CoinShop::updateCoins() {
    state::ShellState& st = host_.state();
    const std::string coins = std::to_string(st.f.totalCoins);
    if (host_.shellFrame() >= kTitleFrame) {
        clips::setText(clips::at(shop(), "cointxt"), coins);
        rt::ClipRef doc = host_.document();
        rt::ClipRef map = doc ? doc->child("TGame1") : nullptr;
        if (clips::shellLabel(host_) == "gameselection" && map && map->currentFrame() == 3)
            clips::setText(map->child("cointxt"), coins);
    }
    // tcoin is a second copy of the balance beside totalCoins, and must be set before MainStorage
    // to be part of the same write.
    st.sharedobj3.set("tcoin", rt::Value(static_cast<int>(st.f.totalCoins)));
    st.MainStorage();
}

// Changes the field and the record only; doWatchVideoAction ends its payment with updateCoins,
// which refreshes the texts and calls MainStorage.
void CoinShop::addCoins(int n) {
    state::ShellState& st = host_.state();
    st.f.totalCoins += n;
    st.persist("totalCoins");
}

void CoinShop::earnCoinsActivity(const rt::PointerEvent& e) {
    updateCoins();
    // The control is the clicked clip or the nearest of its ancestors that has a known name.
    std::string control;
    // Climbs from the clicked clip towards the panel and stops at the panel itself or at a clip
    // without a parent. A click that meets no known name leaves control empty and does nothing
    // beyond the refresh above.
    for (rt::Clip* c = e.target; c && c != mcEarnCoins.get(); c = c->parent()) {
        const std::string& n = c->name();
        if (n == "cp1" || n == "bonus" || n == "coinbtn" || n == "closebtn") {
            control = n;
            break;
        }
    }
    if (control == "cp1") {
        sound_.btnSoundFun();
        if (clips::videosOffered(host_)) clips::startSpinner(clips::at(shop(), "pros1"));
        host_.displayIncentivizedAd();
    } else if (control == "bonus") {
        sound_.btnSoundFun();
        DailyGiftBox* gift = host_.economy().gift;
        if (!host_.state().f.isGiftBoxAvaiable)
            clips::show(host_.docChild("mcGiftNotFound"), true);
        else if (gift)
            gift->openGift();
    } else if (control == "coinbtn") {
        sound_.btnSoundFun();
        if (rt::ClipRef s = shop()) s->gotoAndStop(1);
        clips::show(clips::at(shop(), "popup3"), false);
        updateCoins();
    } else if (control == "closebtn") {
        sound_.btnSoundFun();
        closeShop();
    }
}

void CoinShop::closeShop() {
    // The keeper goes on moving behind the hidden panel; the next opening plays it anyway.
    if (mcEarnCoins) mcEarnCoins->setVisible(false);
    if (clips::shellLabel(host_) == "Title") clips::show(host_.docChild("versiontxt"), true);
    // The level's countdown goes on only if a level is loaded and its lose screen is not up.
    if (host_.levelLoaded() && !clips::loseShown(host_))
        if (Hearts* h = host_.economy().hearts) h->ResetTime();
    updateCoins();
}

void CoinShop::doWatchVideoAction() {
    rt::ClipRef doc = host_.document();
    rt::ClipRef noLives = doc ? doc->child("Enter_lifePanel") : nullptr;
    Hearts* hearts = host_.economy().hearts;
    // The no-lives panel on the map asked for a heart, even when the shop was opened above it.
    if (clips::shellLabel(host_) == "gameselection" && clips::shown(noLives)) {
        if (hearts) hearts->Life_ads_Success();
    } else {
        WatchVideoSuccess();
    }
    updateCoins();
    // The delay lets the payment show before a waiting purchase is tried. The cloud save is
    // requested last, after that purchase has had its turn.
    host_.loop().setTimeout(host_.shellOwner(), kResumeDelayMs, [this] {
        checkYouHaveEnoughCoins();
        host_.cloudAutoSave();
    });
}

// The cases are tried in order and the first match pays: the hint panel with the shop closed, then
// the open shop, then the level itself.
void CoinShop::WatchVideoSuccess() {
    Economy eco = host_.economy();
    const bool gamePage = clips::shellLabel(host_) == "game page";
    rt::ClipRef hintPanel = eco.hints ? eco.hints->mcHintPuzzleContainer : nullptr;
    if (gamePage && !visible() && clips::shown(hintPanel)) {
        // The hint panel's video pays the hint: the coins arrive, the purchase follows 100 ms later.
        addCoins(kVideoReward);
        clips::show(hintPanel, false);
        // The panel was just hidden, so checkYouHaveEnoughCoins can no longer recognise the
        // request by its visibility; this value carries it over.
        host_.state().f.sselectedState = kHintWaits;
        return;
    }
    if (visible()) {
        addCoins(kVideoReward);
        if (gamePage && host_.levelLoaded() && clips::levelLabel(host_) != "start")
            host_.levelCall(LevelCall::UpdateCoins);
        return;
    }
    if (gamePage && host_.levelLoaded()) {
        std::string label = clips::levelLabel(host_);
        // On the lose screen the video pays a heart instead of coins, hence the return before
        // addCoins.
        if (label != "start" && label != "cong" && clips::loseShown(host_)) {
            if (eco.hearts) eco.hearts->Life_ads_Success();
            return;
        }
        addCoins(kVideoReward);
        rt::ClipRef g = host_.levelGameMc();
        rt::ClipRef cong = g ? g->ref("mcGameCong") : nullptr;
        if (cong)
            clips::setText(clips::at(cong, "congMc.txtCoins"), std::to_string(host_.state().f.totalCoins));
    }
}

// A purchase the balance cannot cover keeps its sselectedState and is tried again after the next
// reward. With a heart at 5 and a video paying 3, a balance of 1 becomes 4 and waits, then 7 and
// goes through.
void CoinShop::checkYouHaveEnoughCoins() {
    updateCoins();
    Economy eco = host_.economy();
    state::ShellFields& f = host_.state().f;
    if (eco.hints && clips::shown(eco.hints->mcHintPuzzleContainer)) f.sselectedState = kHintWaits;
    if (f.sselectedState == kHintWaits || f.sselectedState == kHintWaitsFromPanel) {
        if (f.totalCoins >= Hints::REQUIRED_HINT_PUZZLE_COINS) {
            // Cleared before the purchase is attempted, so one request is not resumed twice.
            f.sselectedState = 0;
            // The shop closes for a purchase that goes on; a hint dropped meanwhile leaves it open, to be
            // closed by the player, whose close lets the countdown go again.
            if (eco.hints && eco.hints->HintupdatePanel()) showCoinsPanel(false);
        }
    } else if (f.sselectedState == kHeartWaits) {
        if (f.totalCoins >= kHeartPrice) {
            f.sselectedState = 0;
            if (eco.hearts) eco.hearts->Life_BuyFrom_Store();
            showCoinsPanel(false);
        }
    }
    updateCoins();
}

} // namespace qv::svc

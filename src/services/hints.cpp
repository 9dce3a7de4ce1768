/*
 * Sells a hint for coins and answers through a callback. A request is that callback plus its
 * level, attempt and object count, and it is pending as long as the callback is set. With enough
 * coins it is paid and granted within the same call; otherwise the panel stays up and the request
 * waits until HintupdatePanel runs it again. It ends in grant, or unanswered through the close
 * button or dropPending.
 */
#include "services/hints.h"

#include "runtime/net/link_opener.h"
#include "services/analytics.h"
#include "services/coin_shop.h"
#include "services/economy_clips.h"
#include "services/hearts.h"

namespace qv::svc {

namespace {
// Only the address serves, as the listener's key; the value is never read.
const char kPanelClickKey = 0;
} // namespace

std::string Hints::key(int level, int objects) {
    return std::to_string(level) + std::to_string(objects);
}

bool Hints::paid(const std::string& k) const {
    const rt::Value& list = host_.state().f.ZSarrShownHint;
    // A field that holds no array counts as nothing paid; the first sale creates the array.
    if (!list.isArray()) return false;
    for (const rt::Value& v : list.array()->dense)
        if (v.toString() == k) return true;
    return false;
}

void Hints::hidePanel() {
    clips::show(mcHintPuzzleContainer, false);
}

void Hints::deductHintPuzzleCoins(std::function<void(bool)> callback, int level, int objects, int from) {
    HintfunSuccess = std::move(callback);
    level_ = level;
    attempt_ = host_.levelAttempt();
    HpuzzNo = objects;
    BZoomID = from;
    if (mcHintPuzzleContainer) {
        mcHintPuzzleContainer->gotoAndStop(2);
        mcHintPuzzleContainer->setVisible(true);
        mcHintPuzzle = mcHintPuzzleContainer->child("mcHintPuzzle");
    }
    // Must come before the purchase: HintdeductCoins calls ResetTime when it succeeds, and a
    // Timestoped sent after that would have the last word.
    if (host_.levelLoaded()) host_.levelCall(LevelCall::Timestoped);
    // Exactly 3 coins suffice. With 2, nothing is taken and the panel stays visible with the
    // request pending.
    if (host_.state().f.totalCoins >= REQUIRED_HINT_PUZZLE_COINS) {
        isHintEnoughCoinAvaiable = true;
        HintdeductCoins();
    } else {
        isHintEnoughCoinAvaiable = false;
    }
    if (mcHintPuzzle)
        mcHintPuzzle->addEventListener(rt::ev::Click, &kPanelClickKey,
                                       [this](rt::PointerEvent& e) { mcHintPuzzleAction(e); });
}

void Hints::HintdeductCoins() {
    state::ShellState& st = host_.state();
    const std::string k = key(level_, HpuzzNo);
    if (paid(k)) {
        // Paid before: free, and the countdown runs again as after a purchase.
        hidePanel();
        if (host_.levelLoaded()) {
            if (Hearts* h = host_.economy().hearts) h->ResetTime();
        }
        grant();
        return;
    }
    CoinShop* shop = host_.economy().shop;
    if (st.f.totalCoins < REQUIRED_HINT_PUZZLE_COINS) return; // never sold on credit
    if (!st.f.ZSarrShownHint.isArray()) st.f.ZSarrShownHint = rt::Value::newArray();
    // One MainStorage call follows both changes, the key and the price: for level 12 with three
    // objects "123" is added, and a balance of 7 becomes 4.
    st.f.ZSarrShownHint.array()->dense.push_back(rt::Value(k));
    st.persist("ZSarrShownHint");
    st.f.totalCoins -= REQUIRED_HINT_PUZZLE_COINS;
    st.persist("totalCoins");
    st.MainStorage();
    hidePanel();
    if (host_.levelLoaded()) {
        if (Hearts* h = host_.economy().hearts) h->ResetTime();
        clips::floatCoins(host_, "-3");
    }
    if (shop) shop->updateCoins();
    grant();
}

// The request ends here: what waited for it is done, and the level hears of it once.
void Hints::grant() {
    // The callback is moved out and the member cleared before the call, so a new request made from
    // inside the callback is not wiped afterwards. The explicit nullptr is needed because a
    // moved-from std::function has no specified state.
    std::function<void(bool)> cb = std::move(HintfunSuccess);
    HintfunSuccess = nullptr;
    state::ShellFields& f = host_.state().f;
    if (f.sselectedState == CoinShop::kHintWaits || f.sselectedState == CoinShop::kHintWaitsFromPanel)
        f.sselectedState = 0;
    if (cb) cb(true);
}

void Hints::reduceHint(std::function<void(bool)> callback, int level, int objects, int from) {
    (void)level;
    (void)objects;
    (void)from;
    if (callback) callback(true);
}

bool Hints::HintupdatePanel() {
    state::ShellFields& f = host_.state().f;
    // Only in the attempt it was asked in, while the bar is in play: never on the completion panel,
    // under the lose panel or in a later attempt, where it would spend coins the player did not mean to.
    rt::ClipRef g = host_.levelGameMc();
    bool inPlay = g && g->currentLabel() == "main1" && !clips::loseShown(host_);
    // A request made in attempt 3 is dropped when attempt 4 is running, even on the same level.
    if (!HintfunSuccess || !host_.levelLoaded() || f.walkNO != level_ || host_.levelAttempt() != attempt_ ||
        !inPlay) {
        dropPending();
        return false;
    }
    std::function<void(bool)> cb = HintfunSuccess;
    // Runs the whole request afresh, balance check included. True therefore means it was asked
    // again, not that it was sold: below 3 coins the panel is back and the request still pending.
    deductHintPuzzleCoins(std::move(cb), level_, HpuzzNo, BZoomID);
    return true;
}

void Hints::mcHintPuzzleAction(const rt::PointerEvent& e) {
    std::string control;
    // Climbs from the clicked clip towards the panel, so a click on a caption inside a button
    // finds the button. A click elsewhere leaves the name empty and does nothing.
    for (rt::Clip* c = e.target; c && c != mcHintPuzzle.get(); c = c->parent()) {
        const std::string& n = c->name();
        if (n == "btnConfirm" || n == "btnClose" || n == "adbtn") {
            control = n;
            break;
        }
    }
    state::ShellState& st = host_.state();
    if (control == "btnConfirm") {
        sound_.btnSoundFun();
        hidePanel();
        // The callback stays set here, unlike on close, so the request outlives the hidden panel.
        st.f.sselectedState = CoinShop::kHintWaitsFromPanel;
        if (CoinShop* shop = host_.economy().shop) shop->earnCoins(1);
    } else if (control == "btnClose") {
        sound_.btnSoundFun();
        hidePanel();
        // The request is abandoned: the booster stays available and nothing answers the level.
        HintfunSuccess = nullptr;
        if (host_.levelLoaded())
            if (Hearts* h = host_.economy().hearts) h->ResetTime();
    } else if (control == "adbtn") {
        sound_.btnSoundFun();
        st.f.claimstr = 104;
        st.persist("claimstr");
        if (clips::videosOffered(host_)) clips::startSpinner(clips::at(mcHintPuzzle, "pros1"));
        host_.displayIncentivizedAd();
    }
}

void Hints::dropPending() {
    HintfunSuccess = nullptr;
    level_ = 0;
    state::ShellFields& f = host_.state().f;
    if (f.sselectedState == CoinShop::kHintWaits || f.sselectedState == CoinShop::kHintWaitsFromPanel)
        f.sselectedState = 0;
    hidePanel();
}

void Hints::reset_allhintfun() {
#ifdef NDEBUG
    // A player's coins are never thrown away by a developer's tool.
#else
    state::ShellState& st = host_.state();
    st.f.totalCoins = 0;
    st.persist("totalCoins");
    st.MainStorage();
#endif
}

void Hints::rateusFun() {
    if (Analytics* a = host_.analyticsService()) a->logRatingEvent("LevlSetting");
    Ratingfun1();
}

void Hints::Ratingfun1() {
    host_.links().open(host_.state().f._urlStr);
}

} // namespace qv::svc

/*
 * Keeps the number of broken hearts with one flag per heart, mends a heart for coins or after a
 * video, and gives hearts back when a chapter is reset. LifeFill_Count leads: settle rebuilds the
 * flags from it before a repair or reset, and saveVariale stores both. If the coins do not
 * suffice, sselectedState notes that a heart waits and the coin shop opens. With a level loaded,
 * repairs go through level calls and the lose panel; otherwise they end in mapFillLife. The
 * remaining methods answer the buttons of the panels in between.
 */
#include "services/hearts.h"

#include <algorithm>

#include "services/coin_shop.h"
#include "services/economy_clips.h"

namespace qv::svc {

namespace {
const char kPlayKey = 0, kResetKey = 0, kLifeKey = 0, kAdsKey = 0;
constexpr double kFilledMs = 500;
constexpr double kAutoSaveDelayMs = 100;
constexpr int kLevels = 150;

// The one mapping from heart number to field, used for reading and writing. On null, flag answers
// 0 and setFlag does nothing.
int32_t* flagField(state::ShellFields& f, int j) {
    switch (j) {
    case 1:
        return &f.LifeFill_1;
    case 2:
        return &f.LifeFill_2;
    case 3:
        return &f.LifeFill_3;
    case 4:
        return &f.LifeFill_4;
    case 5:
        return &f.LifeFill_5;
    default:
        return nullptr; // heart numbers never leave 1..5
    }
}

// ResetLevel can run several times on one panel and passes the same key for a button each time.
void onPress(const rt::ClipRef& c, const void* key, std::function<void()> fn) {
    if (c) c->addEventListener(rt::ev::MouseDown, key, [fn = std::move(fn)](rt::PointerEvent&) { fn(); });
}
} // namespace

int Hearts::flag(int j) const {
    int32_t* p = flagField(host_.state().f, j);
    return p ? *p : 0;
}

void Hearts::setFlag(int j, int v) {
    if (int32_t* p = flagField(host_.state().f, j)) *p = v ? 1 : 0;
}

// Makes the flags follow the count: with a count of 2, flags 1 and 2 become 1 and the others 0. It
// saves only if something changed, so it can be called before each action without a needless
// write.
void Hearts::settle() {
    state::ShellState& st = host_.state();
    state::ShellFields& f = st.f;
    const int count = std::clamp(static_cast<int>(f.LifeFill_Count), 0, kHearts);
    // Compares with the stored value before clamping, so an out-of-range count is saved again even
    // if the flags already fit.
    bool changed = count != f.LifeFill_Count;
    for (int j = 1; j <= kHearts; ++j) {
        int want = j <= count ? 1 : 0;
        if (flag(j) != want) changed = true;
        setFlag(j, want);
    }
    f.LifeFill_Count = count;
    if (changed) saveVariale();
}

void Hearts::saveVariale() {
    state::ShellState& st = host_.state();
    st.f.LifeFill_Count = std::clamp(static_cast<int>(st.f.LifeFill_Count), 0, kHearts);
    // Every flag goes with the count, so that the record never holds a count its flags contradict.
    for (int j = 1; j <= kHearts; ++j)
        st.persist("LifeFill_" + std::to_string(j));
    st.persist("LifeFill_Count");
    // A single write at the end, which also carries fields the caller persisted just before, such
    // as totalCoins in Life_Reset.
    st.MainStorage();
}

void Hearts::hide(const char* name) {
    rt::ClipRef doc = host_.document();
    clips::show(doc ? doc->child(name) : nullptr, false);
}

// Only opens a panel. The coins are taken later, when askStoreYes leads to Life_Reset.
void Hearts::offerRepair() {
    const state::ShellFields& f = host_.state().f;
    if (f.totalCoins >= kPrice) {
        rt::ClipRef ask = host_.docChild("AskStore");
        clips::show(ask, true);
        clips::setText(clips::at(ask, "cointxt"), std::to_string(f.totalCoins));
    } else {
        clips::show(host_.docChild("Store_ConfirmPanel"), true);
    }
}

void Hearts::showAlreadyFilled() {
    clips::show(host_.docChild("AlreadyFilled"), true);
    // A second tap restarts the notice's half second rather than cutting it short.
    host_.loop().clear(filledTimer_);
    filledTimer_ = host_.loop().setTimeout(host_.shellOwner(), kFilledMs, [this] {
        filledTimer_ = 0;
        hide("AlreadyFilled");
    });
}

// Sets going again the level that Refill_Life2 stopped before it opened a panel; a lost level
// stays stopped.
void Hearts::resumeUnlessLosing() {
    if (host_.levelLoaded() && !clips::loseShown(host_)) ResetTime();
}

void Hearts::Refill_Life2() {
    sound_.btnSoundFun();
    settle();
    const state::ShellFields& f = host_.state().f;
    rt::ClipRef lose = clips::losePanel(host_);
    if (clips::shown(lose)) {
        // The lose panel's hearts offer a repair only while its last heart is broken.
        rt::ClipRef q5 = clips::at(lose, "loseMc.LifeAnim.q5");
        if (q5 && q5->currentFrame() != 1) return;
        if (f.LifeFill_Count != 0)
            offerRepair();
        else
            showAlreadyFilled();
        return;
    }
    if (f.LifeFill_Count != 0) {
        // The level is stopped only when a repair panel follows. The already-filled notice closes
        // by itself and leaves nothing that would start the level again.
        if (host_.levelLoaded()) host_.levelCall(LevelCall::Timestoped);
        offerRepair();
    } else {
        showAlreadyFilled();
    }
}

// Pays for one heart and mends the broken one with the highest number. Too few coins lead to the
// shop instead, and nothing is taken.
void Hearts::Life_Reset() {
    settle();
    state::ShellState& st = host_.state();
    state::ShellFields& f = st.f;
    Economy eco = host_.economy();
    if (f.totalCoins < kPrice) {
        f.sselectedState = CoinShop::kHeartWaits;
        if (eco.shop) eco.shop->earnCoins(0);
        return;
    }
    if (f.LifeFill_Count == 0) return; // nothing to mend: no coin is taken
    if (host_.levelLoaded()) {
        f.totalCoins -= kPrice;
        st.persist("totalCoins");
        sound_.Playsound1("Heart_Gain");
        // Read before the level call, which may lower the count itself. With 3 broken hearts, flag
        // 3 is cleared and the count set to 2 either way, so one payment never mends two hearts.
        const int heart = f.LifeFill_Count;
        host_.levelCall(LevelCall::BuyLifeSuccess);
        // The level mends the heart itself; this holds even if it could not.
        setFlag(heart, 0);
        f.LifeFill_Count = heart - 1;
        saveVariale();
        hide("Store_ConfirmPanel");
        // The open lose panel is set up anew, because its coin text, buttons and last heart depend
        // on what has just changed.
        if (clips::loseShown(host_)) ResetLevel();
        std::string label = clips::levelLabel(host_);
        if (label != "start" && label != "cong" && label != "empty" && label != "promo") {
            if (!clips::loseShown(host_)) ResetTime();
            clips::floatCoins(host_, "-5");
        }
        return;
    }
    hide("Store_ConfirmPanel");
    hide("Enter_lifePanel");
    hide("AskStore");
    f.totalCoins -= kPrice;
    st.persist("totalCoins");
    // The coins, the flag and the count reach the file together.
    setFlag(f.LifeFill_Count, 0);
    // Lowered only after setFlag has used the old count as the heart's number: with 3 broken, flag
    // 3 is cleared and then the count becomes 2.
    f.LifeFill_Count -= 1;
    saveVariale();
    if (eco.shop) eco.shop->updateCoins();
    clips::setText(clips::at(host_.docChild("AskStore"), "cointxt"), std::to_string(f.totalCoins));
    sound_.Playsound1("Heart_Gain");
    host_.mapFillLife();
}

void Hearts::Life_ads_Success() {
    settle();
    state::ShellFields& f = host_.state().f;
    // A video watched from a panel left open after earlier repairs finds nothing to mend.
    if (f.LifeFill_Count == 0) return;
    // The same scheme as in Life_Reset, heart number first and level call after, but no coins are
    // taken.
    const int heart = f.LifeFill_Count;
    if (host_.levelLoaded()) {
        host_.levelCall(LevelCall::BuyLifeSuccess);
        setFlag(heart, 0);
        f.LifeFill_Count = heart - 1;
        saveVariale();
        if (clips::loseShown(host_)) ResetLevel();
        return;
    }
    hide("Enter_lifePanel");
    setFlag(heart, 0);
    f.LifeFill_Count = heart - 1;
    saveVariale();
    host_.mapFillLife();
}

// Brings the display up to date after coins came in: it closes the panels and rewrites the coin
// texts, but mends no heart. Without the lose panel, a loaded level also runs on.
void Hearts::Life_BuyFrom_Store() {
    const state::ShellFields& f = host_.state().f;
    const std::string coins = std::to_string(f.totalCoins);
    if (host_.levelLoaded()) {
        if (clips::loseShown(host_))
            clips::setText(clips::at(clips::losePanel(host_), "loseMc.cointxt"), coins);
        else
            ResetTime();
    }
    hide("Store_ConfirmPanel");
    hide("Enter_lifePanel");
    hide("AskStore");
    if (CoinShop* shop = host_.economy().shop) shop->updateCoins();
    clips::setText(clips::at(host_.docChild("AskStore"), "cointxt"), coins);
}

// Sets up the lose panel for the current hearts and coins; it does not restart the level, which
// PlayFun does.
void Hearts::ResetLevel() {
    settle();
    const state::ShellFields& f = host_.state().f;
    rt::ClipRef loseMc = clips::at(clips::losePanel(host_), "loseMc");
    sound_.Playsound1("Heart_Gain");
    if (!loseMc) return;
    clips::setText(loseMc->child("cointxt"), std::to_string(f.totalCoins));
    // The count is of broken hearts, so reaching kHearts means that none is whole and playing
    // again is not offered.
    const bool noHeartLeft = f.LifeFill_Count >= kHearts;
    clips::show(loseMc->child("playagnbtn1"), !noHeartLeft);
    // Without play again beside it, reset chapter stands alone in the middle of the row.
    if (rt::ClipRef reset = loseMc->child("Reset_Btn")) reset->gotoAndStop(noHeartLeft ? "alone" : "pair");
    clips::show(loseMc->child("TXt2"), !noHeartLeft);
    clips::show(loseMc->child("TXt1"), noHeartLeft);
    onPress(loseMc->child("playagnbtn1"), &kPlayKey, [this] { PlayFun(); });
    onPress(loseMc->child("Reset_Btn"), &kResetKey, [this] { ResetFun(); });
    onPress(loseMc->child("LifeAnim"), &kLifeKey, [this] { Refill_Life2(); });
    rt::ClipRef ads = loseMc->child("ads_btn");
    // Every third level, counted over both worlds, offers a video for a heart.
    if (f.ssst % 3 == 0) {
        clips::show(ads, true);
        onPress(ads, &kAdsKey, [this] { AdsFun(); });
    } else {
        clips::show(ads, false);
    }
    rt::ClipRef q5 = clips::at(loseMc, "LifeAnim.q5");
    if (q5) {
        // settle fills the flags from 1 upwards, so flag 5 is the last to be set and the first to
        // be cleared. Frame 1 therefore stands for a broken last heart, which Refill_Life2 tests.
        if (f.LifeFill_5 == 0)
            q5->gotoAndStop("a2");
        else
            q5->gotoAndStop(1);
    }
    // Has to come last: with the last heart whole it hides the video button that the rule for
    // every third level may just have shown.
    if (q5 && q5->currentFrame() != 1) {
        clips::show(clips::at(loseMc, "LifeAnim.mc"), false);
        clips::show(ads, false);
    }
}

void Hearts::PlayFun() {
    sound_.btnSoundFun();
    host_.levelCall(LevelCall::ResetFun);
}

// Resets nothing yet. The way on is noLivesReset, which opens ResetPanel, and then resetPanelYes,
// which calls ResetSuccess.
void Hearts::ResetFun() {
    sound_.btnSoundFun();
    clips::show(host_.docChild("Enter_lifePanel"), true);
}

void Hearts::AdsFun() {
    sound_.btnSoundFun();
    // The spinner depends on a video being on offer, while the request below is made in either
    // case.
    if (clips::videosOffered(host_)) clips::startSpinner(clips::at(clips::losePanel(host_), "loseMc.pros1"));
    host_.displayIncentivizedAd();
}

// Gives the levels whose progress a reset clears, an empty set outside 1 to kLevels. Levels 1 to
// 10 are cleared whole; other decades keep their first level.
std::set<int> Hearts::chapterLevels(int level) {
    std::set<int> out;
    if (level < 1 || level > kLevels) return out;
    if (level <= 10) {
        for (int n = 1; n <= 10; ++n)
            out.insert(n);
    } else if (level >= 71 && level <= 80) {
        // The decade 71 to 80 spans both worlds; its first level keeps its progress.
        for (int n = 72; n <= 80; ++n)
            out.insert(n);
    } else {
        // Subtracting 1 first keeps a round number in its own decade: level 30 gives 29 / 10 * 10
        // + 1 = 21, so 22 to 30 are cleared, the same as for level 27.
        int first = (level - 1) / 10 * 10 + 1;
        for (int n = first + 1; n <= first + 9; ++n)
            out.insert(n);
    }
    return out;
}

void Hearts::ResetSuccess() {
    state::ShellState& st = host_.state();
    state::ShellFields& f = st.f;
    hide("ResetPanel");
    hide("Enter_lifePanel");

    // Hearts back: at most two stay broken, and a reset never breaks a heart that was whole.
    settle();
    // With 4 broken hearts the count drops to 2; with 1 it stays 1.
    f.LifeFill_Count = std::min(static_cast<int>(f.LifeFill_Count), kBrokenAfterReset);
    for (int j = 1; j <= kHearts; ++j)
        setFlag(j, j <= f.LifeFill_Count ? 1 : 0);
    // Persisted without saveVariale, because MainStorage further down writes these hearts together
    // with the level progress.
    for (int j = 1; j <= kHearts; ++j)
        st.persist("LifeFill_" + std::to_string(j));
    st.persist("LifeFill_Count");

    // The block's completion marks become false; the entries stay, so that completing such a level
    // again is not counted as its first completion.
    rt::Value completed = st.sharedobj.get("data");
    if (!f.arrWaitingRemove.isArray()) f.arrWaitingRemove = state::defaultWaitingRemove();
    auto& open = f.arrWaitingRemove.array()->dense;
    // The array is indexed by the level number itself, so level 150 needs 151 entries. A shorter
    // stored array is filled up with 0 before the loop writes to it.
    if (open.size() <= static_cast<size_t>(kLevels)) open.resize(kLevels + 1, rt::Value(0));
    const int level = f.ssst;
    for (int n : chapterLevels(level)) {
        std::string key = "Game" + std::to_string(n);
        if (completed.has(key)) completed.set(key, rt::Value(false));
        open[static_cast<size_t>(n)] = rt::Value(0);
    }
    // The loop has just cleared level 1 along with its block, so its entry is set again. In the
    // decade from 71 entry 76 is restored in the same way; both hold the level's own number.
    if (level >= 1 && level <= 10) open[1] = rt::Value(1);
    if (level >= 71 && level <= 80) open[76] = rt::Value(76);
    st.persist("arrWaitingRemove");
    if (completed.isObject()) st.sharedobj3.set("completed", completed);

    host_.recountLevels();
    st.MainStorage();
    host_.loop().setTimeout(host_.shellOwner(), kAutoSaveDelayMs, [this] { host_.cloudAutoSave(); });
    // From a running level the player is taken out of it; without one, the map's hearts and levels
    // are refreshed in place.
    if (host_.levelLoaded()) {
        f.MenuVar = false;
        f.LevelVar = true;
        host_.leaveLevel();
    } else {
        host_.mapFillLife();
        host_.mapLevelCheck();
    }
}

// Lets the level's time run on, and only while the level clip is at "main1"; at any other label,
// or without a level, nothing happens.
void Hearts::ResetTime() {
    rt::ClipRef g = host_.levelGameMc();
    if (!g || g->currentLabel() != "main1") return;
    // The level counts again where its countdown was under way when the panel held it: from a2 on,
    // also when the panel opened or closed while the countdown panel still played its opening.
    host_.levelCall(LevelCall::TimeCalled);
}

void Hearts::askStoreYes() {
    const state::ShellFields& f = host_.state().f;
    hide("AskStore");
    // With no broken heart the panel just closes, and neither the coins nor the shop are touched.
    if (f.LifeFill_Count == 0) return;
    if (f.totalCoins >= kPrice) {
        Life_Reset();
        // Needed after a repair inside a level, where Life_Reset hides only Store_ConfirmPanel.
        hide("Enter_lifePanel");
    } else {
        host_.state().f.sselectedState = CoinShop::kHeartWaits;
        if (CoinShop* shop = host_.economy().shop) shop->earnCoins(0);
    }
}

void Hearts::askStoreClose() {
    hide("AskStore");
    resumeUnlessLosing();
}

// Unlike storeConfirmClose, this does not set the level going again, since the shop opens next.
void Hearts::storeConfirmShop() {
    hide("Store_ConfirmPanel");
    sound_.btnSoundFun();
    host_.state().f.sselectedState = CoinShop::kHeartWaits;
    if (CoinShop* shop = host_.economy().shop) shop->earnCoins(0);
}

void Hearts::storeConfirmClose() {
    sound_.btnSoundFun();
    hide("Store_ConfirmPanel");
    resumeUnlessLosing();
}

void Hearts::noLivesClose() {
    sound_.btnSoundFun();
    hide("Enter_lifePanel");
}

void Hearts::noLivesReset() {
    sound_.btnSoundFun();
    clips::show(host_.docChild("ResetPanel"), true);
}

// Enter_lifePanel stays open behind the offer, so closing the offer returns to it.
void Hearts::noLivesStore() {
    sound_.btnSoundFun();
    offerRepair();
}

void Hearts::noLivesVideo() {
    sound_.btnSoundFun();
    if (clips::videosOffered(host_))
        clips::startSpinner(clips::at(host_.docChild("Enter_lifePanel"), "pros1"));
    host_.displayIncentivizedAd();
}

void Hearts::resetPanelClose() {
    sound_.btnSoundFun();
    hide("ResetPanel");
}

void Hearts::resetPanelYes() {
    sound_.btnSoundFun();
    hide("ResetPanel");
    ResetSuccess();
}

} // namespace qv::svc

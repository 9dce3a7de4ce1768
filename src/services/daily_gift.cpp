/*
 * Runs the daily gift as a cycle of waiting, ready and claimed, held in flags of the shared shell
 * state. While GofferTimeFinish is true a wait is on: Gifttimer works out what is left from the
 * saved start, and tick counts it down each second. At zero giftReady sets isGiftBoxAvaiable, and
 * openGift plays the box. Its frame scripts then lead on: FinboxFun enables the claim button,
 * ClaimYourGift starts the claim animation, and FinboxFun4 pays at its end and begins the next
 * wait.
 */
#include "services/daily_gift.h"

#include <cmath>
#include <cstdio>

#include "runtime/display/stage.h"
#include "services/coin_shop.h"
#include "services/economy_clips.h"

namespace qv::svc {

namespace {
// Serves by its address alone, as the key that adds and removes the claim listener.
const char kClaimKey = 0;
constexpr double kTickMs = 1000;
constexpr double kCloseDelayMs = 500;

// Pads to at least two digits: 7 gives "07", while 100 stays "100".
std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

bool isTitle(const std::string& label) {
    return label == "Title";
}
} // namespace

// A stance past the end gets the last reward. The table needs at least one entry, since size() - 1
// would wrap around on an empty one.
int DailyGiftBox::amountAt(unsigned stance) const {
    return BonusRewards[stance < BonusRewards.size() ? stance : BonusRewards.size() - 1];
}

rt::ClipRef DailyGiftBox::box() {
    return host_.docChild("BonusBox");
}

// Writes the upcoming amount to the title's gift box and, if the shop is open with its inner clip
// on frame 1, to the shop's copy as well.
void DailyGiftBox::showNextAmount() {
    state::ShellFields& f = host_.state().f;
    const std::string amount = std::to_string(static_cast<int>(f.RandomBonus));
    rt::ClipRef doc = host_.document();
    if (isTitle(clips::shellLabel(host_)) && doc)
        clips::setText(clips::at(doc, "mcGiftBox.Nxt_Reward_txt"), amount);
    CoinShop* shop = host_.economy().shop;
    rt::ClipRef s = shop && shop->visible() ? shop->shop() : nullptr;
    if (s && s->currentFrame() == 1) clips::setText(clips::at(s, "mcGiftBox.Nxt_Reward_txt"), amount);
}

// Sets the gift up for the current screen. RandomBonus is derived from RewardStance again, then
// either the countdown is resumed or a gift that is already ready is opened.
void DailyGiftBox::InitDailyBonus() {
    state::ShellFields& f = host_.state().f;
    clips::show(box(), false);
    f.RandomBonus = amountAt(f.RewardStance);
    showNextAmount();
    if (!f.isGiftBoxAvaiable) {
        clips::show(host_.docChild("GiftTimer"), true);
        clips::show(host_.docChild("mcGiftBox"), true);
        Gifttimer();
        clips::show(host_.docChild("bonus"), true);
    } else {
        clips::show(host_.docChild("bonus"), false);
        openGift();
    }
}

void DailyGiftBox::DailyGift() {
    sound_.btnSoundFun();
    if (!host_.state().f.isGiftBoxAvaiable)
        clips::show(host_.docChild("mcGiftNotFound"), true);
    else
        openGift();
}

void DailyGiftBox::closeGiftNotFound() {
    sound_.btnSoundFun();
    clips::show(host_.docChild("mcGiftNotFound"), false);
}

void DailyGiftBox::startTicking() {
    host_.loop().startInterval(GidT2T, host_.shellOwner(), kTickMs, [this] { tick(); });
    host_.state().f.GiftInterval = true;
}

// Does nothing while a countdown is marked as running or when no wait is on, so repeated calls are
// harmless. Otherwise it starts a new wait, resumes a saved one, or declares the gift ready if the
// time has run out.
void DailyGiftBox::Gifttimer() {
    state::ShellState& st = host_.state();
    state::ShellFields& f = st.f;
    if (f.GiftInterval || !f.GofferTimeFinish) return;
    const double now = clock_.nowMs();
    // Zero or less means the wait has no recorded start yet. The start is stored at once, so that
    // time spent with the game closed counts towards the wait.
    if (f.GsaveTime <= 0) {
        f.GsaveTime = now;
        st.persist("GsaveTime");
        st.MainStorage();
        f.GtaotalRtime = kWaitSeconds;
        // Called directly so that the countdown shows now and not a second later; this call
        // already takes one second off.
        tick();
        startTicking();
        if (isTitle(clips::shellLabel(host_))) clips::show(host_.docChild("bonus"), f.isGiftBoxAvaiable);
        return;
    }
    // A clock set back before the saved start counts as no time passed.
    double elapsed = std::floor((now - f.GsaveTime) / 1000.0);
    // Phrased as a negation so that NaN, which fails every comparison, becomes 0 as well.
    if (!(elapsed > 0)) elapsed = 0;
    // Whole seconds only: 90,500 ms since the start give an elapsed of 90, leaving kWaitSeconds -
    // 90.
    double left = kWaitSeconds - elapsed;
    if (left > 0) {
        f.GtaotalRtime = left;
        tick();
        startTicking();
    } else {
        giftReady(false);
    }
}

void DailyGiftBox::tick() {
    state::ShellState& st = host_.state();
    state::ShellFields& f = st.f;
    // Ticks that arrive while a gift is ready, or while no wait is on, must not change the
    // remaining time or announce the gift again.
    if (!f.GofferTimeFinish || f.isGiftBoxAvaiable) return;
    f.GtaotalRtime = std::max(0.0, f.GtaotalRtime - 1);
    // Updates the record without calling MainStorage every second; Gifttimer recomputes the
    // remainder from GsaveTime, not from this value.
    st.persist("GtaotalRtime");
    showCountdown();
    if (static_cast<int>(f.GtaotalRtime) == 0) giftReady(true);
}

void DailyGiftBox::showCountdown() {
    const state::ShellFields& f = host_.state().f;
    const int left = static_cast<int>(f.GtaotalRtime);
    // For example, 3725 seconds split into "01", "02" and "05".
    const std::string h = twoDigits(left / 3600), m = twoDigits(left % 3600 / 60), s = twoDigits(left % 60);
    const std::string label = clips::shellLabel(host_);
    if (!isTitle(label) && label != "game page" && label != "gameselection") return;
    auto fill = [&](const rt::ClipRef& timer) {
        if (!timer) return;
        timer->setVisible(true);
        clips::setText(timer->child("Ttxt1"), h);
        clips::setText(timer->child("Ttxt2"), m);
        clips::setText(timer->child("Ttxt3"), s);
    };
    fill(host_.docChild("GiftTimer"));
    CoinShop* shop = host_.economy().shop;
    rt::ClipRef inner = shop && shop->visible() ? shop->shop() : nullptr;
    if (inner && inner->currentFrame() == 1) {
        fill(inner->child("GiftTimer"));
        clips::setText(clips::at(inner, "mcGiftBox.Nxt_Reward_txt"),
                       std::to_string(static_cast<int>(f.RandomBonus)));
    }
}

// The flags are set and stored before the box opens, because openGift refuses to run without
// isGiftBoxAvaiable. On other screens, such as the game page, the gift just stays ready.
void DailyGiftBox::giftReady(bool hideTimer) {
    state::ShellState& st = host_.state();
    state::ShellFields& f = st.f;
    f.isGiftBoxAvaiable = true;
    st.persist("isGiftBoxAvaiable");
    const std::string label = clips::shellLabel(host_);
    if (hideTimer && isTitle(label)) clips::show(host_.docChild("GiftTimer"), false);
    f.GiftInterval = false;
    f.GofferTimeFinish = false;
    st.persist("GofferTimeFinish");
    st.MainStorage();
    if (isTitle(label) || label == "gameselection") openGift();
}

// Prepares the box afresh, then plays it; nothing is paid here. If the screen has no box the gift
// remains ready for a later call.
void DailyGiftBox::openGift() {
    state::ShellFields& f = host_.state().f;
    // While a claim runs the box is busy; and without a ready gift there is nothing to open.
    if (claiming_ || !f.isGiftBoxAvaiable) return;
    rt::ClipRef b = box();
    if (!b) return;
    f.RandomBonus = amountAt(f.RewardStance);
    // A box opened before and left unclaimed shows its claim controls again.
    for (const char* n : {"r1", "clm", "mc"})
        clips::show(b->child(n), true);
    // FinboxFun adds the listener again once the box has opened, so a claim cannot be clicked
    // during the opening animation.
    if (rt::ClipRef clm = b->child("clm")) clm->removeEventListener(rt::ev::Click, &kClaimKey);
    if (rt::ClipRef anim = b->child("Animmc")) {
        anim->gotoAndStop(1);
        if (anim->totalFrames() >= kClaimedFrame) {
            // The script is stored in the clip itself, so a strong pointer captured in it would
            // keep the clip alive for good.
            std::weak_ptr<rt::Clip> weak = anim;
            // addFrameScript counts frames from zero, the clip's other frame numbers from one,
            // hence the minus one here and below.
            anim->addFrameScript(kClaimedFrame - 1, [this, weak] {
                if (auto a = weak.lock()) a->stop();
                FinboxFun4();
            });
        }
    }
    if (b->totalFrames() >= kOpenedFrame) {
        std::weak_ptr<rt::Clip> weak = b;
        b->addFrameScript(kOpenedFrame - 1, [this, weak] {
            if (auto x = weak.lock()) x->stop();
            FinboxFun();
        });
    }
    b->setVisible(true);
    if (rt::ClipRef t = b->child("txt2")) t->gotoAndStop(rt::Stage::language());
    b->gotoAndPlay(2);
}

void DailyGiftBox::FinboxFun() {
    rt::ClipRef b = box();
    if (!b) return;
    state::ShellFields& f = host_.state().f;
    clips::setText(b->child("r1"), std::to_string(static_cast<int>(f.RandomBonus)));
    clips::setText(b->child("cointxt"), std::to_string(f.totalCoins));
    if (rt::ClipRef clm = b->child("clm"))
        clm->addEventListener(rt::ev::Click, &kClaimKey, [this](rt::PointerEvent&) { ClaimYourGift(); });
}

// Only starts the animation; the coins are paid when Animmc reaches kClaimedFrame. claiming_
// blocks further claims and openings until the close timer in FinboxFun4 resets it.
void DailyGiftBox::ClaimYourGift() {
    if (claiming_) return;
    rt::ClipRef b = box();
    if (!b) return;
    claiming_ = true;
    sound_.Playsound1("reward");
    clips::playFrom(b->child("Animmc"), 2);
    for (const char* n : {"r1", "clm", "mc"})
        clips::show(b->child(n), false);
    if (rt::ClipRef clm = b->child("clm")) clm->removeEventListener(rt::ev::Click, &kClaimKey);
}

void DailyGiftBox::FinboxFun4() {
    state::ShellState& st = host_.state();
    state::ShellFields& f = st.f;
    // A close still pending is dropped first, so the box hides a full kCloseDelayMs after the
    // latest call.
    host_.loop().clear(closeTimer_);
    closeTimer_ = host_.loop().setTimeout(host_.shellOwner(), kCloseDelayMs, [this] {
        closeTimer_ = 0;
        claiming_ = false;
        clips::show(box(), false);
    });
    // The claim animation ends once per claim; a gift already taken is not taken again.
    if (!f.isGiftBoxAvaiable) return;
    f.GtaotalRtime = kWaitSeconds;
    if (isTitle(clips::shellLabel(host_))) clips::show(host_.docChild("GiftTimer"), true);
    f.GofferTimeFinish = true;
    st.persist("GofferTimeFinish");
    // Zero makes Gifttimer record a new start instead of resuming the wait that has just ended.
    f.GsaveTime = 0;
    // Runs before getCoinFromGiftBox clears isGiftBoxAvaiable, so the tick inside returns early
    // and the first second is not taken off yet.
    Gifttimer();
    // The payment must precede the next lines, which replace RandomBonus with the following gift's
    // amount.
    getCoinFromGiftBox(static_cast<int>(f.RandomBonus));
    // Wraps to 1, not 0, so the first entry is left out of later rounds: a table of five would go
    // 0, 1, 2, 3, 4, 1.
    f.RewardStance = f.RewardStance + 1 >= BonusRewards.size() ? 1 : f.RewardStance + 1;
    f.RandomBonus = amountAt(f.RewardStance);
    showNextAmount();
    st.persist("RewardStance");
    // Written at once: a game closed right after a claim must not pay the same gift again.
    st.MainStorage();
}

// The new balance and the cleared gift flag both enter the record before MainStorage, so one write
// holds the payment together with the gift's end.
void DailyGiftBox::getCoinFromGiftBox(int amount) {
    state::ShellState& st = host_.state();
    st.f.totalCoins += amount;
    st.persist("totalCoins");
    st.f.isGiftBoxAvaiable = false;
    st.persist("isGiftBoxAvaiable");
    clips::setText(clips::at(box(), "cointxt"), std::to_string(st.f.totalCoins));
    st.MainStorage();
    if (rt::ClipRef anim = clips::at(box(), "Animmc")) anim->stop();
    if (CoinShop* shop = host_.economy().shop) shop->updateCoins();
}

} // namespace qv::svc

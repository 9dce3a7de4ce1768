#pragma once
// The daily gift box: a countdown of one day and one second on the device clock, then a gift of 3, 4
// or 5 coins that the player opens and claims. The countdown's start is saved, so it survives restarts.

#include <array>

#include "runtime/events/event_loop.h"
#include "services/service_host.h"
#include "services/sound_playback.h"
#include "services/wall_clock.h"

namespace qv::svc {

class DailyGiftBox {
  public:
    // The gift amounts by RewardStance; after the last the index returns to 1, not 0.
    static constexpr std::array<int, 4> BonusRewards{3, 4, 5, 3};
    // GtotalReduce, GTotalWaitingT: the countdown's length in seconds.
    static constexpr double kWaitSeconds = 86401;
    // The frames of the box and its claim animation that end them.
    static constexpr int kOpenedFrame = 66, kClaimedFrame = 20;

    explicit DailyGiftBox(ServiceHost& host) : host_(host), sound_(host), clock_(host.loop()) {}

    // Every entry of the title: the next amount shown, the countdown started or resumed, or a ready
    // gift opened. (The title itself wires `bonus` to DailyGift when its intro ends.)
    void InitDailyBonus();
    // The gift buttons: a ready gift opens, else the not-ready notice shows.
    void DailyGift();
    // The not-ready notice's close button.
    void closeGiftNotFound();
    void openGift();
    void FinboxFun();
    void ClaimYourGift();
    void FinboxFun4();
    void getCoinFromGiftBox(int amount);
    // Starts or resumes the countdown (nothing while a tick runs or a gift is ready).
    void Gifttimer();

    // The seconds left on the gift displays of the screen and of the open shop.
    void showCountdown();
    // The gift amount at RewardStance (a stored index outside the table counts as its last entry).
    int amountAt(unsigned stance) const;
    // The device clock (movable in the headless driver).
    WallClock& clock() { return clock_; }
    // Whether a claim is on its way (from the claim press until the box has closed).
    bool claiming() const { return claiming_; }

  private:
    void tick();
    void giftReady(bool hideTimer);
    void startTicking();
    void showNextAmount();
    rt::ClipRef box();
    ServiceHost& host_;
    SoundPlayback sound_;
    WallClock clock_;
    rt::TimerId GidT2T = 0; // the one-second tick
    rt::TimerId closeTimer_ = 0;
    bool claiming_ = false;
};

} // namespace qv::svc

#pragma once
// Hearts: five flags (LifeFill_1..5, 1 broken) and the count of broken ones; a repair for 5 coins or a
// rewarded video, the heart dialogs, the lose panel the running level shows with no heart left, and the
// chapter reset that gives hearts back for the progress of the current block of ten levels.
//
// The broken hearts are always hearts 1 to LifeFill_Count: a level breaks the lowest whole heart, a
// repair mends the highest broken one.

#include <set>
#include <string>

#include "runtime/events/event_loop.h"
#include "services/service_host.h"
#include "services/sound_playback.h"

namespace qv::svc {

class Hearts {
  public:
    static constexpr int kHearts = 5;
    static constexpr int kPrice = 5;
    // The hearts a chapter reset leaves broken, at most.
    static constexpr int kBrokenAfterReset = 2;

    explicit Hearts(ServiceHost& host) : host_(host), sound_(host) {}

    // Brings flags and count back to the rule above after values read from outside: the count is the
    // number of broken flags, and those are hearts 1 to the count.
    void settle();
    int flag(int j) const;
    void setFlag(int j, int v);

    // The flags and the count copied into the record and the record written.
    void saveVariale();

    // The heart dialogs from a level: its HUD hearts (the countdown stops while they show) or the lose
    // panel's hearts (only while its heart 5 is broken).
    void Refill_Life2();
    // One heart for 5 coins; with fewer, the purchase waits in the coin shop.
    void Life_Reset();
    // One heart for a watched video; with no heart broken nothing changes.
    void Life_ads_Success();
    // After the shop lifted the balance to 5: the dialogs close and the player taps a heart again.
    void Life_BuyFrom_Store();

    // The lose panel of the running level, filled and wired.
    void ResetLevel();
    void PlayFun();
    void ResetFun();
    void AdsFun();

    // The chapter reset.
    void ResetSuccess();
    // The levels a chapter reset on level `level` clears (empty above 150).
    static std::set<int> chapterLevels(int level);

    // A shell panel over the running level closed: its countdown runs again if it was counting.
    void ResetTime();

    // The dialogs' buttons (AskStore, Store_ConfirmPanel, Enter_lifePanel, ResetPanel), by name.
    void askStoreYes();
    void askStoreClose();
    void storeConfirmShop();
    void storeConfirmClose();
    void noLivesClose();
    void noLivesReset();
    void noLivesStore();
    void noLivesVideo();
    void resetPanelClose();
    void resetPanelYes();

  private:
    void offerRepair();
    void showAlreadyFilled();
    void resumeUnlessLosing();
    void hide(const char* name);
    ServiceHost& host_;
    SoundPlayback sound_;
    rt::TimerId filledTimer_ = 0;
};

} // namespace qv::svc

#pragma once
// Coins and the coin shop: the balance, the shop panel every screen can open, where a rewarded video's
// reward goes, and the purchase that waited for coins (sselectedState) resumed after the next reward.

#include <string>

#include "runtime/events/event_loop.h"
#include "services/service_host.h"
#include "services/sound_playback.h"

namespace qv::svc {

class CoinShop {
  public:
    static constexpr int kVideoReward = 3;
    static constexpr int kHeartPrice = 5;
    // sselectedState: what waits for coins.
    static constexpr int kHintWaits = 2, kHintWaitsFromPanel = 203, kHeartWaits = 204;

    explicit CoinShop(ServiceHost& host) : host_(host), sound_(host) {}

    // Opens the shop over whatever shows; `from` is kept in selectedState.
    void earnCoins(int from);
    void showCoinsPanel(bool show);
    // Every coin text of the shell shows the balance; the balance is saved with tcoin.
    void updateCoins();
    // A click anywhere inside the shop, routed by the control it landed on.
    void earnCoinsActivity(const rt::PointerEvent& e);
    // The rewarded video's reward, by the screen it was asked from.
    void doWatchVideoAction();
    void WatchVideoSuccess();
    // 100 ms after a reward: the purchase that waited for coins goes ahead if they now suffice.
    void checkYouHaveEnoughCoins();

    // A gain of the balance, copied into the record.
    void addCoins(int n);

    bool visible() const { return mcEarnCoins && mcEarnCoins->visible(); }
    // The shop's inner clip (mcEarnCoins.shop).
    rt::ClipRef shop() const;

    // The shop clip of the current title entry.
    rt::ClipRef mcEarnCoins;

  private:
    void keeper(bool play);
    void closeShop();
    ServiceHost& host_;
    SoundPlayback sound_;
};

} // namespace qv::svc

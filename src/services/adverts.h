#pragma once
// Adverts: the mediation network and the one rewarded video, kept preloaded, shown when a video
// button asks for it, with the running game paused while it plays and resumed when it closes.

#include <memory>
#include <string>

#include "services/service_host.h"

namespace qv::rt {
class RewardedVideo;
}

namespace qv::svc {

class Adverts {
  public:
    explicit Adverts(ServiceHost& host);
    ~Adverts();

    // The platform has an advertising client.
    bool supported() const;
    void InitAdIronSource();
    void InitAdverts();
    void InitRewarded();
    void LoadRewarded();
    // Every video button ends here.
    void displayIncentivizedAd();
    void ShowRewarded();

    // The video's events.
    void R_loadedHandler();
    void R_errorHandler(const std::string& why);
    void R_openedHandler();
    void rewardHandler();
    void R_closedHandler();

    // The one rewarded video; null where rewarded videos are not supported.
    rt::RewardedVideo* rewardedVideoAd() const { return rewardedVideoAd_.get(); }

    // Where a video that opens now was asked for, as analytics names it.
    std::string openedFrom();

  private:
    void stopSpinners(bool everyPanel);
    ServiceHost& host_;
    std::unique_ptr<rt::RewardedVideo> rewardedVideoAd_;
};

} // namespace qv::svc

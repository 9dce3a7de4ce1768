#pragma once
// The advertising client's local stand-in. A rewarded video really plays: a full-screen clip on top
// of the stage with a caption and a countdown, for a few seconds, while the stage takes no input;
// then the reward and the close. How it behaves (fill, skipping, lengths, what is supported) is a
// setting that the automation driver changes. Every call and event goes to the activity log ("ads").

#include <memory>
#include <string>

#include "runtime/clients/ads_client.h"
#include "runtime/display/stage.h"
#include "runtime/events/event_loop.h"

namespace qv::rt {

struct AdsSettings {
    bool mediation = true;        // the mediation adapter exists
    bool integrationValid = true; // and its integration checks out
    bool supported = true;        // the advertising client exists
    bool rewarded = true;         // it offers rewarded videos
    bool fill = true;             // a load brings a video; else it fails with "no fill"
    bool skip = false;            // the viewer closes every video early, without the reward
    double loadMs = 1000;         // how long a load takes; negative: it never ends
    double durationMs = 5000;     // how long a video plays
};

class StandInAds final : public AdsClient {
  public:
    StandInAds(EventLoop& loop, Stage& stage);
    ~StandInAds() override;

    AdsSettings settings;

    bool mediationSupported() const override { return settings.mediation; }
    void initMediation(const std::string& appId) override;
    bool validateIntegration() override;
    bool supported() const override { return settings.supported; }
    void initialise(const std::string& appId) override;
    bool rewardedSupported() const override { return settings.supported && settings.rewarded; }
    std::unique_ptr<RewardedVideo> createRewarded(const std::string& unitId) override;

    // The clip of the video on show, null when none is.
    ClipRef showing() const;

  private:
    friend class StandInRewarded;
    EventLoop& loop_;
    Stage& stage_;
    std::weak_ptr<Clip> showing_;
};

// The clip a playing video shows: a dark full-stage box, the caption "Rewarded video" and a text
// field `countdown` with the whole seconds left.
ClipRef makeRewardedVideoClip();

} // namespace qv::rt

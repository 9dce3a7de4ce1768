#pragma once
// The advertising client as the game uses it: a mediation network's adapter that is initialised and
// checked, and rewarded videos. Its banner and interstitial are never created, so they are not here.

#include <functional>
#include <memory>
#include <string>

namespace qv::rt {

// What a rewarded video reports, always later than the call that caused it, on the loop's thread.
struct RewardedEvents {
    std::function<void()> loaded;
    // A load that brought no video (no fill, no network), or a show that could not start.
    std::function<void(const std::string& why)> failed;
    std::function<void()> opened;
    // The viewer watched long enough; always before `closed`.
    std::function<void()> reward;
    std::function<void()> closed;
};

class RewardedVideo {
  public:
    virtual ~RewardedVideo() = default;
    virtual void setEvents(RewardedEvents events) = 0;
    // Requests a video; several requests may be on their way at once.
    virtual void load() = 0;
    // A video is ready to be shown.
    virtual bool loaded() const = 0;
    // Shows the ready video, which is then used up; without one, reports `failed`.
    virtual void show() = 0;
};

class AdsClient {
  public:
    virtual ~AdsClient() = default;

    // The mediation network's adapter.
    virtual bool mediationSupported() const = 0;
    virtual void initMediation(const std::string& appId) = 0;
    // Whether the adapters the mediation needs are all in place.
    virtual bool validateIntegration() = 0;

    // The advertising client itself.
    virtual bool supported() const = 0;
    virtual void initialise(const std::string& appId) = 0;
    virtual bool rewardedSupported() const = 0;
    // The rewarded video of an advert unit; null where rewarded videos are not supported.
    virtual std::unique_ptr<RewardedVideo> createRewarded(const std::string& unitId) = 0;
};

} // namespace qv::rt

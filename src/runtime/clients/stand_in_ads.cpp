/*
 * Plays rewarded adverts on the game's own event loop and stage. StandInAds hands out
 * StandInRewarded objects, which read its settings at each load and show and work on its loop and
 * stage, so it must outlive them. A load timer sets ready_; show uses that up, puts a clip on the
 * stage, turns input off and starts a tick listener for the countdown and a timer for the end. The
 * end takes the clip down first and reports afterwards.
 */
#include "runtime/clients/stand_in_ads.h"

#include <cmath>

#include "runtime/events/activity_log.h"

namespace qv::rt {

namespace {

void log(const std::string& line) {
    logActivity("ads", line);
}

// The box runs from x -500 to 500, so it is centred on the clip's position. Callers do the same
// vertically by passing minus half the height as y, such as -60 for a height of 120.
std::shared_ptr<TimelineDef> textDef(const char* name, double y, double h, double size, uint32_t color,
                                     std::string value) {
    auto def = std::make_shared<TimelineDef>();
    def->name = name;
    TextStyle t;
    t.x = -500;
    t.y = y;
    t.w = 1000;
    t.h = h;
    t.size = size;
    t.color = color;
    t.bold = true;
    t.field = true;
    def->text = t;
    def->fieldText = std::move(value);
    def->mouseEnabled = false;
    def->mouseChildren = false;
    return def;
}

// Rounds up, so a started second still counts: 4001 ms gives "5", 4000 gives "4", and a negative
// rest gives "0".
std::string secondsLeft(double ms) {
    return std::to_string(static_cast<long>(std::ceil(std::max(0.0, ms) / 1000.0)));
}

} // namespace

ClipRef makeRewardedVideoClip() {
    auto def = std::make_shared<TimelineDef>();
    def->name = "rewardedVideo";
    def->shape.kind = ShapeDef::Kind::Box;
    def->shape.w = Stage::kWidth;
    def->shape.h = Stage::kHeight;
    def->shape.fill = 0xff0b0b12;
    ClipRef video = Clip::create(def, nullptr);
    video->setName("rewardedVideo");
    video->stop();

    ClipRef caption = Clip::create(textDef("caption", -60, 120, 72, 0xffffffff, "Rewarded video"), nullptr);
    caption->setName("caption");
    caption->setPos(Stage::kWidth / 2, Stage::kHeight / 2 - 80);
    ClipRef countdown = Clip::create(textDef("countdown", -50, 100, 64, 0xffffd36b, ""), nullptr);
    countdown->setName("countdown");
    countdown->setPos(Stage::kWidth / 2, Stage::kHeight / 2 + 80);
    video->addChild(caption);
    video->addChild(countdown);
    return video;
}

// One advert unit's video. Its timers and tick listener belong to its own owner, so nothing of a
// video that is gone ever runs.
class StandInRewarded final : public RewardedVideo {
  public:
    StandInRewarded(StandInAds& ads, std::string unitId)
        : ads_(ads), unitId_(std::move(unitId)), owner_(ads.loop_, "rewarded video") {}

    // A video destroyed while it plays still gives the stage its input back through takeDown, but
    // reports neither reward nor close.
    ~StandInRewarded() override {
        owner_.cancelAll();
        takeDown();
    }

    void setEvents(RewardedEvents events) override { events_ = std::move(events); }

    void load() override {
        log("rewarded load unit=" + unitId_);
        const AdsSettings& s = ads_.settings;
        if (s.loadMs < 0) return; // the network never answers
        // Copied now, so a setting changed during the wait counts only for the next load.
        bool fill = s.fill;
        ads_.loop_.setTimeout(owner_, s.loadMs, [this, fill] {
            if (!fill) {
                log("rewarded load failed: no fill");
                if (events_.failed) events_.failed("no fill");
                return;
            }
            ready_ = true;
            log("rewarded loaded");
            if (events_.loaded) events_.loaded();
        });
    }

    bool loaded() const override { return ready_; }

    void show() override {
        log("rewarded show");
        // Without a loaded video, or with one already playing, the stage stays untouched and the
        // failure is reported from a timer, not from inside this call.
        if (!ready_ || clip_) {
            ads_.loop_.setTimeout(owner_, 0, [this] {
                log("rewarded show failed: not loaded");
                if (events_.failed) events_.failed("not loaded");
            });
            return;
        }
        // One load pays for one show; the next show needs a new load.
        ready_ = false;
        const AdsSettings& s = ads_.settings;
        skipped_ = s.skip;
        double length = std::max(0.0, s.durationMs);
        // With a duration of 5000 ms a skipped video ends after 2500; a negative duration counts
        // as 0.
        playMs_ = skipped_ ? length / 2 : length;
        startedAt_ = ads_.loop_.now();

        clip_ = makeRewardedVideoClip();
        ads_.stage_.root()->addChild(clip_);
        ads_.showing_ = clip_;
        // The earlier state is kept, not assumed to be on, so input that was already off stays off
        // after the video.
        inputWas_ = ads_.stage_.inputEnabled;
        ads_.stage_.inputEnabled = false;
        // Fills the field at once; it would stay blank until the first tick otherwise.
        countdown();
        ads_.loop_.addTickListener(owner_, this, [this] { countdown(); });

        ads_.loop_.setTimeout(owner_, 0, [this] {
            log("rewarded opened");
            if (events_.opened) events_.opened();
        });
        ads_.loop_.setTimeout(owner_, playMs_, [this] { finish(); });
    }

  private:
    void countdown() {
        if (!clip_) return;
        if (ClipRef c = clip_->child("countdown"))
            c->setText(secondsLeft(playMs_ - (ads_.loop_.now() - startedAt_)));
    }

    void takeDown() {
        ads_.loop_.removeTickListener(this);
        // Without a clip there is nothing to give back. The destructor comes here again after
        // finish, and a stale inputWas_ must not overwrite what the game has set since.
        if (!clip_) return;
        clip_->removeFromParent();
        clip_.reset();
        ads_.stage_.inputEnabled = inputWas_;
    }

    void finish() {
        // The screen belongs to the game again before it hears of the reward and the close.
        takeDown();
        if (skipped_) {
            log("rewarded skipped");
        } else {
            log("rewarded reward");
            if (events_.reward) events_.reward();
        }
        log("rewarded closed");
        if (events_.closed) events_.closed();
    }

    StandInAds& ads_;
    std::string unitId_;
    Owner owner_;
    RewardedEvents events_;
    bool ready_ = false;
    ClipRef clip_;
    bool skipped_ = false;
    bool inputWas_ = true;
    double playMs_ = 0;
    double startedAt_ = 0;
};

StandInAds::StandInAds(EventLoop& loop, Stage& stage) : loop_(loop), stage_(stage) {}

StandInAds::~StandInAds() = default;

void StandInAds::initMediation(const std::string& appId) {
    log("mediation init app=" + appId);
}

bool StandInAds::validateIntegration() {
    log(std::string("mediation integration ") + (settings.integrationValid ? "valid" : "invalid"));
    return settings.integrationValid;
}

void StandInAds::initialise(const std::string& appId) {
    log("init app=" + appId);
}

std::unique_ptr<RewardedVideo> StandInAds::createRewarded(const std::string& unitId) {
    // The caller gets null when rewarded videos are switched off and has to check for it.
    if (!rewardedSupported()) return nullptr;
    log("rewarded create unit=" + unitId);
    return std::make_unique<StandInRewarded>(*this, unitId);
}

ClipRef StandInAds::showing() const {
    // Nothing clears showing_; being weak, it yields null once the clip's last owner has let go.
    return showing_.lock();
}

} // namespace qv::rt

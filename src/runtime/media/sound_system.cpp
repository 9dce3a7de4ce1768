#include "runtime/media/sound_system.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/events/activity_log.h"
#include "runtime/media/synthesizer.h"

namespace qv::rt {

SoundSystem::SoundSystem(EventLoop& loop, std::unique_ptr<SoundBackend> backend)
    : loop_(loop), owner_(loop, "sounds"),
      backend_(backend ? std::move(backend) : std::make_unique<RecordingSoundBackend>()) {}

SoundSystem::~SoundSystem() {
    // Handles may outlive the system: leave them idle, pointing at nothing.
    auto playing = std::move(playing_);
    for (auto& ch : playing) {
        backend_->stop(ch->voice_);
        makeIdle(*ch, ch->positionMs());
    }
}

double SoundSystem::clampVolume(double volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
}

std::string SoundSystem::formatVolume(double volume) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, clampVolume(volume));
    return std::string(buf, res.ptr);
}

SoundChannelRef SoundSystem::play(const SoundDef& def, double volume) {
    return start(def, volume, 1, "play");
}

SoundChannelRef SoundSystem::loop(const SoundDef& def, double volume, int32_t plays) {
    return start(def, volume, std::max<int32_t>(1, plays), "loop");
}

SoundChannelRef SoundSystem::start(const SoundDef& def, double volume, int32_t plays, const char* verb) {
    auto ch = std::make_shared<SoundChannel>();
    ch->system_ = this;
    ch->voice_ = ++lastVoice_;
    ch->name_ = def.name;
    ch->volume_ = clampVolume(volume);
    ch->lengthMs_ = soundLengthMs(def);
    ch->startedAt_ = loop_.now();
    logActivity("sounds", std::string(verb) + " " + def.name + " " + formatVolume(ch->volume_));
    backend_->start(ch->voice_, def, plays, ch->volume_);
    // An endless loop of something audible never completes; an empty sound is over at once, but
    // its completion still comes later on the loop, never inside the call that started it.
    if (plays != kPlayForever || ch->lengthMs_ <= 0) {
        double total = ch->lengthMs_ * (ch->lengthMs_ > 0 ? plays : 0);
        std::weak_ptr<SoundChannel> weak = ch;
        ch->endTimer_ = loop_.setTimeout(owner_, total, [this, weak] { finish(weak); });
    }
    playing_.push_back(ch);
    return ch;
}

void SoundSystem::makeIdle(SoundChannel& ch, double heldPosition) {
    loop_.clear(ch.endTimer_);
    ch.endTimer_ = 0;
    ch.heldPosition_ = heldPosition;
    ch.system_ = nullptr;
}

void SoundSystem::release(SoundChannel& ch, double heldPosition) {
    makeIdle(ch, heldPosition);
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [&](const SoundChannelRef& r) { return r.get() == &ch; }),
                   playing_.end());
}

void SoundSystem::stopChannel(SoundChannel& ch) {
    logActivity("sounds", "stop " + ch.name_);
    backend_->stop(ch.voice_);
    release(ch, ch.positionMs());
}

void SoundSystem::setChannelVolume(SoundChannel& ch) {
    backend_->setVolume(ch.voice_, ch.volume_);
}

void SoundSystem::stopAll() {
    logActivity("sounds", "stop-all");
    auto playing = std::move(playing_);
    playing_.clear();
    for (auto& ch : playing) {
        backend_->stop(ch->voice_);
        makeIdle(*ch, ch->positionMs());
    }
}

void SoundSystem::finish(const std::weak_ptr<SoundChannel>& weak) {
    SoundChannelRef ch = weak.lock();
    if (!ch || ch->system_ != this) return;
    ch->endTimer_ = 0; // the timer running now
    release(*ch, ch->lengthMs_);
    // The backend's voice runs out of samples by itself; the callback may do anything, this
    // system's destruction included, so nothing of `this` is touched after it.
    auto done = ch->onComplete_;
    if (done) done();
}

} // namespace qv::rt

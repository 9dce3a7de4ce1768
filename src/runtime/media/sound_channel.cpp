/*
 * Passes stop and volume changes on to the system playing the channel, and works out the position
 * from the event loop's clock.
 */
#include "runtime/media/sound_channel.h"

#include <cmath>

#include "runtime/media/sound_system.h"

namespace qv::rt {

void SoundChannel::stop() {
    if (system_) system_->stopChannel(*this);
}

void SoundChannel::setVolume(double volume) {
    volume_ = SoundSystem::clampVolume(volume);
    if (system_) system_->setChannelVolume(*this);
}

double SoundChannel::positionMs() const {
    if (!system_) return heldPosition_;
    if (lengthMs_ <= 0) return 0;
    double elapsed = system_->eventLoop().now() - startedAt_;
    // Wraps at each repeat: 2500 ms into a looped 1000 ms sound gives 500.
    return std::fmod(std::max(0.0, elapsed), lengthMs_);
}

} // namespace qv::rt

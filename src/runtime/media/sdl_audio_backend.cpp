#include "runtime/media/sdl_audio_backend.h"

#include <SDL.h>

#include "runtime/media/synthesizer.h"

namespace qv::rt {

namespace {

// Holds the device lock for one scope: the callback does not run meanwhile.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID dev) : dev_(dev) { SDL_LockAudioDevice(dev_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(dev_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID dev_;
};

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024; // about 23 ms: short enough for a click to follow the press
    want.callback = [](void* self, Uint8* stream, int len) { fill(self, stream, len); };
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our format to whatever the device wants.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backend->device_ = dev;
    SDL_PauseAudioDevice(dev, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_); // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::fill(void* self, uint8_t* stream, int len) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    backend->mixer_.mix(reinterpret_cast<float*>(stream), static_cast<size_t>(len) / sizeof(float));
}

void SdlAudioBackend::start(VoiceId voice, const SoundDef& def, int32_t plays, double volume) {
    Pcm pcm = cache_.get(def); // outside the lock: synthesis may take a while
    DeviceLock lock(device_);
    mixer_.start(voice, std::move(pcm), plays, static_cast<float>(volume));
}

void SdlAudioBackend::stop(VoiceId voice) {
    DeviceLock lock(device_);
    mixer_.stop(voice);
}

void SdlAudioBackend::setVolume(VoiceId voice, double volume) {
    DeviceLock lock(device_);
    mixer_.setVolume(voice, static_cast<float>(volume));
}

size_t SdlAudioBackend::voiceCount() const {
    DeviceLock lock(device_);
    return mixer_.voiceCount();
}

std::unique_ptr<SoundBackend> openAudioBackend() {
    if (auto sdl = SdlAudioBackend::open()) return sdl;
    return std::make_unique<RecordingSoundBackend>();
}

} // namespace qv::rt

#pragma once
// The shell's sounds: effects by linkage name (only while effects are on) and the three music loops
// (only while music is on; a new loop stops everything first, so there is never more than one).

#include <string_view>

#include "services/service_host.h"

namespace qv::svc {

class SoundPlayback {
  public:
    explicit SoundPlayback(ServiceHost& host) : host_(host) {}

    void Playsound1(std::string_view linkage);
    void btnSoundFun() { Playsound1("clicknew1"); }
    void btnSoundFun1() { Playsound1("clicknew2"); }
    void GameFinishClapSnd() { Playsound1("clap"); }
    void mainplaysound() { playMusic("Mainsound"); }
    void Scene1_sound() { playMusic("scene1"); }
    void Scene2_sound() { playMusic("scene2"); }
    void soundOff();
    // These play nothing: the few clicks that call them are silent.
    void ClickSound() {}
    void FinishSound() {}
    void PlayClapSound() {}

    static constexpr double kEffectVolume = 1.0;
    static constexpr double kMusicVolume = 0.5;

  private:
    void playMusic(std::string_view cls);
    ServiceHost& host_;
};

} // namespace qv::svc

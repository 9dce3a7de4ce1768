#pragma once
// Game services: the device's game-services runtime, sign-in and sign-out, the one leaderboard (the
// number of completed levels), the login popup and the sign-in notice; the cloud saved game
// (`cloud`) builds on them.
//
// The client is tested and initialised once per launch at start-up. From the second launch on the
// player is signed in without asking; before that only a press of a sign-in button (the settings
// page, the login popup, the title's leaderboard button) signs in. A client that could not start then
// is initialised by the first sign-in that finds the runtime ready.

#include <memory>

#include "services/cloud_save.h"
#include "services/notice_pop.h"
#include "services/service_host.h"
#include "services/sound_playback.h"

namespace qv::svc {

class GameServices {
  public:
    explicit GameServices(ServiceHost& host);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Frame 4: availability check and initialisation.
    void CheckPlayGamesServices();
    // The interactive sign-in: the login popup's button, `login`, and 250 ms after a sign-out.
    void signIn();
    // The settings page's sign-in button: click sound, then signIn.
    void login();
    // The settings page's account button while signed in: sign out, then in again.
    void signout();
    // The leaderboard score: the number of completed levels, LearderValue.
    void submitScore();
    // A level was completed: the score goes out when the services are there and the player is signed in.
    void scoreAfterCompletion();
    // The title's leaderboard button.
    void showLeaderBoard();
    // The login popup, refreshed to the current language.
    void showLoginPopup();

    // The client exists and is supported here.
    bool available() const;
    bool signedIn() const;

    NoticePop notice;
    CloudSave cloud;

  private:
    rt::GamesClient* client() const;
    bool CheckPlayGamesIntalled();
    void initialise(bool thenSignIn);
    void initialisedHandler();
    void startSignIn(rt::GamesClient::SignIn mode);
    void signInSuccessHandler();
    void signInFailedHandler();
    void LoadPlayerInfo();
    // The settings page's sign-in controls, while that page shows.
    void settingsForm(bool signedIn);
    void bindLoginPopup();
    template <class F> auto guarded(F fn) {
        std::weak_ptr<bool> alive = alive_;
        return [alive, fn = std::move(fn)](auto&&... args) mutable {
            if (alive.lock()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    ServiceHost& host_;
    SoundPlayback sound_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool initialising_ = false;
    bool signInAfterInit_ = false;
    bool signingIn_ = false;
    bool signingOut_ = false;
};

} // namespace qv::svc

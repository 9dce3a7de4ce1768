/*
 * Brings the games client up, signs the player in and out, and keeps the leaderboard, the login
 * popup and the settings page in step with the result. Start-up and the sign-in buttons meet in
 * initialise, which either goes on to startSignIn or remembers the press until the client is
 * ready. The client's answers arrive through guarded callbacks, and a successful sign-in sends the
 * score, updates the controls and hands over to the cloud check. Three flags keep initialisation,
 * sign-in and sign-out from running twice at once.
 */
#include "services/game_services.h"

#include "runtime/clients/games_client.h"

namespace qv::svc {

namespace {
// The listeners are registered with the addresses of these two, so the equal values do not matter.
const char kLoginKey = 0, kCloseKey = 0;
constexpr double kSignInAgainMs = 250;
constexpr int kFirstScreenFrame = 9;
} // namespace

GameServices::GameServices(ServiceHost& host)
    : notice(host), cloud(host, notice), host_(host), sound_(host) {}

GameServices::~GameServices() {
    // Drops the only lasting strong reference, so a guarded callback that arrives later finds its
    // weak pointer expired and does nothing instead of using a destroyed object.
    alive_.reset();
}

rt::GamesClient* GameServices::client() const {
    return host_.gamesClient();
}

bool GameServices::available() const {
    rt::GamesClient* c = client();
    return c && c->supported();
}

bool GameServices::signedIn() const {
    return available() && client()->isSignedIn();
}

// --- start-up

void GameServices::CheckPlayGamesServices() {
    bindLoginPopup();
    cloud.attachClips();
    if (!available()) return;
    if (!CheckPlayGamesIntalled()) return;
    initialise(false);
}

bool GameServices::CheckPlayGamesIntalled() {
    // Both callers test available() first, so the client is not null here.
    rt::GamesClient* c = client();
    rt::GamesAvailability a = c->availability();
    host_.trace("game services availability " + std::to_string(a.code) + ", installed version " +
                (a.installedVersion.empty() ? std::string("none") : a.installedVersion));
    if (a.ok()) return true;
    // Not initialised in this launch; a later sign-in asks again.
    if (c->isUserResolvableError(a.code)) c->showErrorDialog(a.code);
    return false;
}

// Handles three states: a ready client signs in at once if asked, one being initialised only notes
// the request, and an untouched one is started. Callers must have checked that the client exists.
void GameServices::initialise(bool thenSignIn) {
    rt::GamesClient* c = client();
    if (c->initialised()) {
        if (thenSignIn) startSignIn(rt::GamesClient::SignIn::Interactive);
        return;
    }
    if (initialising_) {
        // A press during the start-up's initialisation is kept for its callback. The "or" keeps an
        // earlier press from being lost when a later call passes false.
        signInAfterInit_ = signInAfterInit_ || thenSignIn;
        return;
    }
    if (!c->backendSupported()) return;
    // Set before the call, so that the callback's reset still comes last if the client answers at
    // once.
    initialising_ = true;
    signInAfterInit_ = thenSignIn;
    // Fixed now, because signInAfterInit_ may turn true before the callback runs and would no
    // longer tell who started the initialisation.
    const bool atStartUp = !thenSignIn;
    rt::GamesServiceDescription description;
    description.savedGames = true;
    c->initialise(description, guarded([this, atStartUp] {
                      initialising_ = false;
                      bool pending = signInAfterInit_;
                      signInAfterInit_ = false;
                      // Only the start-up's initialisation signs in by itself; one made for a sign-in button
                      // just gets the client ready for the sign-in that follows.
                      if (atStartUp) initialisedHandler();
                      // Asks signedIn() again, as the client may come up with a session that needs
                      // no new sign-in.
                      if (pending && !signedIn()) startSignIn(rt::GamesClient::SignIn::Interactive);
                  }));
}

void GameServices::initialisedHandler() {
    auto& f = host_.state().f;
    // The first launch never signs in by itself: the player has not asked yet.
    if (f.SessionNumber == 1) return;
    if (!client()->isSignedIn()) {
        startSignIn(rt::GamesClient::SignIn::Silent);
        return;
    }
    // A session that is already there gets the same notice and flags as a fresh sign-in, but no
    // score is sent and no profile is loaded.
    notice.show(NoticePop::Text::SignedIn, NoticePop::kSignInY);
    f.isSignInFailed = false;
    f.isConnectedToGames = true;
    settingsForm(true);
    if (!f.CloudCheck1)
        cloud.firstAutomaticCheck(true);
    else
        f.isAutoCheck = false;
}

// --- sign-in and sign-out

void GameServices::signIn() {
    if (!available()) return;
    if (!CheckPlayGamesIntalled()) return;
    initialise(true);
}

void GameServices::login() {
    sound_.btnSoundFun();
    signIn();
}

void GameServices::startSignIn(rt::GamesClient::SignIn mode) {
    if (signingIn_) return; // one sign-in at a time; its answer serves both presses
    // Set before the call for the same reason as initialising_, and cleared on success and failure
    // alike, so that a later press can try again.
    signingIn_ = true;
    client()->signIn(mode, guarded([this](bool ok) {
                         signingIn_ = false;
                         if (ok)
                             signInSuccessHandler();
                         else
                             signInFailedHandler();
                     }));
}

void GameServices::signInSuccessHandler() {
    auto& f = host_.state().f;
    f.isSignInFailed = false;
    f.isConnectedToGames = true;
    // Completions made while signed out were not sent by scoreAfterCompletion, so the current
    // total goes out now.
    submitScore();
    notice.show(NoticePop::Text::SignedIn, NoticePop::kSignInY);
    settingsForm(true);
    if (host_.shellFrame() >= kFirstScreenFrame)
        if (auto login = host_.docChild("loginpopup")) login->setVisible(false);
    if (!f.CloudCheck1)
        cloud.firstAutomaticCheck(false);
    else
        f.isAutoCheck = false;
    LoadPlayerInfo();
}

// A failure only sets the flag: no notice shows, and an open login popup stays open for another
// try.
void GameServices::signInFailedHandler() {
    host_.state().f.isSignInFailed = true;
}

void GameServices::signout() {
    if (!available() || signingOut_) return;
    signingOut_ = true;
    client()->signOut(guarded([this](bool ok) {
        signingOut_ = false;
        // A refused sign-out leaves notice and controls as they were; signingOut_ is already
        // cleared, so the button works again.
        if (!ok) return;
        notice.show(NoticePop::Text::SignedOut, NoticePop::kSignInY);
        // The player picks an account again.
        host_.loop().setTimeout(host_.shellOwner(), kSignInAgainMs, guarded([this] { signIn(); }));
        // The page keeps its account button, which now starts that new sign-in.
        settingsForm(true);
    }));
}

void GameServices::LoadPlayerInfo() {
    // The profile is the player's: whether it came is all that goes to the diagnostics.
    client()->loadPlayer(guarded([this](std::optional<rt::PlayerProfile> p) {
        host_.trace(p ? "player profile loaded" : "player profile not loaded");
    }));
}

// --- the leaderboard

void GameServices::submitScore() {
    rt::GamesClient* c = client();
    // Leaderboards are tested on their own, since a supported client may still lack them. The
    // sign-in is left to the callers: one has just signed in, the other asks signedIn().
    if (!c || !c->supported() || !c->leaderboardsSupported()) return;
    c->submitScore(host_.settings().leaderboardId, host_.state().f.LearderValue);
}

void GameServices::scoreAfterCompletion() {
    if (signedIn()) submitScore();
}

void GameServices::showLeaderBoard() {
    sound_.btnSoundFun();
    // The press is not remembered: after signing in the player has to press the button again to
    // see the leaderboard.
    if (!signedIn()) {
        showLoginPopup();
        return;
    }
    client()->showLeaderboard(host_.settings().leaderboardId,
                              guarded([this] { host_.trace("leaderboard view closed"); }));
}

// --- the login popup and the settings page's controls

void GameServices::bindLoginPopup() {
    // The clip holds the script and its listeners, so they refer to it weakly; a strong reference
    // would make the clip keep itself alive.
    std::weak_ptr<rt::Clip> weak = host_.docChild("loginpopup");
    rt::ClipRef pop = weak.lock();
    if (!pop) return;
    pop->addFrameScript(0, [this, weak] {
        rt::ClipRef pop = weak.lock();
        if (!pop) return;
        if (auto b = pop->child("loginBtn"))
            b->addEventListener(rt::ev::Click, &kLoginKey, [this](rt::PointerEvent&) {
                sound_.btnSoundFun();
                signIn(); // the popup stays open until the sign-in has gone through
            });
        if (auto b = pop->child("closeBtn"))
            b->addEventListener(rt::ev::Click, &kCloseKey, [weak](rt::PointerEvent&) {
                if (auto p = weak.lock()) p->setVisible(false);
            });
        const std::string& lang = host_.state().f.Language;
        if (auto t = pop->child("txt1")) t->gotoAndStop(lang);
        if (auto b = pop->child("loginBtn"))
            if (auto t = b->child("txt1")) t->gotoAndStop(lang);
        pop->setVisible(false);
        pop->stop();
    });
}

void GameServices::showLoginPopup() {
    rt::ClipRef pop = host_.docChild("loginpopup");
    if (!pop) return;
    pop->gotoAndStop(2); // which returns to the first frame, in the current language
    // Has to follow the jump, because the first frame's script hides the popup when it runs.
    pop->setVisible(true);
}

void GameServices::settingsForm(bool on) {
    rt::ClipRef doc = host_.document();
    // Sign-in answers can arrive on any page, so this does nothing unless the settings page is the
    // current one.
    if (!doc || doc->currentLabel() != "settingpanel") return;
    rt::ClipRef holder = doc->child("SMmc1");
    rt::ClipRef page = holder ? holder->child("settingPanels") : nullptr;
    if (!page) return;
    // The two pairs swap: true hides the sign-in button with its text and shows the account button
    // with its own, false does the reverse.
    for (const char* n : {"gplayLogin", "ctxt7"})
        if (auto c = page->child(n)) c->setVisible(!on);
    for (const char* n : {"switchAcc1", "ctxt7a"})
        if (auto c = page->child(n)) c->setVisible(on);
}

} // namespace qv::svc

#pragma once
// What the game's services need of the shell: its state, its document and library, its clock and
// the outside clients. The shell implements it; services never include shell headers.

#include <memory>
#include <string_view>

#include "runtime/display/clip.h"
#include "runtime/events/event_loop.h"
#include "state/settings.h"
#include "state/shell_state.h"

namespace qv::rt {
class SoundSystem;
struct SoundDef;
class Application;
class WebClient;
class LinkOpener;
class AdsClient;
class AnalyticsClient;
class PushClient;
class GamesClient;
class NetworkMonitor;
} // namespace qv::rt

namespace qv::svc {

class Analytics;
class CoinShop;
class DailyGiftBox;
class Hearts;
class Hints;

// The economy's four services, which call one another (a video reward repairs a heart, resumes a
// hint, ...); null where a host has none.
struct Economy {
    CoinShop* shop = nullptr;
    DailyGiftBox* gift = nullptr;
    Hearts* hearts = nullptr;
    Hints* hints = nullptr;
};

// What the economy's panels ask of the running level's controller.
enum class LevelCall { Timestoped, TimeCalled, UpdateCoins, BuyLifeSuccess, ResetFun };

// Where a rewarded video can be asked for, each panel with its waiting spinner `pros1`; null where
// the panel does not exist now (the lose and completion panels exist only while a level is loaded).
struct VideoPanels {
    rt::ClipRef shop, shopSpinner;             // the coin shop mcEarnCoins, shop.pros1
    rt::ClipRef hint, hintSpinner;             // mcHintPuzzleContainer, mcHintPuzzle.pros1
    rt::ClipRef lose, loseSpinner;             // the level's lose panel Failmsg, loseMc.pros1
    rt::ClipRef completion, completionSpinner; // the level's mcGameCong, congMc.pros1
    rt::ClipRef hearts, heartsSpinner;         // the level map's no-lives panel Enter_lifePanel, pros1
};

class ServiceHost {
  public:
    virtual ~ServiceHost() = default;
    virtual state::ShellState& state() = 0;
    virtual const state::Settings& settings() const = 0;
    virtual rt::EventLoop& loop() = 0;
    virtual rt::Owner& shellOwner() = 0;
    virtual rt::Application& application() = 0;
    virtual rt::SoundSystem& soundSystem() = 0;
    virtual rt::WebClient& web() = 0;
    virtual rt::LinkOpener& links() = 0;
    // The shell document and a placed child of it (null, traced, when missing).
    virtual rt::ClipRef document() = 0;
    virtual rt::ClipRef docChild(std::string_view name) = 0;
    // The shell's class lookup: the shared domain of the UI files first, then its own library.
    virtual rt::ClipRef getClass(std::string_view linkage) = 0;
    // A sound by linkage name, looked up like getClass; null when none has that name.
    virtual std::shared_ptr<const rt::SoundDef> findSound(std::string_view linkage) = 0;
    virtual int shellFrame() const = 0;
    virtual void trace(const std::string& line) = 0;

    // Shell operations that services call.
    virtual void deActivate() = 0;         // pause, as on going to the background
    virtual void continueFun() = 0;        // resume, as the pause popup's continue button
    virtual void enabletrue() = 0;         // mouse input of the whole shell on
    virtual void doWatchVideoAction() = 0; // a rewarded video's reward, routed in one place
    virtual void processUpdateXML(const std::string& releasedVersion) = 0; // the update alert's version test
    // A dialog opened by the game itself (not asked for from the level) showed over the screen or closed.
    virtual void dialogOverLevel(bool shown) { (void)shown; }

    // The outside clients; null where the platform has none.
    virtual rt::AdsClient* adsClient() { return nullptr; }
    virtual rt::AnalyticsClient* analyticsClient() { return nullptr; }
    virtual rt::PushClient* pushClient() { return nullptr; }
    virtual rt::GamesClient* gamesClient() { return nullptr; }
    // The monitor frame 4 makes for the first automatic cloud check; null before then.
    virtual rt::NetworkMonitor* cloudMonitor() { return nullptr; }
    // The analytics events, for the services that report one.
    virtual Analytics* analyticsService() { return nullptr; }
    virtual VideoPanels videoPanels() { return {}; }
    // A video button was pressed (the rewarded video's one way in).
    virtual void displayIncentivizedAd() {}

    // --- for the economy (coins, gift, hearts, hints)
    virtual Economy economy() { return {}; }
    // The running level: loaded while the level container holds a level document; its level clip
    // gameMc (null without a level), and the controller's operations (nothing without a level).
    virtual bool levelLoaded() { return false; }
    virtual rt::ClipRef levelGameMc() { return nullptr; }
    virtual void levelCall(LevelCall call) { (void)call; }
    // The running level's attempt (0 without a level): a purchase belongs to the attempt it was made in.
    virtual int levelAttempt() { return 0; }
    virtual void cloudAutoSave() {} // the background cloud save
    virtual void recountLevels() {} // the leaderboard counts from the completion map
    virtual void leaveLevel() {}    // MainMenu, where MenuVar and LevelVar say
    virtual void mapFillLife() {}   // the level map redraws its hearts
    virtual void mapLevelCheck() {} // the level map redraws its buttons
    // The coins and hearts were replaced (a cloud record adopted): every display of them in view shows
    // the new values, the running level's HUD too.
    virtual void economyReplaced() {}
};

} // namespace qv::svc

#pragma once
// The shell: the document whose fifteen frames are the start-up chain and the screens, the owner of
// every piece of application state (state::ShellState), the content files and their class domain,
// and the services it starts.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level_api/common_code.h"
#include "level_api/shell_access.h"
#include "runtime/content/class_domain.h"
#include "runtime/content/package_parser.h"
#include "services/adverts.h"
#include "services/analytics.h"
#include "services/coin_shop.h"
#include "services/daily_gift.h"
#include "services/feedback_mail.h"
#include "services/game_services.h"
#include "services/hearts.h"
#include "services/hints.h"
#include "services/network_push.h"
#include "services/promotion.h"
#include "services/service_host.h"
#include "services/sound_playback.h"
#include "shell/popups/rating_prompt.h"
#include "shell/popups/shell_popups.h"
#include "shell/popups/update_alert.h"
#include "shell/screens/language_page.h"
#include "shell/screens/level_map.h"
#include "shell/screens/loading_page.h"
#include "shell/screens/settings_page.h"
#include "shell/screens/story.h"
#include "shell/screens/world_choice.h"
#include "shell/shell_env.h"

namespace qv::rt {
class ContentLoader;
}

namespace qv::level_api {
class LevelAccess;
class ShellAccess;
} // namespace qv::level_api

namespace qv::shell {

// The rules every content package of the game is read by (the caption languages above all).
rt::ContentRules contentRules();

class Shell final : public svc::ServiceHost {
    // First, so that the screens and services made below may use the clock and the owner at once.
    ShellEnv env_;
    rt::Owner owner_;

  public:
    // The frame labels of the shell timeline, frame 1 first.
    static constexpr const char* kLabels[15] = {"",         "declaration",   "purchase",  "ganalytics",
                                                "admob",    "promote",       "coremob",   "preloader",
                                                "Title",    "gameselection", "game page", "Promo",
                                                "Category", "settingpanel",  "LangBg"};

    Shell(ShellEnv env, state::ShellState& st);
    ~Shell() override;

    // Creates the shell document from the program's own library and puts it on the stage.
    bool start(std::string* error);

    state::ShellState& st;
    state::ShellFields& f; // the public fields

    // --- ServiceHost
    state::ShellState& state() override { return st; }
    const state::Settings& settings() const override { return env_.settings; }
    rt::EventLoop& loop() override { return env_.loop; }
    rt::Owner& shellOwner() override { return owner_; }
    rt::Application& application() override { return env_.app; }
    rt::SoundSystem& soundSystem() override { return env_.sound; }
    rt::WebClient& web() override { return env_.web; }
    rt::LinkOpener& links() override { return env_.links; }
    rt::ClipRef document() override { return doc_; }
    rt::ClipRef docChild(std::string_view name) override;
    rt::ClipRef getClass(std::string_view linkage) override;
    std::shared_ptr<const rt::SoundDef> findSound(std::string_view linkage) override;
    int shellFrame() const override;
    void trace(const std::string& line) override;
    rt::AdsClient* adsClient() override { return env_.ads; }
    rt::AnalyticsClient* analyticsClient() override { return env_.analytics; }
    rt::PushClient* pushClient() override { return env_.push; }
    rt::GamesClient* gamesClient() override { return env_.games; }
    rt::NetworkMonitor* cloudMonitor() override { return network.CloudMonitor2(); }
    svc::Analytics* analyticsService() override { return &analytics; }
    svc::VideoPanels videoPanels() override;
    // What the economy asks of the shell and of the running level (economy_glue.cpp).
    svc::Economy economy() override { return {&shop, &gift, &hearts, &hints}; }
    bool levelLoaded() override;
    rt::ClipRef levelGameMc() override;
    void levelCall(svc::LevelCall call) override;
    int levelAttempt() override;
    void cloudAutoSave() override { AutoSave(); }
    void recountLevels() override { Calc_total_levels(); }
    void leaveLevel() override { MainMenu(); }
    void mapFillLife() override;
    void economyReplaced() override;
    void mapLevelCheck() override;
    void wireEconomyDialogs(); // the heart dialogs' and the gift notice's buttons

    // --- content files and library classes
    void loadSwf();
    void graphicsLoaded();
    void sndgraphicsLoaded();
    void enabletrue() override;
    void soundOff() { sound.soundOff(); }

    // --- application lifecycle
    void deActivate() override;
    // Puts one of the document's own popups above all its other children.
    void raiseOverDocument(const rt::ClipRef& c);
    void Activate();
    void continueFun() override;
    void soundreset();
    // A dialog that the game itself opens (the update alert, the cloud sync popup) showed or closed:
    // while one covers a running level, its clock and countdown wait.
    void dialogOverLevel(bool shown) override;
    bool dialogCoversLevel();
    // A shell panel that holds the countdown until its own close lies over the level.
    bool shellPanelOverLevel();
    void onInvoke1();
    void buttonPressed(rt::KeyEvent& e);
    void exit_viewfun();
    void quitFun();
    void Enter_in();
    void init_fun();

    // --- title screen
    void TitleStart();
    void TitleEnd();
    void onclickstartFun();
    void onclicksetting();
    void onclickmoreGames();
    void onEarnFun2();

    // --- the level road: loading, hand-over, completion, leaving
    const std::string& contentDir() const { return env_.contentDir; }
    const ShellEnv& env() const { return env_; }
    std::shared_ptr<const rt::ClassDomain> sharedClassDomain() const { return sndAD_; }
    // What a level may use of the shell.
    level_api::ShellAccess& levelBridge();
    // The class domain of the loaded level file; dropped when the level is unloaded.
    std::shared_ptr<rt::ClassDomain> loadedDomain;
    void hidePromoClips();
    void prepareLevelReward();
    void shared_object(int level, double score);
    void Calc_total_levels();
    void Conglistener();
    void playAgainFun();
    void mcNextagnfn();
    void GotoHome_Fun();
    void LevelRewardClaim();
    void BonuxboxFun();
    void AdsFun_1();
    void unloadLevel();
    rt::ClipRef completionPanel(); // the level's mcGameCong
    rt::ClipRef congMc();          // its completion animation
    int completedLevel() const;    // the level whose completion panel shows
    void showPromotionOnCompletion();
    void displayIncentivizedAd() override; // every rewarded video starts here
    // The help panel's pages.
    void gotoNext();
    void gotoPrev();
    void gotoClose();

    // --- the running level: MC's only child, MainRefMc, and its controller
    rt::ClipRef MC();
    rt::ClipRef MainRefMc();
    level_api::LevelAccess* level();
    // The level clip's current label, "" when no level is loaded.
    std::string levelLabel();

    // --- the first-run hint overlay `Tutorial` and what the shell shows over a running level
    // Each hint belongs to the screen that showed it: entering any screen takes it away.
    void clearFirstRunHint();
    // The overlay's frame 4 waits for one tap anywhere on it, then goes to frame 5.
    void firstRunHintWaitsForTap();
    // On the game page the gift countdown lies over the scene but never over the level's own
    // panels, and on the level map never over the map's tutorial: it steps aside while one shows.
    void keepGiftTimerUnderLevelPanels();
    void stepGiftTimerAsideForLevelPanels();

    // --- debug channels (no part of the game's screens)
    void notify(const std::string& text);

    // --- entry points that several screens share (each defined with the feature it belongs to)
    void GameLoaded();  // a level was chosen: choose its file, step to the loading page
    void MainMenu();    // leave the running level (MenuVar, LevelVar say where to)
    void Control_Fun(); // the help panel over a level
    void rateusFun();   // the rating link
    void earnCoins(int from) { shop.earnCoins(from); }
    void updateCoins();                // every visible coin text shows totalCoins
    void LangChangeFor_DefaultPanel(); // what a language change does beyond the language page
    void Refill_Life();                // a click on the hearts outside a level
    void saveVariale();                // the heart flag LifeFill_<LifeFill_Count> and the count saved
    void Refill_Life2();               // the heart-repair dialogs from a level
    void ResetLevel();                 // the lose panel filled and wired
    void deductHintPuzzleCoins(std::function<void(bool)> callback, int level, int objects, int from);
    void reduceHint(std::function<void(bool)> callback, int level, int objects, int from);
    void ResetTime();                              // a shell panel over a running level closed
    void logLevelStartEvent(int level);            // analytics "LEVEL_START"
    void logLevelEndEvent(int level);              // analytics "LEVEL_END"
    void AutoSave();                               // the background cloud save
    void submitScore();                            // the leaderboard score, when signed in
    void RateStrategy(int level);                  // the rating prompt after some completions
    void logRatingEvent(const std::string& item);  // analytics "RATE", item: where the rating was asked for
    void logLanguageEvent(const std::string& key); // analytics "LANGUAGE"
    void doWatchVideoAction() override;
    void processUpdateXML(const std::string& releasedVersion) override;

    // Screens (frames 10 to 15) and the shell's popups.
    LevelMap levelMap;
    LoadingPage loadingPage;
    Story story;
    WorldChoice worldChoice;
    SettingsPage settingsPage;
    LanguagePage languagePage;
    ShellPopups popups;
    RatingPrompt ratingPrompt;
    UpdateAlert updateAlert;

    // Services.
    svc::SoundPlayback sound;
    svc::Promotion promotion;
    svc::GameServices games;
    svc::Adverts adverts;
    svc::NetworkPush network;
    svc::FeedbackMail feedback;
    svc::Analytics analytics;
    svc::DailyGiftBox gift;
    svc::CoinShop shop;
    svc::Hints hints;
    svc::Hearts hearts;

    // Shell members that belong to its screens.
    std::shared_ptr<level_api::CommonCode> commonObj;
    rt::ClipRef Titlepanel;
    bool TitleLoaded = false;
    int selectedState5 = 0;
    std::string DummyURL;
    std::vector<std::string> arrSwfUrl;

  private:
    void bindFrames();
    void frame1();
    void frame2();
    void frame3();
    void frame4();
    void frame5();
    void frame6();
    void frame7();
    void frame8();
    void frame9();
    void goTo(const char* label);
    void after(double ms, const char* label);
    void startLoad(const std::string& name, bool panel);
    void reachTitleWhenReady();
    void wireClick(const rt::ClipRef& c, const void* key, std::function<void()> fn);
    void restartLevelClock(level_api::LevelAccess& l);

    rt::ClipRef doc_;
    std::shared_ptr<rt::ClassDomain> ownDomain_;
    std::shared_ptr<rt::ClassDomain> sndAD_;
    std::vector<std::unique_ptr<rt::ContentLoader>> loaders_;
    bool panelsLoaded_ = false;
    bool giftTimerSteppedAside_ = false; // hidden for a panel, to be shown again when it closes
    bool commonLoaded_ = false;
    bool titleReached_ = false;
    std::unique_ptr<level_api::ShellAccess> levelBridge_;
    bool rewardClaimedNow_ = false; // the level reward was claimed on the completion showing now
    rt::TimerId rewardTimer_ = 0;
};

} // namespace qv::shell

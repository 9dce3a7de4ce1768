#pragma once
// The level engine: one controller per level file, the behaviour of the level document's placed
// `gamecontainer` clip. It walks the level clip `gameMc` through its state labels, plays the character
// clip, the inventory bar, the countdown, the hearts, the booster, the in-level settings and the
// completion screen, and reaches the shell only through the document's parentContainer.
// Its operations are split over the files of this folder by topic.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level_api/common_code.h"
#include "level_api/level_access.h"
#include "level_api/shell_access.h"
#include "level_engine/level_platform.h"
#include "level_engine/level_record.h"
#include "runtime/content/class_domain.h"
#include "runtime/display/clip.h"

namespace qv::level_engine {

class LevelDocument;

class LevelController final : public rt::Behaviour, public level_api::LevelAccess {
  public:
    explicit LevelController(LevelPlatform platform);
    ~LevelController() override;

    // The constructor's part: the record of the level file is found and init runs.
    void attached(rt::Clip& self) override;

    // ---- LevelAccess: what the shell uses
    rt::ClipRef gameMc() override { return gameMc_; }
    rt::ClipRef mcSettings() override { return mcSettings_; }
    bool panelShowing() const override;
    rt::Value progressRecord() override { return sharedobjData; }
    rt::TimerId& id() override { return id_; }
    rt::SoundChannelRef mySoundChanel() override { return mySoundChanel_; }
    void setRemovegame(bool v) override { removegame_ = v; }
    bool removegame() const override { return removegame_; }
    void setObjCommon(std::shared_ptr<level_api::CommonCode> common) override {
        objCommon = std::move(common);
    }
    std::string min() const override { return min_; }
    std::string sec() const override { return sec_; }
    void dropProgressRecord() override { sharedobjData = rt::Value(); }
    void init() override;
    void Timestoped() override;
    void TimeCalled() override;
    void timerfun() override;
    void soundreset() override;
    void gamesound() override;
    void removel() override;
    void addInputListeners() override;
    void dragHome() override;
    void buy_lifeSuccess() override;
    void updateCoins() override;
    void showHearts() override;
    void ResetFun() override;
    void clean() override;
    int attempt() const override { return attempt_; }
    rt::Owner& owner() override { return owner_; }

    // ---- the document's part
    void fcall();

    // ---- what the variants and the tests reach
    const LevelRecord& record() const { return *record_; }
    level_api::ShellAccess* shell() const;
    const LevelPlatform& platform() const { return platform_; }
    rt::ClipRef scene(std::string_view name) const; // a child of gameMc, traced when missing
    rt::ClipRef hud(std::string_view name) const;   // a child of the HUD
    rt::ClipRef animUI() const { return scene("AnimUI"); }
    rt::ClipRef subClip(std::string_view label) const; // AnimUI's sub-clip of that label
    rt::ClipRef slotObject(int k) const;
    rt::ClipRef slotBackground(int k) const;
    void trace(const std::string& line) const;
    void setProgress(std::string_view key, rt::Value v);

    // ---- fields, as the game names them
    std::shared_ptr<level_api::CommonCode> objCommon;
    rt::Value sharedobjData; // sharedobj.data: the level's progress record
    std::string currentlabel = "main1";
    int timeCount = 0;
    rt::TimerId Fid = 0;
    int Fcount = 1;
    int Tcount = kCountdownSteps;
    int puzzle1 = 0, puzzle2 = 0, puzzle3 = 0, puzzle20 = 0;
    int puzzlesolved91 = 0, puzzlesolved92 = 0;
    int CFrameL = 0;
    bool clicked = false;
    rt::ClipRef globalMc;
    int inventaryitemcount = 0;
    std::vector<double> posXarray, posYarray;
    rt::Filter myBlur;
    rt::ClipRef mcGamePlayUI, LevelPanel, Failmsg, TryPanel, TryAgain, mcGameCong;
    double scoreValue = 0;
    double mySoundTransform = 0.2;

    // ---- states (level_controller.cpp)
    void startHandler();
    void gameHandler();
    void startgame();
    void main1Handler();
    void emptyHandler();
    void resets();
    void interaction();
    void playsound(std::string_view linkage);
    void soundoff();
    void enablefalse();
    void enabletrue();
    void apply(InputCall call); // a hook's input call (the drag-keeping form counts as an unlock)

    // ---- character clip (character_clip.cpp)
    void AnimUI_fun1();
    void outcomeEntered(const std::string& label); // AnimUI_fun2 .. AnimUI_fun5 and the extra labels
    void waitingPose();                            // AnimUI to frame 1, sub-clip a1 to its inner label a3
    void a1_fun1(rt::Clip& sub);
    void a1_fun2(rt::Clip& sub);
    void a1_fun3(rt::Clip& sub);
    // The end of an outcome sub-clip: stopped, input on, then the success's zoom1 or a failure's heart.
    void outcomeEnds(rt::Clip& sub, bool success);

    // ---- inventory bar and dragging (inventory_bar.cpp)
    void hideinventory();
    void rebuildBar(); // every slot back in the bar's row, then hideinventory
    void downFun(rt::Clip& object);
    void MoveFun();
    void upFun1();
    void upFun();
    void slideIn();
    void slideOut();
    void InvTween();
    void InvTween2();
    void InvTween3();
    void boosterOn();
    void boosterOff();
    void clearSlotFilters();

    // ---- countdown panel (countdown_panel.cpp)
    void StilloPanelFun();
    void Stillo_fun2();
    void yes_StilloFun();
    void StilloTimer();
    void Break_fun();
    void startCountdownInterval();
    // The countdown of an attempt runs while it is under way and nothing holds it: the in-level
    // settings, a tutorial page, or the shell (an overlay, the application's pause).
    void runCountdown();
    void endCountdown(); // the attempt's countdown is over: run out, rescued, lost, left

    // ---- hearts and failure (hearts.cpp)
    void Breakcall_Fun();
    void Life_BreakFun2();
    void failcall_Fun();
    void Fail_start();
    void Fail_end();
    void TryAgain_Fun();
    void Buy_Life();

    // ---- booster, in-level settings, HUD (hud_settings.cpp)
    void gotoStore();
    void HideInvBox();
    void funHintCallBackFunction(bool granted);
    void ReduceInv();
    void settings_fun();
    void close_setting();
    void settingsLeft(); // the panel is off the stage: the countdown is no longer held by it
    void soundActions();
    void BgsoundActions();

    // ---- completion (completion_screen.cpp)
    void zoom1Handler();
    void LevelC_start();
    void Levelc_end();
    void congHandler();
    void cong_fun2();
    void CongSript();
    void Cong_playagnfn();
    static int starsFor(int seconds, bool skipped);
    static int scoreFor(int stars);

    // ---- level-1 tutorial (tutorial.cpp)
    void tutorialCheck();
    void ShowTutorial();

    // ---- second world (world2_spots.cpp)
    void resetSpots();
    void lightSpots(int frame);
    void darkSpots();
    bool testSpots(rt::Clip& object);
    void TimeReduce();

  private:
    LevelDocument* document() const;
    void bindStateHandlers(); // ScriptHandler: every known label of gameMc gets its handler
    void bindOutcome(rt::Clip& sub, const std::string& label);
    void startScript(rt::Clip& sub, const std::string& label);
    void endScript(rt::Clip& sub, const std::string& label);
    void cue(rt::Clip& sub, const Cue& c);
    void slideBar(double y, void (LevelController::*done)());
    void slideAway(const rt::ClipRef& c);
    void returnHome(rt::Clip& object);
    int slotOf(const rt::Clip& object) const;
    bool timeoutPanelDue() const;
    void offerTimeoutPanel();
    rt::ClipRef countdownPanel() const { return scene("Stillo_panel"); }
    rt::ClipRef releaseBtn() const;
    rt::ClipRef glowSpot(int n) const;
    std::string shellLanguage() const;

    LevelPlatform platform_;
    rt::Owner owner_;
    std::shared_ptr<const LevelRecord> record_;
    std::unique_ptr<LevelVariant> variant_;
    std::shared_ptr<const rt::ClassDomain> domain_; // the level file's classes (the shared ones first)
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // for calls that come back later
    rt::ClipRef gameMc_;
    rt::ClipRef mcSettings_;
    rt::TimerId id_ = 0;
    rt::SoundChannelRef mySoundChanel_ = std::make_shared<rt::SoundChannel>();
    std::vector<std::weak_ptr<rt::SoundChannel>> effects_;
    std::string min_ = "00", sec_ = "00";
    bool removegame_ = false;
    bool countdownOn_ = false; // opened in this attempt and not yet over
    bool heldByShell_ = false, heldBySettings_ = false, heldByTutorial_ = false;
    int attempt_ = 0;
    int congStars_ = 0; // the stars of the completion showing
};

// The controller of a level document, null when the clip is none.
LevelController* controllerOf(const rt::ClipRef& document);

} // namespace qv::level_engine

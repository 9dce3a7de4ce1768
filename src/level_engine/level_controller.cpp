// The controller's life: construction and init, the adoption of the progress record, the state
// handlers bound by label, the level clock, music and effects, the input lock and removel.

#include "level_engine/level_controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "level_engine/clip_util.h"
#include "level_engine/level_document.h"
#include "runtime/display/stage.h"
#include "runtime/events/activity_log.h"

namespace qv::level_engine {

namespace {
std::string twoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}
} // namespace

// platform_ must be declared before owner_, which takes its loop from the member after the move.
// The empty record keeps record_ from being null even when attached finds no record.
LevelController::LevelController(LevelPlatform platform)
    : platform_(std::move(platform)), owner_(platform_.loop, "level"),
      record_(std::make_shared<LevelRecord>()) {}

LevelController::~LevelController() {
    // Sounds outlive their starter unless stopped: nothing of a level keeps playing after it.
    for (auto& w : effects_)
        if (auto ch = w.lock()) ch->stop();
    // Dereferenced without a test here and in gamesound, so mySoundChanel_ must hold a channel
    // from construction on.
    mySoundChanel_->stop();
}

// Finds the level record through the package that owns this clip's class. The record comes first
// because its code chooses the variant, and init comes last so that the scripts it sets find both
// ready.
void LevelController::attached(rt::Clip& self) {
    domain_ = std::dynamic_pointer_cast<const rt::ClassDomain>(self.domain());
    if (domain_) {
        std::shared_ptr<const rt::Package> pkg = domain_->package(domain_->ownerOf(self.def().name));
        if (pkg && pkg->level) {
            std::vector<std::string> errors;
            // On a parse failure the errors are traced and the empty record stays in use.
            if (auto rec = parseLevelRecord(*pkg->level, errors))
                record_ = std::move(rec);
            else
                for (auto& e : errors)
                    trace("level record: " + e);
        } else {
            trace("level controller without a level record: " + self.def().name);
        }
    }
    if (!record_->variants.code.empty() && platform_.variants)
        variant_ = platform_.variants->make(record_->variants.code);
    init();
}

// Looked up through the document at each call, not kept. It is null while the direct parent has no
// LevelDocument, so callers must test it.
level_api::ShellAccess* LevelController::shell() const {
    LevelDocument* d = document();
    return d ? d->parentContainer : nullptr;
}

LevelDocument* LevelController::document() const {
    rt::Clip* p = self() ? self()->parent() : nullptr;
    return p ? p->behaviourAs<LevelDocument>() : nullptr;
}

void LevelController::trace(const std::string& line) const {
    if (self() && self()->stage())
        self()->stage()->trace(line);
    else
        rt::logActivity("trace", line);
}

// Traces a missing child. Parts that a scene may lack, such as DragMc or H1, are looked up on
// gameMc_ directly and leave no trace.
rt::ClipRef LevelController::scene(std::string_view name) const {
    rt::ClipRef c = gameMc_ ? gameMc_->child(name) : nullptr;
    if (!c) trace("missing child: gameMc." + std::string(name));
    return c;
}

rt::ClipRef LevelController::hud(std::string_view name) const {
    rt::ClipRef c = mcGamePlayUI ? mcGamePlayUI->child(name) : nullptr;
    if (!c) trace("missing child: mcGamePlayUI." + std::string(name));
    return c;
}

rt::ClipRef LevelController::subClip(std::string_view label) const {
    rt::ClipRef a = animUI();
    rt::ClipRef c = a ? a->child(label) : nullptr;
    if (a && !c) trace("missing child: AnimUI." + std::string(label));
    return c;
}

rt::ClipRef LevelController::slotObject(int k) const {
    rt::ClipRef bar = scene("mcContent");
    return bar ? bar->child("i" + std::to_string(k)) : nullptr;
}

rt::ClipRef LevelController::slotBackground(int k) const {
    rt::ClipRef bar = scene("mcContent");
    return bar ? bar->child("imc" + std::to_string(k)) : nullptr;
}

void LevelController::setProgress(std::string_view key, rt::Value v) {
    sharedobjData.set(key, std::move(v));
}

std::string LevelController::shellLanguage() const {
    level_api::ShellAccess* s = shell();
    return s ? s->Language() : std::string("english");
}

// ---- construction, hand-over, progress record

void LevelController::init() {
    gameMc_ = self() ? self()->child("gameMc") : nullptr;
    if (!gameMc_) {
        trace("missing child: gamecontainer.gameMc");
        return;
    }
    gameMc_->stop();
    sharedobjData = rt::Value::newObject();
    // The label handlers are bound once the clip shows its first or second frame, where start stands.
    gameMc_->addFrameScript(0, [this] { bindStateHandlers(); });
    if (gameMc_->totalFrames() > 1) gameMc_->addFrameScript(1, [this] { bindStateHandlers(); });
}

void LevelController::bindStateHandlers() {
    using Fn = void (LevelController::*)();
    static const std::pair<const char*, Fn> kStates[] = {
        {"add", nullptr},
        {"start", &LevelController::startHandler},
        {"game", &LevelController::gameHandler},
        {"main1", &LevelController::main1Handler},
        {"zoom1", &LevelController::zoom1Handler},
        {"zoom2", nullptr},
        {"zoom3", nullptr},
        {"zoom4", nullptr},
        {"empty", &LevelController::emptyHandler},
        {"cong", &LevelController::congHandler},
    };
    rt::ClipRef g = gameMc_;
    if (!g) return;
    for (auto& [label, frame] : g->labels())
        for (auto& [name, fn] : kStates)
            if (label == name) {
                Fn f = fn;
                // Label frames count from 1 and script indexes from 0, so a label on frame 2 gets
                // index 1. A null handler still binds a script, one that does nothing.
                g->addFrameScript(frame - 1, [this, f] {
                    if (f) (this->*f)();
                });
            }
}

// Adopts the document's record. The saved key is written by main1Handler and timerfun, so without
// it no run got that far: the state is reset and an empty object takes the record's place.
void LevelController::fcall() {
    LevelDocument* d = document();
    sharedobjData = d ? d->bbj : rt::Value::newObject();
    if (!sharedobjData.has("saved")) {
        resets();
        sharedobjData = rt::Value::newObject();
        return;
    }
    // sharedfun: what a saved run held. startHandler resets it again, so every run starts afresh.
    rt::Value label = sharedobjData.get("labelname");
    if (label.isString()) currentlabel = label.rawString();
    timeCount = sharedobjData.get("timeCount").toInt();
    puzzle1 = sharedobjData.get("puzzle1").toInt();
    puzzle2 = sharedobjData.get("puzzle2").toInt();
    puzzle3 = sharedobjData.get("puzzle3").toInt();
    puzzle20 = sharedobjData.get("puzzle20").toInt();
    puzzlesolved91 = sharedobjData.get("puzzlesolved91").toInt();
    puzzlesolved92 = sharedobjData.get("puzzlesolved92").toInt();
}

// A full reset for a new run. Unlike ResetFun it also zeroes the level clock and sets currentlabel
// to main1, the label startgame jumps to.
void LevelController::resets() {
    timeCount = 0;
    currentlabel = "main1";
    puzzlesolved91 = puzzlesolved92 = 0;
    removegame_ = false;
    CFrameL = 0;
    puzzle1 = puzzle2 = puzzle3 = puzzle20 = 0;
    Fcount = 1;
    Tcount = kCountdownSteps;
    countdownOn_ = heldByShell_ = heldBySettings_ = heldByTutorial_ = false;
    if (variant_) variant_->reset(*this);
}

void LevelController::clean() {
    sharedobjData = rt::Value::newObject();
    if (level_api::ShellAccess* s = shell()) s->storeData1(sharedobjData);
}

// ---- states

void LevelController::startHandler() {
    // This and ResetFun both count up, so each start of play has a number of its own.
    ++attempt_;
    resets();
    clean();
    gameMc_->gotoAndStop("game");
}

// Builds the HUD and the panels from the shell's classes, wires their buttons and starts the game.
// Without a shell nothing is built and startgame is not reached.
void LevelController::gameHandler() {
    level_api::ShellAccess* s = shell();
    if (!s || !gameMc_) return;
    // When getClass yields null, so does make, which is why the panels are tested before use.
    // Without a container the clip is made but not placed.
    auto make = [&](const char* linkage, const char* container, const char* name) {
        rt::ClipRef c = s->getClass(linkage);
        if (!c) return c;
        c->setName(name);
        if (container)
            if (rt::ClipRef into = scene(container)) into->addChild(c);
        return c;
    };
    mcGamePlayUI = make("sGamePlayUI", "mcGamePlayUiContainer", "mcGamePlayUI");
    gameMc_->setRef("mcGamePlayUI", mcGamePlayUI);
    LevelPanel = make("Level_mc", "Lmc", "LevelPanel");
    gameMc_->setRef("LevelPanel", LevelPanel);
    stopAt(LevelPanel, 1);
    show(LevelPanel, false);
    // Not hidden here like the other panels: Fail_start, which main1Handler sets on loseMc's first
    // frame, does that.
    Failmsg = make("Lose_panel", "Fmc", "Failmsg");
    gameMc_->setRef("Failmsg", Failmsg);
    // Stays off the stage until settings_fun adds it to Smc.
    mcSettings_ = make("Settings_panel", nullptr, "mcSettings");

    if (rt::ClipRef b = hud("settings_btn"))
        b->addEventListener(rt::ev::Click, this, [this](rt::PointerEvent&) { settings_fun(); });
    if (rt::ClipRef b = hud("coinT"))
        b->addEventListener(rt::ev::Click, this, [this](rt::PointerEvent&) { gotoStore(); });
    // Off until InvTween, when the bar has slid in.
    boosterOff();
    showHearts();
    if (rt::ClipRef life = hud("LifeAnim"))
        life->addEventListener(rt::ev::Click, this, [this](rt::PointerEvent&) { Buy_Life(); });
    TryPanel = make("TryOnce_Mc", "TryMc", "TryPanel");
    gameMc_->setRef("TryPanel", TryPanel);
    show(TryPanel, false);
    TryAgain = make("TimeOut_Mc", "TimeMc", "TryAgain");
    gameMc_->setRef("TryAgain", TryAgain);
    show(TryAgain, false);
    if (rt::ClipRef b = TryAgain ? TryAgain->child("TryBtn") : nullptr)
        b->addEventListener(rt::ev::Click, this, [this](rt::PointerEvent&) { TryAgain_Fun(); });
    // Rests at frame 1; Breakcall_Fun plays it from frame 2.
    stopAt(hud("Life_Break"), 1);
    if (record_->variants.tutorial) {
        if (rt::ClipRef t = scene("Tutorial")) {
            t->gotoAndStop(1);
            t->addEventListener(rt::ev::Click, this, [this](rt::PointerEvent&) { ShowTutorial(); });
        }
    }
    if (record_->glowSpots) resetSpots();
    startgame();
}

void LevelController::startgame() {
    if (objCommon) objCommon->pausevar = false;
    if (rt::ClipRef bar = scene("mcContent")) {
        // The slide must go first, or it would move the bar again after it is put back to its
        // hidden place.
        platform_.loop.killTweensOf(bar.get());
        bar->setY(200);
    }
    interaction();
    hideinventory();
    gamesound();
    gameMc_->addEventListener(rt::ev::Click, this, [](rt::PointerEvent&) { /* zoomFun: no effect */ });
    updateCoins();
    // The jump comes last: for main1 it leads to main1Handler, and by then the HUD, the bar and
    // the clock are set up.
    gameMc_->gotoAndStop(currentlabel);
}

// Marks the run as saved and hangs the flow on clip frames: from here on the panels and AnimUI
// drive the game by the frames they reach.
void LevelController::main1Handler() {
    currentlabel = gameMc_->currentLabel();
    setProgress("labelname", currentlabel);
    setProgress("saved", "saved");
    if (variant_) variant_->main1(*this);
    if (rt::ClipRef lose = Failmsg ? Failmsg->child("loseMc") : nullptr) {
        // failcall_Fun plays loseMc from frame 2, so it passes by Fail_start. The last frame runs
        // Fail_end, which asks the shell to reset the level.
        lose->addFrameScript(0, [this] { Fail_start(); });
        lose->addFrameScript(lastIndex(*lose), [this] { Fail_end(); });
    }
    if (rt::ClipRef lb = hud("Life_Break")) {
        rt::Clip* raw = lb.get();
        // A counted reference inside the clip's own script would keep the clip alive, hence the
        // bare pointer.
        lb->addFrameScript(0, [raw] { raw->stop(); });
        // The heart break plays from frame 2 to the last, where Life_BreakFun2 picks the lose,
        // time-out or try-once panel.
        lb->addFrameScript(lastIndex(*lb), [this] { Life_BreakFun2(); });
    }
    if (rt::ClipRef panel = countdownPanel()) {
        panel->setVisible(false);
        panel->gotoAndStop(1);
        StilloPanelFun();
    }
    if (rt::ClipRef a = animUI()) {
        const auto& extra = record_->variants.extraOutcomes;
        for (auto& [label, frame] : a->labels()) {
            std::string l = label;
            if (l == "a1")
                a->addFrameScript(frame - 1, [this] { AnimUI_fun1(); });
            else if (l == "a2" || l == "a3" || l == "a4" || l == "a5" ||
                     std::find(extra.begin(), extra.end(), l) != extra.end())
                a->addFrameScript(frame - 1, [this, l] { outcomeEntered(l); });
        }
    }
}

void LevelController::emptyHandler() {
    gameMc_->gotoAndStop("start");
}

// ---- level clock

void LevelController::interaction() {
    platform_.loop.startInterval(id_, owner_, 1000, [this] { timerfun(); });
    // Stands until the first tick, when timerfun writes 00:01.
    if (!sharedobjData.has("saved")) setText(hud("timeText"), "0:0");
    if (rt::ClipRef tip = hud("textbox")) {
        tip->setVisible(false);
        tip->setInputEnabled(false);
    }
}

// Runs once a second. A skipped call is not made up later, so timeCount holds the seconds that
// counted, not the time since the start.
void LevelController::timerfun() {
    if (!gameMc_) return;
    std::string label = gameMc_->currentLabel();
    // Two switches, not one: a clock that stands still at the banner may still run under the settings'
    // pause, and the other way round.
    if (label == "cong") return;
    if (record_->variants.clockStopsAtZoom1 && label == "zoom1") return;
    if (!record_->variants.clockIgnoresPause && objCommon && objCommon->pausevar) return;
    ++timeCount;
    setProgress("timeCount", timeCount);
    setProgress("saved", "saved");
    // With timeCount 75, 75 % 60 is 15 and 75 / 60 is 1, so the HUD shows 01:15. Minutes do not
    // roll over into hours: 6000 shows 100:00.
    sec_ = twoDigits(timeCount % 60);
    min_ = twoDigits(timeCount / 60);
    if (mcGamePlayUI)
        if (rt::ClipRef t = mcGamePlayUI->child("timeText")) t->setText(min_ + ":" + sec_);
}

// ---- music and effects

void LevelController::gamesound() {
    // Brings the music in line with the pause popup and the music setting; BgsoundActions calls it
    // again after each toggle. Without a shell the music stops.
    level_api::ShellAccess* s = shell();
    // Behind the pause popup the game is silent; the popup's continue button starts the music.
    if (s && s->popupVisible()) {
        mySoundChanel_->stop();
        return;
    }
    if (s && s->bgsoundon()) {
        std::shared_ptr<const rt::SoundDef> def = domain_ ? domain_->findSound("soundBg") : nullptr;
        if (!def) {
            trace("no sound: soundBg");
            return;
        }
        // One music loop at a time: the channel held before is the one that could otherwise never stop.
        mySoundChanel_->stop();
        mySoundChanel_ = platform_.sound.loop(*def, mySoundTransform, rt::kPlayForever);
    } else {
        // With the music set off, the shell's soundOff is called as well, which the popup branch
        // above does not do.
        mySoundChanel_->stop();
        soundoff();
    }
}

void LevelController::playsound(std::string_view linkage) {
    level_api::ShellAccess* s = shell();
    // The scene plays on behind the pause popup (the intro, a slide), but nothing of it sounds.
    if (!s || !s->effctsound() || s->popupVisible()) return;
    std::shared_ptr<const rt::SoundDef> def = domain_ ? domain_->findSound(linkage) : nullptr;
    if (!def) {
        trace("no sound: " + std::string(linkage));
        return;
    }
    // Drops channels that are gone or have finished before a new one is added, so the list does
    // not grow over a long level.
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(),
                                  [](auto& w) {
                                      auto ch = w.lock();
                                      return !ch || !ch->playing();
                                  }),
                   effects_.end());
    effects_.push_back(platform_.sound.play(*def, 0.8));
}

void LevelController::soundoff() {
    if (level_api::ShellAccess* s = shell()) s->soundOff();
}

// Only lifts the pause flag; no sound channel is touched.
void LevelController::soundreset() {
    if (objCommon) objCommon->pausevar = false;
}

// ---- input

void LevelController::enablefalse() {
    // One flag, not a count: a single enabletrue undoes any number of enablefalse calls, so the
    // order of the two matters.
    if (gameMc_) gameMc_->setInputEnabled(false);
}

void LevelController::enabletrue() {
    if (gameMc_) gameMc_->setInputEnabled(true);
}

// Turns a record's input choice into the lock. LocksThenUnlocks only locks here, and
// UnlocksKeepsDrag does the same as Unlocks.
void LevelController::apply(InputCall call) {
    switch (call) {
    case InputCall::Unlocks:
    case InputCall::UnlocksKeepsDrag:
        enabletrue();
        break;
    case InputCall::Locks:
    case InputCall::LocksThenUnlocks:
        enablefalse();
        break;
    case InputCall::Nothing:
    case InputCall::PlayOn:
        break;
    }
}

// Adds listeners for the two events that removel takes off.
void LevelController::addInputListeners() {
    if (!gameMc_) return;
    gameMc_->addEventListener(rt::ev::MouseUp, this, [this](rt::PointerEvent&) { upFun(); });
    gameMc_->addEventListener(rt::ev::Click, this, [](rt::PointerEvent&) {});
}

void LevelController::dragHome() {
    upFun1();
}

bool LevelController::panelShowing() const {
    // Both tests are needed: the settings panel is closed by leaving the stage, the lose and try
    // panels by turning invisible.
    auto up = [](const rt::ClipRef& c) { return c && c->parent() && c->visible(); };
    if (gameMc_ && gameMc_->currentLabel() == "cong") return true;
    for (const rt::ClipRef* c : {&LevelPanel, &Failmsg, &TryPanel, &TryAgain, &mcGameCong, &mcSettings_})
        if (up(*c)) return true;
    // A tutorial's pages stand between its idle first frame and its empty last one.
    if (record_ && record_->variants.tutorial && gameMc_) {
        // With 5 frames, frames 2, 3 and 4 count as showing, while 1 and 5 do not.
        rt::ClipRef t = gameMc_->child("Tutorial");
        if (up(t) && t->currentFrame() > 1 && t->currentFrame() < t->totalFrames()) return true;
    }
    return false;
}

// ---- leaving play

void LevelController::removel() {
    // Ends play. The clock is stopped by id_ before id_ is zeroed, and the countdown's holds are
    // dropped so that none is left over. The destructor stops effects that still play.
    soundoff();
    mySoundChanel_->stop();
    platform_.loop.clear(id_);
    endCountdown();
    heldByShell_ = heldBySettings_ = heldByTutorial_ = false;
    id_ = 0;
    Fid = 0;
    if (gameMc_) {
        gameMc_->removeEventListener(rt::ev::MouseUp, this);
        gameMc_->removeEventListener(rt::ev::Click, this);
    }
    // A drag still under the finger ends without an outcome.
    if (clicked && globalMc) globalMc->stopDrag();
    // With clicked down, a late upFun or upFun1 does nothing.
    clicked = false;
    // Whatever else the level started (tip and panel timeouts, slides, the drag watch) ends with it.
    owner_.cancelAll();
}

// Null for a null document, a missing gamecontainer or one with another behaviour, so callers must
// test the result.
LevelController* controllerOf(const rt::ClipRef& document) {
    rt::ClipRef gc = document ? document->child("gamecontainer") : nullptr;
    return gc ? gc->behaviourAs<LevelController>() : nullptr;
}

} // namespace qv::level_engine

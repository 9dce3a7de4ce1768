/*
 * Sets up the runtime a level needs, loads the level into it and lets a test act on it and watch.
 * The constructor installs the shared STILLO_CUI package; start() then reads the level file and
 * links its document to the fake shell, after which the controller is at hand in `level`. Time
 * moves only when frames, ms, until or drag advance the loop. A package that does not load leaves
 * a text in `error` and makes start() return false. The constructor also resets the CommonCode
 * instance and the activity log, which runs share.
 */
#pragma once
// One shipped level file loaded from content/ and handed over the way the shell does it, on a manual
// clock, with a pointer to play it and the fake shell to watch it. Used by the tests and the benchmark.

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "level_api/common_code.h"
#include "level_engine/fake_shell.h"
#include "level_engine/level_behaviours.h"
#include "level_engine/level_controller.h"
#include "runtime/content/package_reader.h"
#include "runtime/display/stage.h"
#include "runtime/events/activity_log.h"
#include "runtime/input/pointer_router.h"

namespace qv::level_engine::testing {

inline const char* const kLanguageKeys[] = {"english",  "arabic",   "french",     "german",     "greek",
                                            "italian",  "polish",   "portuguese", "russian",    "turkish",
                                            "chineses", "chineseT", "danish",     "japanese",   "korean",
                                            "malay",    "spanish",  "swedish",    "vietnamese", "dutch",
                                            "czech",    "Hindi",    "indonesia",  "thai",       "hungarian"};

inline rt::ContentRules gameRules() {
    rt::ContentRules r;
    for (const char* k : kLanguageKeys)
        r.captionLanguages.emplace_back(k);
    return r;
}

inline std::string contentDir() {
    return std::string(QV_SOURCE_DIR) + "/content/";
}

// A file that cannot be opened gives an empty string and no error; the trouble shows only when the
// text is parsed.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class LevelRun {
  public:
    // Declared first because the stage and the sound system are built on the loop, and the pointer
    // on the stage; members are destroyed in reverse, so the loop goes last.
    rt::EventLoop loop{true};
    rt::Stage stage{loop};
    rt::SoundSystem sound{loop};
    rt::PointerRouter pointer{stage};
    std::shared_ptr<rt::BehaviourRegistry> registry = std::make_shared<rt::BehaviourRegistry>();
    std::shared_ptr<rt::ClassDomain> shared;
    std::shared_ptr<rt::ClassDomain> levelDomain;
    std::shared_ptr<const rt::Package> package;
    std::unique_ptr<FakeShell> shell;
    std::shared_ptr<level_api::CommonCode> common;
    rt::ClipRef mc = rt::Clip::createEmpty("MC");
    rt::ClipRef doc;
    LevelController* level = nullptr;
    std::string error;
    // Changes the level file before it is read: a test's own form of a shipped level.
    std::function<void(nlohmann::json&)> edit;

    // `prepare` runs once the shell and an empty record for level n exist, and before the level
    // file is read, so it can put a saved record or another language in place.
    explicit LevelRun(int n, const std::function<void(FakeShell&)>& prepare = {},
                      std::shared_ptr<const VariantRegistry> variants = nullptr)
        : number_(n) {
        level_api::CommonCode::resetInstanceForTests();
        level_api::registerCommonBehaviours(*registry);
        registerLevelBehaviours(*registry, LevelPlatform{loop, sound, std::move(variants)});
        shared = rt::ClassDomain::make("shell", registry);
        rt::ReadResult cui = rt::readPackage(readFile(contentDir() + "STILLO_CUI.qpk"), "STILLO_CUI",
                                             shared.get(), gameRules());
        // A constructor cannot return false, so the failure stays in `error`. shell and common are
        // still null then, and start() has to be checked before either is used.
        if (!cui.ok()) {
            error = "STILLO_CUI: " + errors(cui);
            return;
        }
        shared->install(cui.package);
        shell = std::make_unique<FakeShell>(shared, sound);
        shell->walkNO_ = n;
        shell->members[n] = rt::Value::newObject();
        common = level_api::CommonCode::getInstance();
        if (prepare) prepare(*shell);
        stage.root()->addChild(mc);
        rt::ActivityLog::instance().clear();
    }

    // The body runs before any member is destroyed, so the clips leave the stage while loop, sound
    // and shell still exist.
    ~LevelRun() {
        if (mc) mc->removeAllChildren();
        stage.root()->removeAllChildren();
    }

    // Reads the level file into a domain of its own below the shared one; false (and `error`) when it
    // does not load.
    bool load() {
        std::string name = "QRV_" + std::to_string(number_);
        levelDomain = rt::ClassDomain::make(name, nullptr, shared);
        std::string text = readFile(contentDir() + name + ".qpk");
        if (edit) {
            nlohmann::json j = nlohmann::json::parse(text);
            edit(j);
            text = j.dump();
        }
        rt::ReadResult r = rt::readPackage(text, name, levelDomain.get(), gameRules());
        if (!r.ok()) {
            error = name + ": " + errors(r);
            return false;
        }
        levelDomain->install(r.package);
        package = r.package;
        doc = levelDomain->create(r.package->document);
        return doc != nullptr;
    }

    // The shell's hand-over, in its order.
    void handOver() {
        doc->setName("MainRefMc");
        mc->addChild(doc);
        if (doc->height() > 0) doc->setHeight(768);
        level = controllerOf(doc);
        level->setObjCommon(common);
        common->pausevar = false;
        common->Language = shell->language;
        common->Langstr = shell->langstr;
        common->rootAccess = shell.get();
        shell->walkNO_ = number_;
        level->init();
        // The cast gives null for a document without this interface, which is then simply not
        // linked. The link is made before the jump to "start", so it is in place when the level
        // begins there.
        if (auto* d = dynamic_cast<level_api::LevelDocumentAccess*>(doc->behaviour()))
            d->getAccess(shell.get(), rt::Value::newObject(), number_);
        level->gameMc()->gotoAndStop("start");
    }

    bool start() {
        if (!error.empty() || !load()) return false;
        handOver();
        return true;
    }

    // --- the clock
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            loop.advanceOneFrame();
    }
    void ms(double t) { loop.advance(t); }
    // Frame by frame until `pred` holds, at most `maxMs`; false when it never did.
    bool until(const std::function<bool()>& pred, double maxMs) {
        // The condition is tested before the first frame, so one that already holds takes no time,
        // and again after the last, so one that comes true on the frame that reaches the limit
        // still counts.
        double end = loop.now() + maxMs;
        while (!pred()) {
            if (loop.now() >= end) return false;
            loop.advanceOneFrame();
        }
        return true;
    }

    // --- what the level shows
    rt::ClipRef game() const { return level ? level->gameMc() : nullptr; }
    std::string label() const { return game() ? game()->currentLabel() : std::string(); }
    rt::ClipRef scene(const std::string& n) const { return game() ? game()->child(n) : nullptr; }
    rt::ClipRef bar() const { return scene("mcContent"); }
    rt::ClipRef object(int k) const { return bar() ? bar()->child("i" + std::to_string(k)) : nullptr; }
    rt::ClipRef panel() const { return scene("Stillo_panel"); }
    std::string countdownText() const {
        rt::ClipRef t = panel() ? panel()->child("Txt") : nullptr;
        return t ? t->text() : std::string();
    }
    rt::ClipRef hud(const std::string& n) const {
        return level && level->mcGamePlayUI ? level->mcGamePlayUI->child(n) : nullptr;
    }
    std::string animLabel() const {
        rt::ClipRef a = scene("AnimUI");
        return a ? a->currentLabel() : std::string();
    }
    // Play is open: the countdown counts and the bar has slid in.
    bool playing() const {
        // The panel's label alone is not enough: the bar must have arrived at y 0, mouseChildren
        // be on and the booster button be opaque. The result is false again whenever one of these
        // is lost, so tests also wait on it after a wrong drop.
        rt::ClipRef b = hud("Boost_btn");
        return panel() && panel()->currentLabel() == "a2" && bar() && bar()->y() == 0 &&
               game()->mouseChildren && b && b->alpha() == 1;
    }
    bool reachPlay(double maxMs = 5000) {
        return until([this] { return playing(); }, maxMs);
    }

    // --- the finger
    static rt::Point centre(const rt::Clip& c) {
        rt::Rect r = c.stageBounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    void tap(const rt::ClipRef& c) {
        rt::Point p = centre(*c);
        pointer.down(p.x, p.y);
        pointer.up(p.x, p.y);
    }
    // Presses on the clip, moves in five steps a frame apart and lets go at `to` (stage point).
    void drag(const rt::ClipRef& c, rt::Point to, bool release = true) {
        rt::Point from = centre(*c);
        pointer.down(from.x, from.y);
        for (int i = 1; i <= 5; ++i) {
            // Multiplied before it is divided: i / 5 by itself is integer division and gives 0
            // until i is 5. From x 640 to 300 the stops are 572, 504, 436, 368 and 300. The frame
            // after each lets frame-driven code see the way, and a countdown tick can fall within
            // it.
            pointer.move(from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5);
            loop.advanceOneFrame();
        }
        if (release) pointer.up(to.x, to.y);
    }
    void dragOnto(int k, const std::string& target) { drag(object(k), centre(*scene(target))); }

    std::vector<std::string> sounds() { return rt::ActivityLog::instance().take("sounds"); }
    size_t owned() const { return level ? loop.ownedCount(level->owner().id()) : 0; }

  private:
    static std::string errors(const rt::ReadResult& r) {
        std::string s;
        for (auto& e : r.errors)
            s += e.text() + "; ";
        return s;
    }
    int number_;
};

// Compares whole lines, so the volume belongs to the text looked for, as in "play ohyeah 0.8".
inline bool contains(const std::vector<std::string>& v, const std::string& s) {
    for (auto& x : v)
        if (x == s) return true;
    return false;
}

} // namespace qv::level_engine::testing

/*
 * The level map is a long strip of numbered buttons that slides sideways, with the strip's x
 * position as the record of which page is showing. enter() makes the map clip run build(), which
 * creates the strip, wires the controls and ends in a redraw. Moving to a page, by a jump or by a
 * slide, also finishes with levelCheck_fun2(), which derives the page from x and sets arrows and
 * button frames to match. A tapped button's frame then decides in LoadCheck() whether its level
 * may start. The world, the chosen level and the levels last started live in the shell's fields.
 */
#include "shell/screens/level_map.h"

#include <string>

#include "shell/screens/map_pages.h"
#include "shell/shell.h"

namespace qv::shell {

namespace mp = map_pages;

namespace {
// Listener keys: one per control, shared by all 150 level buttons (a key counts per clip).
const char kLevelKey = 0, kLifeKey = 0, kCoinKey = 0, kHellKey = 0, kHeavenKey = 0, kCurrentKey = 0,
           kNextKey = 0, kPrevKey = 0, kHomeKey = 0, kTutKey = 0, kPopupCloseKey = 0;

// A missing control is ignored, so callers can pass a lookup's result directly.
void onClick(const rt::ClipRef& c, const void* key, std::function<void()> fn) {
    if (!c) return;
    c->addEventListener(rt::ev::Click, key, [fn = std::move(fn)](rt::PointerEvent&) { fn(); });
}

void show(const rt::ClipRef& c, bool on) {
    if (c) c->setVisible(on);
}

// "a23" -> 23; anything that is not a level button's name -> 0.
int levelOfButton(const std::string& name) {
    // Two to four characters leave room for one to three digits: "a150" gives 150, while "a151" is
    // out of range and gives 0.
    if (name.size() < 2 || name.size() > 4) return 0;
    int n = 0;
    for (size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n >= 1 && n <= mp::kLevels ? n : 0;
}

// The array holds n as a number (the last level started is kept as ["", n]).
bool holdsLevel(const rt::Value& arr, int n) {
    if (!arr.isArray()) return false;
    // The empty text in front is skipped by the numeric test, so ["", 7] holds 7 and nothing else.
    for (const rt::Value& v : arr.array()->dense)
        if (v.isNumeric() && v.toNumber() == n) return true;
    return false;
}

// The number must sit at index 1, where goTotalLevel() reads it.
rt::Value levelPair(int n) {
    rt::Value a = rt::Value::newArray();
    a.array()->dense.push_back(rt::Value(""));
    a.array()->dense.push_back(rt::Value(n));
    return a;
}
} // namespace

LevelMap::LevelMap(Shell& shell) : Screen(shell) {}
LevelMap::~LevelMap() = default;

// Made on first use. The map's slides and timeouts are started under this owner, so they share one
// lifetime.
rt::Owner& LevelMap::owner() {
    if (!owner_) owner_ = std::make_unique<rt::Owner>(shell_.loop(), "levelMap");
    return *owner_;
}

rt::ClipRef LevelMap::TGame1() const {
    rt::ClipRef doc = shell_.document();
    return doc ? doc->child("TGame1") : nullptr;
}

rt::ClipRef LevelMap::mapChild(const char* name) const {
    rt::ClipRef m = map();
    if (!m) return nullptr;
    rt::ClipRef c = m->child(name);
    if (!c) shell_.trace(std::string("missing child: TGame1.") + name);
    return c;
}

// Null while the map or its panel is not there; the callers then leave the strip alone.
rt::ClipRef LevelMap::lpan() const {
    if (!gallery_items2 || !map()) return nullptr;
    rt::ClipRef panel = gallery_items2->child("levelpanel");
    return panel ? panel->child("lpan") : nullptr;
}

rt::ClipRef LevelMap::levelButton(int n) const {
    rt::ClipRef strip = lpan();
    return strip ? strip->child("a" + std::to_string(n)) : nullptr;
}

void LevelMap::enter() {
    state::ShellFields& f = shell_.f;
    shell_.document()->stop();
    shell_.st.shellFrame = 10;
    shell_.hidePromoClips();
    show(shell_.docChild("BonusBox"), false);
    show(shell_.docChild("rewardPanel"), f.IsUpdateClicked && f.version1 == f.CurrentVer);
    f.urlstr = "";
    if (auto tut = shell_.docChild("Tutorial")) tut->gotoAndStop(1);
    shell_.st.fetchForMap();

    // The map clip is made anew with the frame; its frame 3 builds the map.
    rt::ClipRef m = TGame1();
    map_ = m;
    if (m) {
        // Script indices count from 0, so 2 is frame 3. The script must be in place before the
        // jump to that frame, or the map would not be built by it.
        m->addFrameScript(2, [this] { build(); });
        m->gotoAndStop(3);
    } else {
        shell_.trace("missing child: TGame1");
    }

    f.GN = 0;
    f.completedLevels = 0;
    f.completedLevels_1 = 0;
    f.completedLevels_2 = 0;
}

void LevelMap::build() {
    rt::ClipRef m = map();
    if (!m) return;
    m->stop();
    state::ShellFields& f = shell_.f;

    gallery_items2 = shell_.getClass("levels_panel_mc");
    if (gallery_items2) {
        gallery_items2->setName("gallery_items2");
        if (auto holder = mapChild("levelmc")) holder->addChild(gallery_items2);
        gallery_items2->setVisible(true);
    }
    // No level is known as current yet; levelCheck_fun2() fills gk and gk1 as it comes across
    // them.
    st = 0;
    gk = 0;
    gk1 = 0;

    fillLife_Fun();
    onClick(mapChild("LifeAnim"), &kLifeKey, [this] { shell_.Refill_Life(); });
    if (auto t = mapChild("cointxt")) t->setText(std::to_string(f.totalCoins));
    onClick(mapChild("coinT"), &kCoinKey, [this] { onEarnFun(); });

    for (int n = 1; n <= mp::kLevels; ++n)
        if (auto b = levelButton(n)) b->gotoAndStop(1);
    if (auto strip = lpan()) strip->gotoAndStop(1);
    show(mapChild("popup"), false);

    onClick(mapChild("HellBtn"), &kHellKey, [this] { GotoHell(); });
    onClick(mapChild("HeavenBtn"), &kHeavenKey, [this] { GotoHeaven(); });
    onClick(mapChild("crrentBtn"), &kCurrentKey, [this] { CurrentLevel_Fun(); });
    onClick(mapChild("nxt"), &kNextKey, [this] { nxtfun(); });
    onClick(mapChild("pre"), &kPrevKey, [this] { prefun(); });
    onClick(mapChild("Homebtn"), &kHomeKey, [this] { HomebtnFun(); });

    // Must follow the creation of the panel, since the strip is found through it. This places the
    // strip and does the first full redraw.
    Check_Category();

    if (auto tut = mapChild("Tut")) {
        tut->gotoAndStop(1);
        tut->setVisible(false);
        // The introduction returns on each visit until closeTut() has been through to its end.
        if (!f.Tut_var) {
            tut->setVisible(true);
            if (auto no = tut->child("no_btn"))
                no->addEventListener(rt::ev::MouseDown, &kTutKey, [this](rt::PointerEvent&) { closeTut(); });
        }
    }
}

void LevelMap::fillLife_Fun() {
    rt::ClipRef m = map();
    rt::ClipRef life = m ? m->child("LifeAnim") : nullptr;
    if (!life) return;
    const state::ShellFields& f = shell_.f;
    // Hearts q1 to q5 take the flags in order: a flag of 0 sends its heart to "a2", and other
    // values send it to frame 1.
    const int flags[5] = {f.LifeFill_1, f.LifeFill_2, f.LifeFill_3, f.LifeFill_4, f.LifeFill_5};
    for (int k = 1; k <= 5; ++k) {
        rt::ClipRef heart = life->child("q" + std::to_string(k));
        if (!heart) continue;
        if (flags[k - 1] == 0)
            heart->gotoAndStop("a2");
        else
            heart->gotoAndStop(1);
    }
}

void LevelMap::Check_Category() {
    // Any caseLevel other than 1 is treated as the second world.
    goTotalLevel(shell_.f.caseLevel == 1 ? 1 : 2);
}

// Puts the strip, at once, on the page of the world's last started level, else on the world's first.
void LevelMap::goTotalLevel(int world) {
    const state::ShellFields& f = shell_.f;
    rt::ClipRef panel = gallery_items2 ? gallery_items2->child("levelpanel") : nullptr;
    show(panel ? panel->child("hellMc") : nullptr, world != 1);
    show(mapChild("HellBtn"), world == 1);
    const rt::Value& current = world == 1 ? f.arrcurrentLevel : f.arrcurrentLevel2;
    int page = mp::pageInWorld(world, current.at(1).toNumber());
    // Page 0 means that the stored level gives no page in this world, as when none has been
    // started there.
    if (page == 0) page = mp::worldFirstPage(world);
    if (auto strip = lpan()) {
        strip->setX(mp::stripX(page));
        strip->setY(0);
    }
    // Comes after the strip has moved, because the redraw works out the page from its x.
    levelCheck_fun2();
}

void LevelMap::levelCheck_fun2() {
    state::ShellFields& f = shell_.f;
    rt::ClipRef strip = lpan();
    rt::ClipRef current = mapChild("crrentBtn");
    show(current, true);
    bool firstWorld = f.caseLevel == 1;
    // Without a strip the page is 0.
    int page = strip ? mp::pageAt(strip->x()) : 0;
    mp::Arrows arrows = mp::arrowsOn(firstWorld ? 1 : 2, page);
    show(mapChild("nxt"), arrows.next);
    show(mapChild("pre"), arrows.prev);

    // Every redraw opens every level; a short or damaged array is first made whole.
    if (!f.arrWaitingRemove.isArray()) {
        f.arrWaitingRemove = state::defaultWaitingRemove();
        shell_.st.persist("arrWaitingRemove");
    }
    auto& open = f.arrWaitingRemove.array()->dense;
    // Entries are indexed by level number, so 150 levels need 151 entries; index 0 is not used by
    // the loop below.
    if (open.size() <= static_cast<size_t>(mp::kLevels)) open.resize(mp::kLevels + 1, rt::Value(0));
    rt::ClipRef m = map();
    rt::ClipRef popup = m ? m->child("popup") : nullptr;

    for (int n = 1; n <= mp::kLevels; ++n) {
        open[static_cast<size_t>(n)] = rt::Value(1);
        rt::ClipRef b = levelButton(n);
        if (!b) continue;
        b->gotoAndStop(1);
        // The listener hangs on the button it points to, so the plain pointer is used while that
        // same button handles a click.
        rt::Clip* raw = b.get();
        onClick(b, &kLevelKey, [this, raw] { onSlideChange(*raw); });
        if (popup) onClick(popup->child("close_btn"), &kPopupCloseKey, [this] { popupmsgclose(); });
        // The frames are set in rising priority: 1 as the base, 2 for open, 4 for the level last
        // started, 3 for completed. The later call wins, so a completed level shows 3 even if it
        // was also the last one started.
        if (open[static_cast<size_t>(n)].toNumber() != 0) b->gotoAndStop(2);

        bool firstBranch = firstWorld && n <= mp::kWorldLevels;
        // In the first world, levels up to kWorldLevels are compared with arrcurrentLevel and
        // remembered in gk; the other cases use arrcurrentLevel2 and gk1.
        if (firstBranch) {
            if (holdsLevel(f.arrcurrentLevel, n)) {
                gk = n;
                b->gotoAndStop(4);
            }
        } else if (holdsLevel(f.arrcurrentLevel2, n)) {
            gk1 = n;
            b->gotoAndStop(4);
        }
        // The jump button has no use while the level it leads to is on the page already showing.
        if (n == (firstBranch ? gk : gk1) && page == mp::pageOfLevel(n)) show(current, false);

        if (shell_.st.completed(n)) b->gotoAndStop(3);
        // Written last, since the frame changes above can bring in another Txt clip.
        if (b->currentFrame() >= 2)
            if (auto txt = b->child("Txt")) txt->setText(std::to_string(mp::shownNumber(n)));
    }
}

void LevelMap::nxtfun() {
    // The strip moves left to bring in the page on its right, hence the minus sign.
    movePage(-mp::kPageWidth);
}

void LevelMap::prefun() {
    movePage(mp::kPageWidth);
}

// Nothing of the map reacts while a page slides; the redraw at its end sets the arrows.
void LevelMap::movePage(double dx) {
    shell_.sound.btnSoundFun();
    rt::ClipRef m = map(), strip = lpan();
    // Leaves before input is switched off; otherwise nothing would switch it on again, as that
    // happens at the end of the slide.
    if (!m || !strip) return;
    // A second slide begun halfway would start from an x between two pages and end between two
    // pages.
    m->setInputEnabled(false);
    strip->setY(0);
    rt::TweenProp x;
    x.target = strip.get();
    x.prop = "x";
    x.get = [c = strip.get()] { return c->x(); };
    x.set = [c = strip.get()](double v) { c->setX(v); };
    // The getter and setter use the bare clip, so the reference to it travels with the tween here.
    x.alive = strip;
    shell_.loop().tween(owner(), std::move(x), strip->x() + dx, 0.5, [this] { Achive12(); });
}

void LevelMap::Achive12() {
    // Pairs with the switch-off in movePage(); the redraw then reads the x where the strip came to
    // rest.
    if (rt::ClipRef m = map()) m->setInputEnabled(true);
    levelCheck_fun2();
}

void LevelMap::GotoHell() {
    switchWorld(2);
}

void LevelMap::GotoHeaven() {
    switchWorld(1);
}

void LevelMap::switchWorld(int caseLevel) {
    shell_.f.caseLevel = caseLevel;
    shell_.st.persist("caseLevel");
    shell_.st.MainStorage();
    // Reads the caseLevel just set, and moves the strip to the new world's page.
    Check_Category();
}

// Running the placement again is enough: it picks the page of the level last started in the
// present world.
void LevelMap::CurrentLevel_Fun() {
    Check_Category();
}

void LevelMap::HomebtnFun() {
    shell_.sound.btnSoundFun();
    if (gallery_items2) {
        gallery_items2->setVisible(false);
        gallery_items2->removeFromParent();
    }
    shell_.document()->gotoAndStop("Title");
}

void LevelMap::onEarnFun() {
    shell_.sound.btnSoundFun();
    shell_.earnCoins(0);
}

void LevelMap::Refill_Life() {
    const state::ShellFields& f = shell_.f;
    shell_.sound.Playsound1("clicknew1");
    // A count of 0 means there is nothing to refill and leads to the short notice. Otherwise the
    // coins decide: with 5 the offer to refill opens, with 4 the store panel.
    if (f.LifeFill_Count != 0) {
        if (f.totalCoins >= 5) {
            if (auto ask = shell_.docChild("AskStore")) {
                ask->setVisible(true);
                if (auto t = ask->child("cointxt")) t->setText(std::to_string(f.totalCoins));
            }
        } else {
            show(shell_.docChild("Store_ConfirmPanel"), true);
        }
        return;
    }
    show(shell_.docChild("AlreadyFilled"), true);
    // A second click restarts the notice's half second rather than cutting it short.
    shell_.loop().clear(filledTimer_);
    filledTimer_ = shell_.loop().setTimeout(owner(), 500, [this] {
        // Forgets the finished timer, so that the next click does not clear an id that is no
        // longer its own.
        filledTimer_ = 0;
        // The document is looked up again, because the screen may have changed during the half
        // second.
        if (rt::ClipRef doc = shell_.document())
            if (auto filled = doc->child("AlreadyFilled")) filled->setVisible(false);
    });
}

void LevelMap::onSlideChange(const rt::Clip& button) {
    shell_.sound.btnSoundFun();
    int n = levelOfButton(button.name());
    if (n == 0) return;
    st = n;
    // ssst carries the choice to LoadCheck() and the rest of the shell, so it is set and saved
    // before either acts on it.
    shell_.f.ssst = n;
    shell_.st.persist("ssst");
    shell_.st.MainStorage();
    LoadCheck();
}

void LevelMap::LoadCheck() {
    // The checks run in a fixed order: the button's frame, then the lives, and only then is the
    // level recorded as last started. A refusal therefore leaves the stored level, and with it the
    // page the map opens on, unchanged.
    state::ShellFields& f = shell_.f;
    rt::ClipRef b = levelButton(f.ssst);
    frame = b ? b->currentFrame() : 0;
    if (!f.Tutorial_Var) {
        if (auto tut = shell_.docChild("Tutorial")) tut->gotoAndStop(6);
        f.Tutorial_Var = true;
        shell_.st.persist("Tutorial_Var");
    }
    // Frame 1 is a level that is not open, and 0 stands for a button that was not found; both show
    // the message.
    if (frame < 2) {
        show(mapChild("popup"), true);
        return;
    }
    // A count of 5 or more blocks the start; with 4 the level still opens.
    if (f.LifeFill_Count >= 5) {
        show(shell_.docChild("Enter_lifePanel"), true);
        return;
    }
    // Each world keeps its own last level, so starting one in the second world does not move the
    // first world's page.
    if (f.ssst <= mp::kWorldLevels) {
        f.arrcurrentLevel = levelPair(f.ssst);
        shell_.st.persist("arrcurrentLevel");
    } else {
        f.arrcurrentLevel2 = levelPair(f.ssst);
        shell_.st.persist("arrcurrentLevel2");
    }
    // The panel is taken off the map before the shell moves on to the game.
    if (gallery_items2) gallery_items2->removeFromParent();
    shell_.GameLoaded();
}

void LevelMap::closeTut() {
    rt::ClipRef tut = mapChild("Tut");
    if (!tut) return;
    state::ShellFields& f = shell_.f;
    shell_.sound.Playsound1("clicknew1");
    // From frame 1, two presses step through to frame 3 and a third one closes the introduction.
    if (tut->currentFrame() != 3) {
        tut->nextFrame();
        if (tut->currentFrame() == 3) {
            // Done on arrival at frame 3, where one of the two clips is shown to suit the current
            // world.
            bool firstWorld = f.caseLevel == 1;
            show(tut->child("a1"), firstWorld);
            show(tut->child("a2"), !firstWorld);
        }
        return;
    }
    if (!f.Tutorial_Var)
        if (auto hint = shell_.docChild("Tutorial")) hint->gotoAndStop(4);
    tut->setVisible(false);
    // Set only at the end, so leaving the map halfway brings the introduction back on the next
    // visit.
    f.Tut_var = true;
    shell_.st.persist("Tut_var");
    shell_.st.MainStorage();
}

void LevelMap::popupmsgclose() {
    shell_.sound.btnSoundFun();
    show(mapChild("popup"), false);
}

// A click on the hearts outside a level belongs to the map.
void Shell::Refill_Life() {
    levelMap.Refill_Life();
}

} // namespace qv::shell

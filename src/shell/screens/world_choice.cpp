/*
 * Shows the two world buttons and carries the player's choice to the level map. While nobody
 * presses, the highlight clip's frame scripts swap the looks of the buttons. A press stores the
 * world in caseLevel, stops the highlight, turns input off and leaves through a short timer; home
 * leaves at once. Both ways pass through leavePanel(), whose null mainPanel tells a late timer
 * that the visit is over.
 */
#include "shell/screens/world_choice.h"

#include <string>

#include "shell/shell.h"

namespace qv::shell {

namespace {
const char kCaseKey = 0, kHomeKey = 0;

void frameOf(const rt::ClipRef& c, int f) {
    if (c) c->gotoAndStop(f);
}
} // namespace

WorldChoice::WorldChoice(Shell& shell) : Screen(shell) {}
WorldChoice::~WorldChoice() = default;

// Made on first use, so the constructor asks nothing of a Shell that is itself still being
// constructed.
rt::Owner& WorldChoice::owner() {
    if (!owner_) owner_ = std::make_unique<rt::Owner>(shell_.loop(), "worldChoice");
    return *owner_;
}

rt::ClipRef WorldChoice::panelChild(const char* name) const {
    if (!mainPanel) return nullptr;
    rt::ClipRef c = mainPanel->child(name);
    if (!c) shell_.trace(std::string("missing child: MainMc.mainPanel.") + name);
    return c;
}

void WorldChoice::enter() {
    shell_.document()->stop();
    shell_.st.shellFrame = 13;
    shell_.hidePromoClips();

    if (mainPanel) mainPanel->removeFromParent();
    mainPanel = shell_.getClass("mainpanel_mc");
    if (mainPanel) {
        mainPanel->setName("mainPanel");
        if (auto holder = shell_.docChild("MainMc")) holder->addChild(mainPanel);
        bindHighlight();
    }
    if (!shell_.f.Tutorial_Var)
        if (auto tut = shell_.docChild("Tutorial")) tut->gotoAndStop(3);
    playAction1();
    if (auto home = shell_.docChild("homebtn")) {
        // The home button belongs to the document, not to the new panel, so the input that a world
        // press turned off has to be turned on again here.
        home->setInputEnabled(true);
        home->addEventListener(rt::ev::MouseDown, &kHomeKey, [this](rt::PointerEvent&) { homefun2(); });
    }
}

// The highlight clip alternates the two buttons' looks as it plays.
void WorldChoice::bindHighlight() {
    rt::ClipRef glow = panelChild("highlight");
    if (!glow) return;
    rt::ClipRef case1 = panelChild("case1"), case2 = panelChild("case2");
    // The scripts live in the highlight clip; weak references keep them from holding the buttons
    // after the panel is gone.
    std::weak_ptr<rt::Clip> w1 = case1, w2 = case2;
    auto look = [w1, w2](int f1, int f2) {
        frameOf(w1.lock(), f1);
        frameOf(w2.lock(), f2);
    };
    glow->addFrameScript(0, [look] { look(2, 1); });
    // From frame 1 case1 shows look 2 and case2 look 1; frame 19 swaps them, and frame 39 sets the
    // same swapped looks again. A highlight of 30 frames gets only the script on frame 19.
    for (int f : {19, 39})
        if (glow->totalFrames() >= f) glow->addFrameScript(f - 1, [look] { look(1, 2); });
}

void WorldChoice::playAction1() {
    for (const char* name : {"case1", "case2"}) {
        rt::ClipRef b = panelChild(name);
        if (!b) continue;
        if (auto l1 = b->child("l1")) l1->play();
        rt::Clip* raw = b.get();
        b->addEventListener(rt::ev::MouseDown, &kCaseKey,
                            [this, raw](rt::PointerEvent&) { onclcikcase1(*raw); });
    }
}

void WorldChoice::onclcikcase1(const rt::Clip& button) {
    state::ShellFields& f = shell_.f;
    shell_.sound.btnSoundFun();
    // Any name but "case2" counts as world 1.
    int chosen = button.name() == "case2" ? 2 : 1;
    f.caseLevel = chosen;
    frameOf(panelChild(chosen == 1 ? "case1" : "case2"), 2);
    frameOf(panelChild(chosen == 1 ? "case2" : "case1"), 1);
    // The chosen look stays until the panel goes.
    if (auto glow = panelChild("highlight")) glow->stop();
    shell_.st.persist("caseLevel");
    shell_.st.MainStorage();
    if (auto man = panelChild("man")) man->stop();

    // One press decides: a second press, on either world or on home, finds the input off, and the
    // step to the map happens only if this visit of the world choice is still the one on screen.
    if (mainPanel) mainPanel->setInputEnabled(false);
    if (auto home = shell_.docChild("homebtn")) home->setInputEnabled(false);
    std::weak_ptr<rt::Clip> pressed = mainPanel;
    shell_.loop().setTimeout(owner(), 100, [this, pressed] {
        // The locked reference keeps the panel alive to the end of this callback, although
        // leavePanel() clears mainPanel.
        rt::ClipRef panel = pressed.lock();
        if (!panel || panel != mainPanel) return;
        if (shell_.document()->currentLabel() != "Category") return;
        for (const char* name : {"case1", "case2"})
            if (auto b = panel->child(name))
                if (auto l1 = b->child("l1")) l1->stop();
        leavePanel();
        shell_.document()->gotoAndStop("gameselection");
    });
}

void WorldChoice::homefun2() {
    // Has to come before leavePanel(), because panelChild() finds nothing once mainPanel is null.
    if (auto man = panelChild("man")) man->stop();
    leavePanel();
    shell_.document()->gotoAndStop("Title");
}

void WorldChoice::leavePanel() {
    if (!mainPanel) return;
    mainPanel->removeFromParent();
    mainPanel = nullptr;
}

} // namespace qv::shell

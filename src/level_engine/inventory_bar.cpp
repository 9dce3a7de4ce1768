// The inventory bar: its rebuild, its slides, picking an object up, watching and cancelling the drag,
// and the release with the drop rules.

#include <algorithm>
#include <cctype>

#include "level_engine/clip_util.h"
#include "level_engine/level_controller.h"

namespace qv::level_engine {

namespace {
// The y of mcContent when shown and when hidden. startgame and ResetFun park the bar at the same
// 200 by a literal, so a change here must be made there too.
constexpr double kBarShown = 0, kBarHidden = 200, kSlideSeconds = 0.5;
} // namespace

// Puts the whole row back and takes each object's home from where it stands now, so no slide or
// drag of an object may be under way. Index 0 is filler: slot k's home sits at index k.
void LevelController::hideinventory() {
    posXarray.assign(1, 0);
    posYarray.assign(1, 0);
    inventaryitemcount = record_->slotCount;
    for (int k = 1; k <= record_->slotCount; ++k) {
        rt::ClipRef obj = slotObject(k);
        if (obj) {
            obj->setVisible(true);
            // The frame number is what tells objects apart later: downFun copies it to CFrameL and
            // upFun compares that with the drop rules.
            obj->gotoAndStop(k);
            obj->mouseChildren = false; // an object takes a press as one piece
            rt::Clip* o = obj.get();
            obj->addEventListener(rt::ev::MouseDown, this, [this, o](rt::PointerEvent&) { downFun(*o); });
        }
        if (rt::ClipRef bg = slotBackground(k)) {
            bg->setVisible(true);
            bg->gotoAndStop(1);
        }
        // A missing object still takes an entry, or the homes of the slots after it would shift
        // down by one.
        posXarray.push_back(obj ? obj->x() : 0);
        posYarray.push_back(obj ? obj->y() : 0);
    }
    if (gameMc_) {
        gameMc_->addEventListener(rt::ev::MouseLeave, this, [this](rt::PointerEvent&) { upFun1(); });
        gameMc_->addEventListener(rt::ev::MouseUp, this, [this](rt::PointerEvent&) { upFun(); });
    }
    if (variant_) variant_->rebuilt(*this);
}

void LevelController::rebuildBar() {
    // The booster sends removed slots down out of the row; the homes are taken once all are back.
    for (int k = 1; k <= record_->slotCount; ++k)
        for (const rt::ClipRef& c : {slotObject(k), slotBackground(k)})
            if (c) {
                platform_.loop.killTweensOf(c.get());
                c->setY(0);
            }
    hideinventory();
}

// Slides the bar to y and then calls done, where the input or the booster changes. Without a bar
// nothing slides and done is not called.
void LevelController::slideBar(double y, void (LevelController::*done)()) {
    rt::ClipRef bar = scene("mcContent");
    if (!bar) return;
    rt::Clip* raw = bar.get();
    rt::TweenProp p{raw, "y", [raw] { return raw->y(); }, [raw](double v) { raw->setY(v); }, bar};
    platform_.loop.tween(owner_, p, y, kSlideSeconds, [this, done] { (this->*done)(); });
}

void LevelController::slideIn() {
    slideBar(kBarShown, &LevelController::InvTween);
}

void LevelController::slideOut() {
    slideBar(kBarHidden, &LevelController::InvTween3);
}

void LevelController::InvTween() {
    enabletrue();
    boosterOn();
    if (record_->variants.tutorial) tutorialCheck();
}

// Ends the slides begun by ReduceInv, which locked the input. It runs once per sliding clip, and
// the repeats change nothing.
void LevelController::InvTween2() {
    enabletrue();
}

void LevelController::InvTween3() {
    boosterOff();
}

void LevelController::boosterOn() {
    if (rt::ClipRef b = hud("Boost_btn")) {
        b->setAlpha(1);
        b->addEventListener(rt::ev::Click, this, [this](rt::PointerEvent&) { HideInvBox(); });
    }
}

void LevelController::boosterOff() {
    if (rt::ClipRef b = hud("Boost_btn")) {
        b->removeEventListener(rt::ev::Click, this);
        b->setAlpha(0.5);
    }
}

void LevelController::clearSlotFilters() {
    for (int k = 1; k <= inventaryitemcount; ++k)
        if (rt::ClipRef bg = slotBackground(k)) bg->setFilters({});
}

int LevelController::slotOf(const rt::Clip& object) const {
    // The digits after the first letter of its name: i3 is slot 3.
    const std::string& n = object.name();
    // For i12, k goes 0, 1, 12. A name without digits there gives 0, which returnHome ignores.
    int k = 0;
    for (size_t i = 1; i < n.size() && std::isdigit(static_cast<unsigned char>(n[i])); ++i)
        k = k * 10 + (n[i] - '0');
    return k;
}

void LevelController::returnHome(rt::Clip& object) {
    size_t k = static_cast<size_t>(slotOf(object));
    if (k >= 1 && k < posXarray.size()) object.setPos(posXarray[k], posYarray[k]);
}

// Picks up an object, one at a time, and not once five hearts are broken. The tip, glow, drag
// watch and bar lock set here are undone by upFun1 or upFun.
void LevelController::downFun(rt::Clip& object) {
    level_api::ShellAccess* s = shell();
    if (clicked || !s || s->LifeFill_Count() >= 5) return;
    if (rt::ClipRef tip = hud("textbox")) {
        tip->setVisible(true);
        setText(tip->child("txtObject"), record_->objectName(object.currentFrame(), s->Langstr()));
    }
    // The tip goes after 400 ms whatever the drag is doing.
    platform_.loop.setTimeout(owner_, 400, [this] {
        if (rt::ClipRef tip = mcGamePlayUI ? mcGamePlayUI->child("textbox") : nullptr) {
            setText(tip->child("txtObject"), "");
            tip->setVisible(false);
        }
    });
    myBlur = rt::Filter{};
    myBlur.color = 0xffffff;
    myBlur.alpha = 1;
    myBlur.blurX = myBlur.blurY = 2;
    if (record_->variants.dragSlotGlow)
        if (rt::ClipRef bg = slotBackground(slotOf(object))) bg->setFilters({myBlur});
    globalMc = object.shared_from_this();
    CFrameL = object.currentFrame();
    if (record_->glowSpots) lightSpots(CFrameL);
    clicked = true;
    // The object in the hand passes over the rest of the bar, never under its neighbours.
    if (rt::Clip* bar = object.parent()) bar->setChildIndex(globalMc, bar->numChildren() - 1);
    object.startDrag(false);
    platform_.loop.addTickListener(owner_, this, [this] { MoveFun(); });
    if (rt::ClipRef bar = scene("mcContent")) bar->setInputEnabled(false);
}

void LevelController::MoveFun() {
    if (!clicked || !globalMc) return;
    bool out = false;
    // Leaving DragMc or touching one of H1 to H4 cancels the drag. A scene that lacks one of these
    // clips skips that test.
    if (rt::ClipRef area = gameMc_->child("DragMc")) out = !globalMc->hitTestObject(*area);
    for (const char* h : {"H1", "H2", "H3", "H4"})
        if (rt::ClipRef zone = gameMc_->child(h))
            if (globalMc->hitTestObject(*zone)) out = true;
    if (!out) return;
    upFun1();
    clearSlotFilters();
    if (record_->glowSpots) darkSpots();
    platform_.loop.removeTickListener(this);
}

// Ends a drag without an outcome: no drop rule is tried and the object goes home. With no drag
// under way it does nothing, so callers need not test first.
void LevelController::upFun1() {
    if (!clicked) return;
    rt::ClipRef obj = globalMc;
    if (obj) obj->stopDrag();
    clicked = false;
    if (rt::ClipRef tip = mcGamePlayUI ? mcGamePlayUI->child("textbox") : nullptr) {
        setText(tip->child("txtObject"), "");
        tip->setVisible(false);
    }
    platform_.loop.removeTickListener(this);
    if (rt::ClipRef bar = scene("mcContent")) bar->setInputEnabled(true);
    if (obj) returnHome(*obj);
    clearSlotFilters();
    if (record_->glowSpots) darkSpots();
}

void LevelController::upFun() {
    if (!clicked) return;
    rt::ClipRef obj = globalMc;
    if (rt::ClipRef tip = mcGamePlayUI ? mcGamePlayUI->child("textbox") : nullptr) {
        setText(tip->child("txtObject"), "");
        tip->setVisible(false);
    }
    clicked = false;
    platform_.loop.removeTickListener(this);
    if (!obj) return;
    if (record_->glowSpots || record_->variants.dragSlotGlow) clearSlotFilters();
    if (record_->glowSpots) darkSpots();
    if (record_->variants.showOtherSlotsAfterDrop)
        for (int k = 1; k <= inventaryitemcount; ++k)
            if (rt::ClipRef other = slotObject(k); other && other != obj) other->setVisible(true);

    rt::ClipRef a = gameMc_->child("AnimUI");
    // A drop counts only in main1 while AnimUI stands at a1; at other times the object just goes
    // home.
    if (gameMc_->currentLabel() == "main1" && a && a->currentLabel() == "a1") {
        bool matched = false;
        // The first rule that fits wins. With CFrameL 3, a rule with frame 3 whose target the
        // object touches and whose outcome is a2 sends AnimUI to a2 and plays its child a2 from
        // frame 2.
        for (const DropRule& rule : record_->dropRules) {
            if (rule.frame != CFrameL) continue;
            rt::ClipRef target = gameMc_->child(rule.target);
            if (!target || !obj->hitTestObject(*target)) continue;
            matched = true;
            obj->setVisible(false);
            a->gotoAndStop(rule.outcome); // its entry handler runs here, before the drop goes on
            // Locked after the entry handler, so the lock holds even if that handler unlocked the
            // input.
            enablefalse();
            slideOut();
            playFrom(a->child(rule.outcome), 2);
            break;
        }
        // Each fallback runs only if the one before declined: the rules, then the variant's drop,
        // then the glow spots.
        if (!matched && !(variant_ && variant_->drop(*this, *obj)) && record_->glowSpots) testSpots(*obj);
    }
    // Only now, since the hit tests above need the object where it was let go. A hidden object
    // goes home too, so that a later rebuild reads the right home from it.
    returnHome(*obj);
    obj->stopDrag();
    if (rt::ClipRef bar = gameMc_->child("mcContent")) bar->setInputEnabled(true);
}

} // namespace qv::level_engine

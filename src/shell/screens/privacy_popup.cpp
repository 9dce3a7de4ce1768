/*
 * Opens, pages and closes a two-page text popup by sliding one strip sideways. Opening stops any
 * slide, puts the strip on its first page, sets the language frames and attaches the click
 * handlers. An arrow click hides that arrow and starts a slide, and the slide's completion shows
 * the opposite arrow. Clips are looked up by name at each use, and missing ones are skipped.
 */
#include "shell/screens/privacy_popup.h"

#include "shell/popups/contact_page.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {
// Told apart by address, not by value, so each button's listener can be removed on its own.
const char kNextKey = 0, kPrevKey = 0, kCloseKey = 0, kContactKey = 0;
// stopMove() finds a slide by strip and property name, so moveStrip() must register it under this
// same name.
const char* const kStripX = "x";
} // namespace

rt::ClipRef PrivacyPopup::popup() {
    return shell_.docChild("privacy");
}

rt::ClipRef PrivacyPopup::part(const char* name) {
    rt::ClipRef p = popup();
    return p ? p->child(name) : nullptr;
}

void PrivacyPopup::privacyfun() {
    shell_.sound.btnSoundFun();
    ShowPrivacyPop();
}

void PrivacyPopup::ShowPrivacyPop() {
    rt::ClipRef strip = part("mc");
    // A page move still running from before the popup was closed must not carry on into this opening.
    stopMove(strip);
    if (auto cls = part("cls")) cls->setVisible(true);
    if (strip) {
        strip->gotoAndStop(shell_.f.Language);
        strip->setX(kFirstPageX);
    }
    if (auto t = part("txt1")) t->gotoAndStop(shell_.f.Language);
    if (auto nxt = part("nxt")) nxt->setVisible(true);
    AddPrivacyPopListeners();
}

// The strip is placed and the back arrow hidden in the same call that shows the popup, so it opens
// on page one with only the forward arrow.
void PrivacyPopup::AddPrivacyPopListeners() {
    LangChange();
    if (auto strip = part("mc")) strip->setX(kFirstPageX);
    if (auto p = popup()) p->setVisible(true);
    if (auto prev = part("prev")) prev->setVisible(false);
    auto on = [](const rt::ClipRef& c, const void* key, std::function<void()> fn) {
        if (c) c->addEventListener(rt::ev::Click, key, [fn = std::move(fn)](rt::PointerEvent&) { fn(); });
    };
    on(part("nxt"), &kNextKey, [this] { NextPage(); });
    on(part("prev"), &kPrevKey, [this] { PrevPage(); });
    on(part("cls"), &kCloseKey, [this] { ClsPopup(); });
    if (auto strip = part("mc")) on(strip->child("ct"), &kContactKey, [this] { PrivacyCtFun(); });
}

void PrivacyPopup::LangChange() {
    for (const char* n : {"txt1", "mc", "nxt", "prev"})
        if (auto c = part(n)) c->gotoAndStop(shell_.f.Language);
    // The contact button inside the text says its word in the same language.
    if (auto strip = part("mc"))
        if (auto ct = strip->child("ct")) ct->gotoAndStop(shell_.f.Language);
}

void PrivacyPopup::stopMove(const rt::ClipRef& strip) {
    if (strip) shell_.loop().killTweensOf(strip.get(), kStripX);
}

// Slides the strip to an absolute position, then calls the given member function. With no strip
// nothing starts, and done is not called.
void PrivacyPopup::moveStrip(double toX, void (PrivacyPopup::*done)()) {
    rt::ClipRef strip = part("mc");
    if (!strip) return;
    std::weak_ptr<rt::Clip> weak = strip;
    rt::TweenProp prop;
    prop.target = strip.get();
    prop.prop = kStripX;
    // The callbacks hold the strip weakly: once it is gone, reads give 0 and writes do nothing.
    prop.get = [weak] {
        auto s = weak.lock();
        return s ? s->x() : 0.0;
    };
    prop.set = [weak](double v) {
        if (auto s = weak.lock()) s->setX(v);
    };
    prop.alive = strip;
    // To the page's own place, not by a page width from wherever the strip happens to be.
    shell_.loop().tween(shell_.shellOwner(), std::move(prop), toX, kMoveSeconds,
                        [this, done] { (this->*done)(); });
}

void PrivacyPopup::NextPage() {
    shell_.sound.btnSoundFun();
    // Both arrows are hidden while the strip moves, so a second click cannot start a competing
    // slide.
    if (auto nxt = part("nxt")) nxt->setVisible(false);
    // From 219.55 to -580.45, which is 800 units to the left, in half a second.
    moveStrip(kSecondPageX, &PrivacyPopup::NxtComplete);
}

void PrivacyPopup::PrevPage() {
    shell_.sound.btnSoundFun();
    if (auto prev = part("prev")) prev->setVisible(false);
    moveStrip(kFirstPageX, &PrivacyPopup::PrevComplete);
}

void PrivacyPopup::NxtComplete() {
    if (auto prev = part("prev")) prev->setVisible(true);
}

void PrivacyPopup::PrevComplete() {
    if (auto nxt = part("nxt")) nxt->setVisible(true);
}

void PrivacyPopup::ClsPopup() {
    shell_.sound.btnSoundFun();
    // Stopped before hiding, so the strip does not go on sliding in a closed popup.
    stopMove(part("mc"));
    if (auto p = popup()) p->setVisible(false);
    removeListeners();
}

void PrivacyPopup::removeListeners() {
    if (auto c = part("cls")) c->removeEventListener(rt::ev::Click, &kCloseKey);
    if (auto c = part("nxt")) c->removeEventListener(rt::ev::Click, &kNextKey);
    if (auto c = part("prev")) c->removeEventListener(rt::ev::Click, &kPrevKey);
}

void PrivacyPopup::PrivacyCtFun() {
    shell_.sound.btnSoundFun();
    openContactMail(shell_, MailCopies::SettingsPage, "", "");
}

} // namespace qv::shell

/*
 * Plays the story page by page, letting the player go on only when a page's animation has ended.
 * enter() ties Promofun(k) to the frame labelled "a" plus k; Promofun() hides Next and starts the
 * page, pageEnd() shows Next again, and nextStory() moves to the following frame, which starts the
 * cycle anew. Next on the last frame and skip both end in finish().
 */
#include "shell/screens/story.h"

#include <string>

#include "shell/shell.h"

namespace qv::shell {

namespace {
const char kNextKey = 0, kSkipKey = 0;

void show(const rt::ClipRef& c, bool on) {
    if (c) c->setVisible(on);
}
} // namespace

rt::ClipRef Story::storyChild(const char* name) const {
    if (!Promo_mc) return nullptr;
    rt::ClipRef c = Promo_mc->child(name);
    if (!c) shell_.trace(std::string("missing child: promoMc.Promo_mc.") + name);
    return c;
}

void Story::enter() {
    shell_.document()->stop();
    shell_.st.shellFrame = 12;
    shell_.hidePromoClips();

    // A clip is still here if the last visit did not end through finish().
    if (Promo_mc) Promo_mc->removeFromParent();
    Promo_mc = shell_.getClass("Story_mc");
    if (!Promo_mc) return;
    Promo_mc->setName("Promo_mc");
    // The pause popup's continue button picks the story music by the page shown.
    shell_.document()->setRef("Promo_mc", Promo_mc);
    if (auto holder = shell_.docChild("promoMc")) holder->addChild(Promo_mc);
    Promo_mc->gotoAndStop(1);

    if (auto next = storyChild("Next_Btn"))
        next->addEventListener(rt::ev::Click, &kNextKey, [this](rt::PointerEvent&) { nextStory(); });
    if (auto skip = storyChild("skip"))
        skip->addEventListener(rt::ev::Click, &kSkipKey, [this](rt::PointerEvent&) { skipStory(); });

    // Page 1's handler is bound to the frame shown, so it runs at the next frame tick.
    for (const auto& [label, frame] : Promo_mc->labels()) {
        // Labels are compared whole, so "a1" does not match "a10". Frame scripts count from 0: a
        // label on frame 5 gets its script at index 4.
        for (int k = 1; k <= kPages; ++k)
            if (label == "a" + std::to_string(k))
                Promo_mc->addFrameScript(frame - 1, [this, k] { Promofun(k); });
    }
}

void Story::Promofun(int k) {
    if (!Promo_mc) return;
    Promo_mc->stop();
    std::string name = "a" + std::to_string(k);
    rt::ClipRef page = storyChild(name.c_str());
    show(storyChild("Next_Btn"), false);
    if (k == 1 || k == 10) show(storyChild("skip"), false);
    if (k == 1) shell_.sound.Scene1_sound();
    if (!page) return;

    int last = page->totalFrames();
    // The script is stored in the page itself, so holding a ClipRef in it would make the page keep
    // itself alive.
    rt::Clip* raw = page.get();
    page->addFrameScript(last - 1, [this, raw, k] {
        raw->stop();
        pageEnd(k);
    });
    if (k == 7) {
        // The cues of page 7: the failure effect, then the darker music.
        if (last >= 50) page->addFrameScript(49, [this] { shell_.sound.Playsound1("failure"); });
        if (last >= 70) page->addFrameScript(69, [this] { shell_.sound.Scene2_sound(); });
    }
    page->gotoAndPlay(2);
}

// Skip is hidden on page 1 and appears when page 3 ends. Pages 5 to 9 leave it as it is, and
// Promofun(10) hides it for the last page.
void Story::pageEnd(int k) {
    shell_.enabletrue();
    show(storyChild("Next_Btn"), true);
    if (k == 1 || k == 2) show(storyChild("skip"), false);
    if (k == 3 || k == 4) show(storyChild("skip"), true);
}

void Story::nextStory() {
    shell_.sound.btnSoundFun();
    if (!Promo_mc) return;
    if (Promo_mc->currentFrame() < Promo_mc->totalFrames())
        Promo_mc->nextFrame();
    else
        finish();
}

void Story::skipStory() {
    shell_.sound.btnSoundFun();
    finish();
}

// Skipping counts as reading: StoryRead is saved on both ways out.
void Story::finish() {
    shell_.sound.mainplaysound();
    shell_.f.StoryRead = true;
    shell_.st.persist("StoryRead");
    shell_.st.MainStorage();
    if (Promo_mc) {
        Promo_mc->removeFromParent();
        Promo_mc = nullptr;
    }
    shell_.document()->gotoAndStop("Title");
}

} // namespace qv::shell

/*
 * The page is built from a fresh clip on each visit, and one toggle is kept marked as the current
 * language. A tap turns the toggle's name into an index, and the index into a language key; both
 * are stored in the shell's fields and saved before the shell passes the change on. LanguageArray
 * must be filled before a toggle can be tapped, which is why enter() does that before it wires
 * them. Closing the page depends on a saved flag that tells the first visit from later ones.
 */
#include "shell/screens/language_page.h"

#include "runtime/value/value.h"
#include "shell/shell.h"
#include "state/languages.h"

namespace qv::shell {

namespace {
// Only the addresses of these two serve as listener keys, so they must stay separate objects;
// their values do not matter.
const char kTapKey = 0, kCloseKey = 0;
// LanguageArray needs one entry more than this, because toggles count from 1.
constexpr int kToggles = 25;
} // namespace

rt::ClipRef LanguagePage::toggle(int index) const {
    return languagePanel ? languagePanel->child("l" + std::to_string(index)) : nullptr;
}

void LanguagePage::enter() {
    rt::ClipRef doc = shell_.document();
    doc->stop();
    shell_.st.shellFrame = doc->currentFrame();
    shell_.hidePromoClips();
    languagePanel = shell_.getClass("languagepanel_mc1");
    if (!languagePanel) return;
    languagePanel->setName("languagepanel_mc1");
    if (rt::ClipRef holder = shell_.docChild("Langmc1")) holder->addChild(languagePanel);
    // The loop is bounded by LanguageArray, so kLanguageKeys must have at least its 26 entries, in
    // toggle order.
    for (size_t i = 0; i < LanguageArray.size(); ++i)
        LanguageArray[i] = std::string(state::kLanguageKeys[i]);
    LanguageSelect();
}

void LanguagePage::LanguageSelect() {
    for (int k = 1; k <= kToggles; ++k) {
        rt::ClipRef t = toggle(k);
        if (!t) continue;
        t->gotoAndStop(1);
        t->addEventListener(rt::ev::Click, &kTapKey, [this](rt::PointerEvent& e) {
            if (e.currentTarget) selectLanguageFun(*e.currentTarget);
        });
    }
    // Langstr holds the toggle's number as text: "7" marks l7. While no choice is stored, l1 is
    // marked.
    const std::string& current = shell_.f.Langstr;
    if (rt::ClipRef marked = languagePanel->child(current.empty() ? "l1" : "l" + current))
        marked->gotoAndStop(2);
    if (rt::ClipRef close = languagePanel->child("close_btn"))
        close->addEventListener(rt::ev::MouseDown, &kCloseKey, [this](rt::PointerEvent&) { closeFun22(); });
}

void LanguagePage::selectLanguageFun(rt::Clip& tapped) {
    state::ShellFields& f = shell_.f;
    if (tapped.name().size() < 2) return;
    std::string index = tapped.name().substr(1);
    double k = rt::textToNumber(index);
    // "l7" gives 7. Written as a negated range so that a name that is not a number, which reads as
    // NaN, is refused too.
    if (!(k >= 1 && k <= kToggles)) return; // only the page's own toggles are named l1..l25
    f.Langstr = index;
    f.Language = LanguageArray[static_cast<size_t>(k)];
    shell_.st.persist("Language");
    shell_.st.persist("Langstr");
    shell_.st.MainStorage();
    // Clears the old mark first; after the next line it would wipe out the new one as well.
    resetFrames();
    tapped.gotoAndStop(2);
    for (const char* n : {"lang_btn", "trans"})
        if (rt::ClipRef c = languagePanel ? languagePanel->child(n) : nullptr) c->gotoAndStop(f.Language);
    shell_.LangChangeFor_DefaultPanel();
}

void LanguagePage::resetFrames() {
    for (int k = 1; k <= kToggles; ++k)
        if (rt::ClipRef t = toggle(k)) t->gotoAndStop(1);
}

void LanguagePage::closeFun22() {
    state::ShellFields& f = shell_.f;
    shell_.sound.btnSoundFun();
    if (!f.LangPanelSaw) {
        // The flag is saved before the jump, so the first-time route is not taken again.
        f.LangPanelSaw = true;
        shell_.st.persist("LangPanelSaw");
        shell_.st.MainStorage();
        shell_.document()->gotoAndStop("Promo");
        return;
    }
    shell_.document()->gotoAndStop("settingpanel");
}

// What a language choice does beyond the page itself.
void Shell::LangChangeFor_DefaultPanel() {
    // Relies on Language being set already, since the popups and the log read it from the fields.
    feedback.ContactDetails();
    st.persist("Language");
    st.persist("Langstr");
    st.MainStorage();
    popups.refreshForLanguage();
    logLanguageEvent(f.Language);
}

} // namespace qv::shell

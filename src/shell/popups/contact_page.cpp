/*
 * Contact taps become calls to the shell's link opener, with addresses read from the settings at
 * the moment of the tap. The page's handlers add no logic of their own: they pass a fixed choice
 * to the two free functions, which other screens can call as well. The page is a clip on the shell
 * document that open() and closeFun() show and hide, looked up by name again at each use.
 * install() has to run before its buttons react.
 */
#include "shell/popups/contact_page.h"

#include "runtime/net/url_text.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {
// Empty entries are skipped without leaving a stray comma: {"x", "", "y"} gives "x,y", and a list
// of empty entries gives an empty string.
std::string joined(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& a : list) {
        if (a.empty()) continue;
        if (!out.empty()) out += ",";
        out += a;
    }
    return out;
}
} // namespace

bool openContactMail(Shell& shell, MailCopies copies, const std::string& subject, const std::string& body) {
    const state::Settings& s = shell.settings();
    const auto& cc = copies == MailCopies::SettingsPage ? s.feedbackMailCc : s.contactPageMailCc;
    return shell.links().open(rt::mailtoUrl(s.feedbackMailTo, joined(cc), subject, body));
}

bool openSocialPage(Shell& shell, SocialPage page) {
    const state::Settings& s = shell.settings();
    switch (page) {
    case SocialPage::Facebook:
        return shell.links().open(s.facebook);
    case SocialPage::Instagram:
        return shell.links().open(s.instagram);
    case SocialPage::Twitter:
        return shell.links().open(s.twitter);
    case SocialPage::WhatsApp:
        return shell.links().open(s.whatsapp);
    }
    // Reached only by a value outside the enumerators, since each named page returns from its
    // case.
    return false;
}

void ContactPage::install() {
    using T = ShellPopups::Trigger;
    ShellPopups& p = shell_.popups;
    p.onButton("contactPage", "btnClose", T::Tap, [this] { closeFun(); });
    p.onButton("contactPage", "via.maildwk", T::Tap, [this] { EmailDwk1(); });
    p.onButton("contactPage", "via.fbdwk", T::Tap, [this] { FbDwk1(); });
    p.onButton("contactPage", "via.instadwk", T::Tap, [this] { InstaDwk1(); });
    p.onButton("contactPage", "via.tweetdwk", T::Tap, [this] { TweetDwk1(); });
    p.onButton("contactPage", "via.watsappdwk", T::Tap, [this] { WatsappDwk1(); });
    if (rt::ClipRef page = shell_.docChild("contactPage")) {
        // The first frame can run again after a language change, so the layout is applied again on
        // its event. The direct call below covers the page as it stands now, whose first frame may
        // have run before this listener existed.
        page->addEventListener(scriptedFrameEvent(1), this, [this](rt::PointerEvent& e) {
            if (e.currentTarget) firstFrame(*e.currentTarget);
        });
        firstFrame(*page);
    }
}

void ContactPage::firstFrame(rt::Clip& page) {
    if (rt::ClipRef via = page.child("via")) {
        via->setX(100);
        if (rt::ClipRef mail = via->child("maildwk")) mail->setVisible(true);
    }
}

void ContactPage::open() {
    rt::ClipRef page = shell_.docChild("contactPage");
    if (!page) return;
    // The language is read on each opening, so a change since the last visit is picked up before
    // the page shows.
    if (rt::ClipRef txt = page->child("txt")) txt->gotoAndStop(shell_.f.Language);
    page->setVisible(true);
}

void ContactPage::closeFun() {
    shell_.sound.btnSoundFun();
    if (rt::ClipRef page = shell_.docChild("contactPage")) page->setVisible(false);
}

void ContactPage::EmailDwk1() {
    openContactMail(shell_, MailCopies::ContactPage, shell_.f.subj, shell_.f.MySpecs);
}
void ContactPage::FbDwk1() {
    openSocialPage(shell_, SocialPage::Facebook);
}
void ContactPage::InstaDwk1() {
    openSocialPage(shell_, SocialPage::Instagram);
}
void ContactPage::TweetDwk1() {
    openSocialPage(shell_, SocialPage::Twitter);
}
void ContactPage::WatsappDwk1() {
    openSocialPage(shell_, SocialPage::WhatsApp);
}

} // namespace qv::shell

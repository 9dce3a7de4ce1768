#include "shell/popups/update_alert.h"

#include "runtime/value/value.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {
const char kStoreKey = 0;
} // namespace

bool releasedIsNewer(const std::string& running, const std::string& released) {
    return rt::textToNumber(running) < rt::textToNumber(released); // NaN on either side: false
}

void UpdateAlert::install() {
    using T = ShellPopups::Trigger;
    shell_.popups.onButton("updatepanel", "closeBtn", T::Tap, [this] { closeBtnFun(); });
    shell_.popups.onButton("rewardPanel", "claim", T::Tap, [this] { ClaimBonus(); });
    // The reward stays until it is claimed; closing only puts it away until the map is entered again.
    shell_.popups.onButton("rewardPanel", "closeBtn", T::Tap, [this] {
        shell_.sound.btnSoundFun();
        if (rt::ClipRef reward = shell_.docChild("rewardPanel")) reward->setVisible(false);
    });
    if (rt::ClipRef alert = shell_.docChild("updatepanel"))
        alert->addEventListener(scriptedFrameEvent(1), this,
                                [this](rt::PointerEvent&) { alertFirstFrame(); });
    alertFirstFrame();
}

void UpdateAlert::alertFirstFrame() {
    version_ = shell_.application().descriptor.versionNumber;
}

void UpdateAlert::processUpdateXML(const std::string& releasedVersion) {
    state::ShellFields& f = shell_.f;
    f.version1 = releasedVersion;
    if (releasedIsNewer(version_, f.version1)) {
        if (rt::ClipRef alert = shell_.docChild("updatepanel")) {
            bool opening = !alert->visible();
            alert->setVisible(true);
            // The feed can answer at any time, also over a running level.
            if (opening) shell_.dialogOverLevel(true);
            for (const char* n : {"txt1", "txt2"})
                if (rt::ClipRef t = alert->child(n)) t->gotoAndStop(f.Language);
            // The buttons' own captions follow the language the alert is shown in.
            localiseCaptions(*alert, f.Language);
            if (rt::ClipRef store = alert->child("goStoreBtn"))
                store->addEventListener(rt::ev::Click, &kStoreKey, [this](rt::PointerEvent&) { Func(); });
        }
        f.IsUpdateClicked = true;
        shell_.st.persist("IsUpdateClicked");
        shell_.st.MainStorage();
    }
    std::string here = shell_.document() ? shell_.document()->currentLabel() : std::string();
    if (here != "gameselection") return;
    if (rt::ClipRef reward = shell_.docChild("rewardPanel")) reward->setVisible(rewardDue());
}

bool UpdateAlert::rewardDue() const {
    return shell_.f.IsUpdateClicked && shell_.f.version1 == shell_.f.CurrentVer;
}

void UpdateAlert::applyRewardRule(bool localiseTexts) {
    rt::ClipRef reward = shell_.docChild("rewardPanel");
    if (!reward) return;
    if (!rewardDue()) {
        reward->setVisible(false);
        return;
    }
    if (localiseTexts)
        for (const char* n : {"rwd_txt", "claim"})
            if (rt::ClipRef t = reward->child(n)) t->gotoAndStop(shell_.f.Language);
    reward->setVisible(true);
}

void UpdateAlert::Func() {
    shell_.sound.btnSoundFun();
    shell_.links().open(shell_.f._urlStr);
}

void UpdateAlert::closeBtnFun() {
    shell_.sound.btnSoundFun();
    rt::ClipRef alert = shell_.docChild("updatepanel");
    if (!alert || !alert->visible()) return;
    alert->setVisible(false);
    shell_.dialogOverLevel(false);
}

void UpdateAlert::ClaimBonus() {
    state::ShellFields& f = shell_.f;
    f.totalCoins += 10;
    if (rt::ClipRef reward = shell_.docChild("rewardPanel")) reward->setVisible(false);
    shell_.st.sharedobj3.set("tcoin", rt::Value(static_cast<int>(f.totalCoins)));
    f.RewardShown = true;
    f.IsUpdateClicked = false;
    shell_.st.persist("RewardShown");
    shell_.st.persist("IsUpdateClicked");
    shell_.st.MainStorage();
    // Every coin text on screen shows the new balance at once, not only after the next screen.
    shell_.updateCoins();
}

// The offers feed's answer reaches the alert here.
void Shell::processUpdateXML(const std::string& releasedVersion) {
    updateAlert.processUpdateXML(releasedVersion);
}

} // namespace qv::shell

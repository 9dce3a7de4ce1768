/*
 * Runs the page between choosing a level and playing it. enter() resets the page and either plays
 * the timed bar, whose frame 70 starts the load, or shows the real bar and loads at once. The
 * loader then reports back through progress, error and completion handlers. A completed package is
 * parked in waiting_ until handOver() moves its document into the shell's main clip and starts the
 * level, at once or, if the pause popup is showing, when handOverIfWaiting() is called. Retry
 * reuses the loader, while leaving for the map drops it together with any parked package.
 */
#include "shell/screens/loading_page.h"

#include <algorithm>
#include <cmath>

#include "level_api/level_access.h"
#include "runtime/net/signature.h"
#include "shell/level_road/remote_level_fetcher.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {
// Only the addresses matter: each names one click listener so that it can be removed later, and
// the shared value 0 plays no part.
const char kHomeKey = 0, kRetryKey = 0;
// 32 MiB (33,554,432 bytes), applied to levels read from the content directory.
constexpr uint64_t kMaxLevelBytes = 32u << 20;

// Plays or stops the figure and its nested clips one by one; any part that is missing is skipped.
void forGod(const rt::ClipRef& god, bool play) {
    if (!god) return;
    auto each = [play](const rt::ClipRef& c) {
        if (!c) return;
        if (play)
            c->play();
        else
            c->stop();
    };
    each(god);
    each(god->child("God1"));
    each(god->child("God2"));
    if (auto head = god->child("head")) {
        each(head);
        each(head->child("eye"));
    }
}
} // namespace

LoadingPage::LoadingPage(Shell& shell) : Screen(shell) {}
LoadingPage::~LoadingPage() = default;

std::string LoadingPage::levelFileName(int level) {
    return "QRV_" + std::to_string(level);
}

// Both limits are compared with the full level number. Level 80 ships when OfflineFileCount2 is at
// least 80, not when it is 5.
bool LoadingPage::ships(int n) const {
    const state::ShellFields& f = shell_.f;
    return n <= 75 ? n <= f.OfflineFileCount : n <= f.OfflineFileCount2;
}

void LoadingPage::enter() {
    Shell& s = shell_;
    s.st.shellFrame = 11;
    s.prepareLevelReward();
    s.hidePromoClips();
    if (auto help = s.docChild("Control_Panel")) help->setVisible(false);
    s.document()->stop();

    rt::ClipRef bg = s.docChild("bgmc");
    loadMc = s.getClass("load_mc");
    if (loadMc) {
        loadMc->setName("loadMc");
        if (bg) bg->addChild(loadMc);
    }
    strUrl = s.f.urlstr;
    // gameload() builds a loader only when there is none, and the fetcher is fixed at that moment,
    // so an old loader would keep fetching by the previous address.
    loader_.reset();
    waiting_.reset();
    if (loadMc) {
        for (const char* n : {"refresBtn", "homebtn", "weak", "txtInfo2"})
            if (auto c = loadMc->child(n)) c->setVisible(false);
        forGod(loadMc->child("God"), true);
        if (auto home = loadMc->child("homebtn"))
            home->addEventListener(rt::ev::Click, &kHomeKey, [this](rt::PointerEvent&) { homefun(); });
    }
    // The timer belongs to the shell, not to this page, so it can fire after the player has moved
    // on; hence the check of the document's label before home is shown.
    s.loop().setTimeout(s.shellOwner(), 1600, [this] {
        if (shell_.document()->currentLabel() != "game page" || !loadMc) return;
        if (auto home = loadMc->child("homebtn")) home->setVisible(true);
    });
    if (auto black = s.docChild("BlackMc")) black->setVisible(false);
    if (auto mc = s.MC()) mc->setY(0);

    s.st.fetchForLoading();
    rt::ClipRef timed = s.docChild("LoaderBar");
    rt::ClipRef real = s.docChild("LoaderBar1");
    if (ships(s.f.ssst)) {
        if (real) real->setVisible(false);
        if (timed) {
            timed->setVisible(true);
            // The script is stored with the clip itself, so holding the clip strongly in it would
            // keep the clip alive through its own script.
            std::weak_ptr<rt::Clip> weak = timed;
            timed->addFrameScript(70, [this, weak] {
                if (auto t = weak.lock()) t->stop();
                // Asked again because the chosen level is read afresh when the bar reaches this
                // frame, well after enter() tested it.
                if (ships(shell_.f.ssst)) gameload();
            });
            timed->gotoAndPlay(2);
        }
    } else {
        if (real) {
            real->gotoAndStop(1);
            real->setVisible(true);
        }
        if (timed) timed->setVisible(false);
        gameload();
    }
    // A new object for each visit; handOver() passes it to the level document.
    obj = rt::Value::newObject();
}

std::string LoadingPage::bareName() const {
    // "QRV_21" for both "QRV_21" and ".../QRV_21.qpk": the name the package must carry.
    std::string name = strUrl.substr(strUrl.rfind('/') + 1);
    const std::string ext = ".qpk";
    if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
        name.resize(name.size() - ext.size());
    return name;
}

int LoadingPage::fileLevel() const {
    // "QRV_21" -> 21; 0 for a name without a number, which no record matches.
    std::string name = bareName();
    // The same wrap makes a name without an underscore count as all digits. "QRV_" leaves nothing
    // after the underscore and gives 0. At most three digits are accepted, so the sum below stays
    // within 999.
    size_t digits = name.rfind('_') + 1;
    if (digits >= name.size() || name.size() - digits > 3) return 0;
    int n = 0;
    for (char c : name.substr(digits)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

rt::Fetcher LoadingPage::fetcherFor(const std::string& url) {
    // A slash is what tells an address from a bare file name: "QRV_21" is read from the content
    // directory, anything with a slash goes to the remote fetcher.
    if (url.find('/') == std::string::npos) return rt::directoryFetcher(shell_.contentDir(), kMaxLevelBytes);
    return remoteLevelFetcher(shell_.web(), shell_.settings(), url);
}

void LoadingPage::wireLoader() {
    loader_->onProgress([this](uint64_t loaded, uint64_t total) { progressListener(loaded, total); });
    loader_->onError([this](const rt::LoadError& e) { ErrorOnLoading(e.message); });
    loader_->onComplete([this](const rt::LoadedPackage& p) { loadComple(p); });
}

// Starts a load of strUrl. The loader and its handlers are made on the first call and reused
// afterwards, but the class domain is new for every load.
void LoadingPage::gameload() {
    shell_.soundOff();
    if (!loader_) {
        loader_ = std::make_unique<rt::ContentLoader>(shell_.loop(), fetcherFor(strUrl), contentRules());
        wireLoader();
    }
    // Each level file gets a domain of its own, behind the shared one.
    levelDomain_ = rt::ClassDomain::make(strUrl, nullptr, shell_.sharedClassDomain());
    loader_->load(bareName(), levelDomain_);
}

void LoadingPage::progressListener(uint64_t loaded, uint64_t total) {
    rt::ClipRef real = shell_.docChild("LoaderBar1");
    if (!real) return;
    // An unknown or zero total keeps the bar where it is, inside its hundred frames.
    if (total == 0) return;
    // 50 of 200 bytes gives frame 25. The clamp turns 0 percent into frame 1, since frames count
    // from 1, and holds a loaded count above the total at 100.
    double pct = std::floor(100.0 * static_cast<double>(loaded) / static_cast<double>(total));
    real->gotoAndStop(std::clamp(static_cast<int>(pct), 1, 100));
}

// Serves both a failed transfer and a completed file that loadComple() turns down. The page stays
// open with the retry button, and the loader is kept for refFun() to use.
void LoadingPage::ErrorOnLoading(const std::string& message) {
    shell_.trace("level load failed: " + message);
    if (!loadMc) return;
    if (auto r = loadMc->child("refresBtn")) {
        r->setVisible(true);
        r->addEventListener(rt::ev::Click, &kRetryKey, [this](rt::PointerEvent&) { refFun(); });
    }
    if (auto w = loadMc->child("weak")) w->setVisible(true);
    if (auto t = loadMc->child("txtInfo2")) {
        t->gotoAndStop(shell_.f.Language);
        t->setVisible(true);
    }
    if (auto l = loadMc->child("loadtxt")) l->setVisible(false);
}

void LoadingPage::refFun() {
    shell_.sound.btnSoundFun();
    if (loader_) {
        // The new attempt gets an empty domain, so nothing defined by the failed one is left in
        // its way.
        levelDomain_ = rt::ClassDomain::make(strUrl, nullptr, shell_.sharedClassDomain());
        loader_->load(bareName(), levelDomain_);
    }
    if (!loadMc) return;
    for (const char* n : {"refresBtn", "weak", "txtInfo2"})
        if (auto c = loadMc->child(n)) c->setVisible(false);
    if (auto l = loadMc->child("loadtxt")) l->setVisible(true);
    if (auto r = loadMc->child("refresBtn")) r->removeEventListener(rt::ev::Click, &kRetryKey);
}

// Cancels before destroying the loader, and drops a parked package too, so that a later
// handOverIfWaiting() finds nothing to start.
void LoadingPage::abandon() {
    if (loader_) loader_->cancel();
    loader_.reset();
    waiting_.reset();
}

void LoadingPage::homefun() {
    Shell& s = shell_;
    s.sound.btnSoundFun();
    abandon();
    // Rewinding also stops the timed bar short of frame 70, whose script would otherwise start a
    // load after the player has left.
    if (auto t = s.docChild("LoaderBar")) t->gotoAndStop(1);
    if (auto r = s.docChild("LoaderBar1")) r->gotoAndStop(1);
    if (loadMc) {
        if (auto home = loadMc->child("homebtn")) home->removeEventListener(rt::ev::Click, &kHomeKey);
        forGod(loadMc->child("God"), false);
        loadMc->removeFromParent();
    }
    s.soundOff();
    s.sound.mainplaysound();
    s.document()->gotoAndStop("gameselection");
}

void LoadingPage::stopGod() {
    if (loadMc) forGod(loadMc->child("God"), false);
}

// Checks the package before accepting it. The level number comes from the file name, so the check
// is made against the file requested.
void LoadingPage::loadComple(const rt::LoadedPackage& p) {
    if (!p.document) {
        ErrorOnLoading("the level file has no document");
        return;
    }
    // A level file the engine could not play is a load error: the notice and retry, never a crash.
    if (shell_.env().checkLevelFile && p.package && p.domain) {
        std::vector<std::string> problems = shell_.env().checkLevelFile(*p.package, *p.domain, fileLevel());
        if (!problems.empty()) {
            ErrorOnLoading(problems.front());
            return;
        }
    }
    // Parked even when it is handed over straight away, because handOver() takes its package from
    // waiting_ alone.
    waiting_ = std::make_unique<rt::LoadedPackage>(p);
    // Never hand a level over behind the pause popup: it waits for the continue button.
    rt::ClipRef popup = shell_.docChild("popupMc");
    if (popup && popup->visible()) return;
    handOver();
}

bool LoadingPage::handOverIfWaiting() {
    if (!waiting_) return false;
    handOver();
    return true;
}

void LoadingPage::handOver() {
    Shell& s = shell_;
    // Moving the package out first empties waiting_, so a second call returns at the next line and
    // a level cannot be started twice.
    std::unique_ptr<rt::LoadedPackage> p = std::move(waiting_);
    if (!p) return;
    s.soundOff();
    stopGod();
    for (const char* bar : {"LoaderBar", "LoaderBar1"})
        if (auto b = s.docChild(bar)) b->setVisible(false);
    s.st.MainStorage();
    loader_.reset(); // the completion handler goes with it; the domain lives on with the level

    rt::ClipRef doc = p->document;
    rt::ClipRef mc = s.MC();
    if (!mc) return;
    mc->removeAllChildren();
    doc->setName("MainRefMc");
    mc->addChild(doc);
    // An empty document measures 0 and is left alone; any other is fitted to a height of 768.
    if (doc->height() > 0) doc->setHeight(768);

    level_api::LevelAccess* level = s.level();
    rt::ClipRef gc = doc->child("gamecontainer");
    // The shared object is filled in before init() below, so the level already finds its sound,
    // language and bridge settings when it initialises.
    if (level && s.commonObj) {
        level->setObjCommon(s.commonObj);
        s.commonObj->pausevar = false;
        s.commonObj->effctsound = s.f.effctsound;
        s.commonObj->bgsoundon = s.f.bgsoundon;
        s.commonObj->Language = s.f.Language;
        s.commonObj->Langstr = s.f.Langstr;
        s.commonObj->rootAccess = &s.levelBridge();
        s.commonObj->isMobilePlatform = true;
    }
    // Set ahead of getAccess() and responseFun(), which both read the level number from walkNO.
    s.f.walkNO = s.f.ssst;
    s.st.levelLoaded = true;
    s.loadedDomain = levelDomain_;
    if (level) level->init();
    if (auto* d = dynamic_cast<level_api::LevelDocumentAccess*>(doc->behaviour()))
        d->getAccess(&s.levelBridge(), obj, s.f.walkNO);
    if (loadMc) loadMc->removeFromParent();
    // The game clip goes to "start" only after init() and getAccess() have run.
    if (level)
        if (rt::ClipRef g = level->gameMc()) g->gotoAndStop("start");
    responseFun();
}

void LoadingPage::responseFun() {
    shell_.logLevelStartEvent(shell_.f.walkNO);
}

} // namespace qv::shell

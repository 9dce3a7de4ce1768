// The six content files loaded at start-up into the shell's class domain: the common-UI file beside
// the strictly sequential chain of five panel files.

#include "runtime/app/application.h"
#include "runtime/content/content_loader.h"
#include "shell/shell.h"

namespace qv::shell {

void Shell::startLoad(const std::string& name, bool panel) {
    auto loader = std::make_unique<rt::ContentLoader>(
        env_.loop, rt::directoryFetcher(env_.contentDir, 64u << 20), contentRules());
    rt::ContentLoader* raw = loader.get();
    raw->onComplete([this, panel](const rt::LoadedPackage& p) {
        if (panel) {
            graphicsLoaded();
        } else {
            // The document of the common-UI file publishes the one common object.
            if (p.document)
                if (auto* d = p.document->behaviourAs<level_api::CommonDocument>()) commonObj = d->commonObj;
            sndgraphicsLoaded();
        }
    });
    raw->onError([this, name](const rt::LoadError& e) {
        // Installed files: a failure is a broken installation. The chain stays on frame 8 and says so,
        // rather than leave the player before the logo with no word.
        std::string reason = e.message;
        if (reason.rfind(name + ": ", 0) == 0) reason.erase(0, name.size() + 2);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
            reason.pop_back();
        for (char& c : reason)
            if (c == '\n') c = ';';
        std::string what =
            "cannot load the content file " + name + ".qpk from " + env_.contentDir + ": " + reason;
        trace(what);
        if (auto notice = docChild("startFail")) {
            notice->setText("The game cannot start: it is not installed completely.\n" + what);
            notice->setVisible(true);
        }
        if (env_.installationBroken) env_.installationBroken(what);
    });
    raw->load(name, sndAD_);
    loaders_.push_back(std::move(loader));
}

void Shell::loadSwf() {
    f.EFFNO += 1;
    if (f.EFFNO < 0 || f.EFFNO >= static_cast<int>(arrSwfUrl.size())) return;
    startLoad(arrSwfUrl[static_cast<size_t>(f.EFFNO)], true);
}

void Shell::graphicsLoaded() {
    if (f.EFFNO < static_cast<int>(arrSwfUrl.size()) - 1) {
        loadSwf();
        return;
    }
    panelsLoaded_ = true;
    reachTitleWhenReady();
}

void Shell::sndgraphicsLoaded() {
    commonLoaded_ = true;
    reachTitleWhenReady();
}

void Shell::reachTitleWhenReady() {
    // The title waits for the common-UI file too, so that no level can be handed over before the
    // common object exists.
    if (!panelsLoaded_ || !commonLoaded_ || titleReached_) return;
    titleReached_ = true;
    // Sent to the background during the chain: pause instead of starting music behind the player.
    bool background = !env_.app.active();
    if (!background) sound.mainplaysound();
    goTo("Title");
    init_fun();
    if (background) deActivate();
}

void Shell::enabletrue() {
    if (doc_) doc_->setInputEnabled(true);
}

} // namespace qv::shell

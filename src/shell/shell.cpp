/*
 * Loads the program's own library, creates the shell document from it and binds a script to each
 * of its fifteen frames, so that moving the document to a frame runs a start-up step or enters a
 * screen. The lookups below serve the screens and services: docChild() finds clips in the
 * document, getClass() makes new ones from the library, and level() reaches the running level.
 * They give null when something is absent, so callers test the result.
 */
#include "shell/shell.h"

#include <filesystem>

#include "level_api/level_access.h"
#include "runtime/content/content_loader.h"
#include "runtime/content/package_limits.h"
#include "runtime/content/package_reader.h"
#include "runtime/events/activity_log.h"
#include "runtime/storage/atomic_file.h"
#include "state/languages.h"

namespace qv::shell {

namespace {
// The program's own library: the shell document and the classes the shell creates directly.
constexpr const char* kOwnLibrary = "Quorvane";
} // namespace

rt::ContentRules contentRules() {
    rt::ContentRules rules;
    // Starts at 1, so the first key of the table is not passed on as a caption language.
    for (size_t i = 1; i < state::kLanguageKeys.size(); ++i)
        rules.captionLanguages.emplace_back(state::kLanguageKeys[i]);
    return rules;
}

// Members are built in the order the class declares them, not in the order of this list. env is
// moved into env_ first, which is why owner_ takes its loop from env_. The screens and services
// receive a Shell that is not complete yet, so their constructors may rely only on members
// declared before them.
Shell::Shell(ShellEnv env, state::ShellState& s)
    : env_(std::move(env)), owner_(env_.loop, "shell"), st(s), f(s.f), levelMap(*this), loadingPage(*this),
      story(*this), worldChoice(*this), settingsPage(*this), languagePage(*this), popups(*this),
      ratingPrompt(*this), updateAlert(*this), sound(*this), promotion(*this), games(*this), adverts(*this),
      network(*this), feedback(*this), analytics(*this), gift(*this), shop(*this), hints(*this),
      hearts(*this) {
    promotion.onNewRelease = [this](const std::string& name) { analytics.logNewReleaseEvent(name); };
    wireEconomyDialogs();
}

// The draw hook, the timers and the loaders go first, while the document and the services they may
// use still exist; the members are destroyed only after this body.
Shell::~Shell() {
    env_.stage.setBeforeDraw(nullptr);
    owner_.cancelAll();
    loaders_.clear();
    if (doc_) doc_->removeFromParent();
}

// Returns false with a text in error, which may be null, when the file cannot be read, the package
// is invalid or it has no document. In these cases doc_ stays null and nothing has been put on the
// stage.
bool Shell::start(std::string* error) {
    std::string path = env_.contentDir + "/" + kOwnLibrary + ".qpk";
    rt::FileContent file = rt::readWholeFile(path, rt::PackageLimits{}.maxBytes);
    if (!file.ok()) {
        std::error_code ec;
        // Only picks the wording: a file that exists but cannot be read reports its own error, an
        // absent one "not found".
        bool there = std::filesystem::exists(path, ec);
        if (error)
            *error = "cannot read the content file " + path + ": " + (there ? file.error : "not found");
        return false;
    }
    sndAD_ = rt::ClassDomain::make("shell", env_.behaviours);
    rt::ReadResult r =
        rt::readPackage(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()),
                        kOwnLibrary, sndAD_.get(), contentRules());
    if (!r.ok()) {
        if (error) {
            *error = "invalid package " + path + ":";
            for (auto& e : r.errors)
                *error += "\n  " + e.text();
        }
        return false;
    }
    sndAD_->install(r.package);
    doc_ = sndAD_->create(r.package->document);
    if (!doc_) {
        if (error) *error = "the shell library has no document";
        return false;
    }
    doc_->setName("shell");
    rt::Stage::setLanguageProvider([this] { return f.Language; });
    // The scripts are bound before the document joins the stage, so frame 1 already has its script
    // there.
    bindFrames();
    // Going to the background during the logo ends the application too, so the handler is there from
    // the first frame on; frame 2 registers the same handler again, which changes nothing.
    env_.app.on(rt::Application::Event::Deactivate, this, [this] { deActivate(); });
    env_.stage.root()->addChild(doc_);
#ifdef NDEBUG
    // The coin reset and the on-stage debug text are tools for developers, never for players.
    for (const char* debugOnly : {"reset_cbtn", "alertmsg"})
        if (auto c = doc_->child(debugOnly)) doc_->removeChild(c);
#endif
    return true;
}

void Shell::bindFrames() {
    doc_->addFrameScript(0, [this] { frame1(); });
    doc_->addFrameScript(1, [this] { frame2(); });
    doc_->addFrameScript(2, [this] { frame3(); });
    doc_->addFrameScript(3, [this] { frame4(); });
    doc_->addFrameScript(4, [this] { frame5(); });
    doc_->addFrameScript(5, [this] { frame6(); });
    doc_->addFrameScript(6, [this] { frame7(); });
    doc_->addFrameScript(7, [this] { frame8(); });
    doc_->addFrameScript(8, [this] {
        clearFirstRunHint();
        frame9();
    });
    // Frames 10 to 15: each screen builds itself anew on every entry.
    Screen* screens[] = {&levelMap, &loadingPage, &story, &worldChoice, &settingsPage, &languagePage};
    // Index 9 is frame 10: levelMap gets frame 10, story (i = 2) index 11, which is frame 12,
    // "Promo". The order of the array must therefore follow kLabels. Each script copies its
    // pointer, so the local array may go.
    for (int i = 0; i < 6; ++i)
        doc_->addFrameScript(9 + i, [this, s = screens[i]] {
            clearFirstRunHint();
            s->enter();
        });
    if (auto hint = doc_->child("Tutorial")) hint->addFrameScript(3, [this] { firstRunHintWaitsForTap(); });
    keepGiftTimerUnderLevelPanels();
}

rt::ClipRef Shell::docChild(std::string_view name) {
    if (!doc_) return nullptr;
    rt::ClipRef c = doc_->child(name);
    if (!c) trace("missing child: " + std::string(name));
    return c;
}

rt::ClipRef Shell::getClass(std::string_view linkage) {
    rt::ClipRef c = sndAD_ ? sndAD_->create(linkage) : nullptr;
    if (!c) trace("no class: " + std::string(linkage));
    return c;
}

std::shared_ptr<const rt::SoundDef> Shell::findSound(std::string_view linkage) {
    return sndAD_ ? sndAD_->findSound(linkage) : nullptr;
}

int Shell::shellFrame() const {
    return doc_ ? doc_->currentFrame() : 0;
}

void Shell::trace(const std::string& line) {
    rt::logActivity("trace", line);
}

// Release builds remove alertmsg in start(), so there the text goes only to the trace.
void Shell::notify(const std::string& text) {
    trace(text);
    if (auto t = doc_ ? doc_->child("alertmsg") : nullptr) t->setText(t->text() + text + "\n");
}

void Shell::goTo(const char* label) {
    doc_->gotoAndStop(label);
}

// The timer keeps the pointer, not a copy of the text, so label must outlive the delay, as a
// string literal does. The destructor cancels a step still waiting.
void Shell::after(double ms, const char* label) {
    env_.loop.setTimeout(owner_, ms, [this, label] { goTo(label); });
}

void Shell::wireClick(const rt::ClipRef& c, const void* key, std::function<void()> fn) {
    if (!c) return;
    c->addEventListener(rt::ev::Click, key, [fn = std::move(fn)](rt::PointerEvent&) { fn(); });
}

void Shell::hidePromoClips() {
    for (const char* n : {"newReleaseButton", "PromoFrame", "NewDummy", "OutMc"})
        if (auto c = docChild(n)) c->setVisible(false);
}

// Asks the document directly instead of through docChild(), so an absent MC leaves no trace line.
rt::ClipRef Shell::MC() {
    return doc_ ? doc_->child("MC") : nullptr;
}

rt::ClipRef Shell::MainRefMc() {
    rt::ClipRef mc = MC();
    return mc && mc->numChildren() > 0 ? mc->childAt(0) : nullptr;
}

// Follows MC, its first child, gamecontainer and that clip's behaviour, and gives null if a link
// is absent or the behaviour is no LevelAccess. The pointer owns nothing, so fetch it again rather
// than keep it across an unload.
level_api::LevelAccess* Shell::level() {
    rt::ClipRef doc = MainRefMc();
    if (!doc) return nullptr;
    rt::ClipRef gc = doc->child("gamecontainer");
    return gc ? dynamic_cast<level_api::LevelAccess*>(gc->behaviour()) : nullptr;
}

// An empty result can also mean a level without a game clip or a frame without a label, so it does
// not prove that no level is loaded.
std::string Shell::levelLabel() {
    level_api::LevelAccess* l = level();
    if (!l) return {};
    rt::ClipRef g = l->gameMc();
    return g ? g->currentLabel() : std::string();
}

} // namespace qv::shell

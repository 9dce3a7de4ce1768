/*
 * Small clips are driven by step lists written in their symbol's params, and popup buttons are
 * kept wired while their clips come and go. ScriptedClip parses the params once, hangs a script on
 * the named frames of the clip it is attached to, and sends an event when a frame's steps are
 * done. ShellPopups listens for the first frame's event and wires the popup's buttons again from
 * its stored list. A language change uses the same path: popups are sent off their first frame,
 * and those that return to it get their texts and buttons anew.
 */
#include "shell/popups/shell_popups.h"

#include <sstream>
#include <vector>

#include "runtime/display/stage.h"
#include "shell/shell.h"

namespace qv::shell {

namespace {

constexpr const char* kScriptedClip = "ScriptedClip";

struct Step {
    enum class Kind { Stop, Play, Hide, Caption, Localise, MouseOff, NotTarget, Back } kind;
    std::vector<std::string> names; // for Localise
};

// Empty pieces are dropped, so doubled or trailing separators do no harm: "a,,b," split on a comma
// gives a and b, and an empty text gives an empty list.
std::vector<std::string> splitOn(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string cur;
    std::istringstream in(text);
    while (std::getline(in, cur, sep))
        if (!cur.empty()) out.push_back(cur);
    return out;
}

// The result decides whether `out` may be used. Names must match exactly, case included.
bool parseStep(const std::string& word, Step& out) {
    static const std::pair<const char*, Step::Kind> simple[] = {
        {"stop", Step::Kind::Stop},         {"play", Step::Kind::Play},
        {"hide", Step::Kind::Hide},         {"caption", Step::Kind::Caption},
        {"mouseOff", Step::Kind::MouseOff}, {"notTarget", Step::Kind::NotTarget},
        {"back", Step::Kind::Back}};
    for (auto& [name, kind] : simple)
        if (word == name) {
            out = Step{kind, {}};
            return true;
        }
    const std::string localise = "localise:";
    if (word.rfind(localise, 0) == 0) {
        out = Step{Step::Kind::Localise, splitOn(word.substr(localise.size()), ',')};
        // "localise:" with no names after it, or with commas alone, counts as an unknown step.
        return !out.names.empty();
    }
    return false;
}

// Unknown words are dropped and the rest keep their order: "stop blink hide" runs stop, then hide.
std::vector<Step> parseSteps(const std::string& text) {
    std::vector<Step> steps;
    for (const std::string& word : splitOn(text, ' ')) {
        Step s;
        if (parseStep(word, s)) steps.push_back(std::move(s));
    }
    return steps;
}

// A clip without a frame for the language is still stopped, and stays on the frame it is on.
void goToLanguage(rt::Clip& c, const std::string& language) {
    c.stop();
    if (c.frameOfLabel(language)) c.gotoAndStop(language);
}

// One behaviour for the whole family: which frame does what comes from the symbol's params.
class ScriptedClip final : public rt::Behaviour {
  public:
    explicit ScriptedClip(const rt::TimelineDef& def) {
        // "f12" means frame 12; a key such as "f" or "f1x" leaves the number at 0 and is ignored
        // below. The length limit allows five digits at most, which keeps std::stoi within the
        // range of int.
        for (auto& [key, value] : def.params) {
            int frame = 0;
            if (key == "last")
                frame = def.frameCount;
            else if (key.size() > 1 && key.size() <= 6 && key[0] == 'f' &&
                     key.find_first_not_of("0123456789", 1) == std::string::npos)
                frame = std::stoi(key.substr(1));
            if (frame >= 1 && frame <= def.frameCount) {
                auto steps = parseSteps(value);
                // "last" and "f3" name the same frame in a three-frame symbol, so steps are
                // appended to the slot instead of replacing it.
                auto& slot = frames_[frame];
                slot.insert(slot.end(), steps.begin(), steps.end());
            }
        }
    }

    void attached(rt::Clip& self) override {
        rt::Clip* c = &self;
        for (auto& [frame, steps] : frames_) {
            int f = frame;
            // Params count frames from 1 and addFrameScript from 0, so "f1" goes in at index 0.
            // The steps are copied into the script, which therefore does not depend on this
            // behaviour object.
            self.addFrameScript(f - 1, [c, f, list = steps] { run(*c, f, list); });
        }
    }

  private:
    static void run(rt::Clip& c, int frame, const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            switch (s.kind) {
            case Step::Kind::Stop:
                c.stop();
                break;
            case Step::Kind::Play:
                c.play();
                break;
            case Step::Kind::Hide:
                c.setVisible(false);
                break;
            case Step::Kind::Caption:
                // The language is asked for when the frame runs, so a clip made after a language
                // change starts out in the new one.
                goToLanguage(c, rt::Stage::language());
                break;
            case Step::Kind::Localise:
                for (const std::string& n : s.names)
                    if (auto child = c.child(n)) goToLanguage(*child, rt::Stage::language());
                break;
            case Step::Kind::MouseOff:
                c.setInputEnabled(false);
                break;
            case Step::Kind::NotTarget:
                c.mouseEnabled = false;
                break;
            case Step::Kind::Back:
                // Returning here drops the steps that follow and sends no event for this frame: in
                // "back hide" the hide does not run. Listeners hear from frame 1 instead, when its
                // own script has finished.
                c.gotoAndStop(1);
                return;
            }
        }
        // Sent after the steps, so that a listener finds the clip in the state they left it in.
        rt::PointerEvent e;
        e.type = scriptedFrameEvent(frame);
        e.target = e.currentTarget = &c;
        c.dispatch(e);
    }

    std::map<int, std::vector<Step>> frames_;
};

// Two forms count: an authored first-frame action that goes to the language's label, or the word
// "caption" among the "f1" steps. A "caption" on a later frame does not make a clip
// self-localising.
bool isSelfLocalising(const rt::Clip& c) {
    const rt::TimelineDef& d = c.def();
    auto it = d.actions.find(1);
    if (it != d.actions.end())
        for (const rt::FrameAction& a : it->second)
            if (a.kind == rt::FrameAction::Kind::GotoLanguageLabel) return true;
    if (d.behaviour != kScriptedClip) return false;
    auto p = d.params.find("f1");
    if (p == d.params.end()) return false;
    for (const std::string& w : splitOn(p->second, ' '))
        if (w == "caption") return true;
    return false;
}

// "via.maildwk" looks up via and then maildwk inside it. A missing part ends in null, and an empty
// path gives the root itself.
rt::ClipRef childAtPath(const rt::ClipRef& root, const std::string& path) {
    rt::ClipRef c = root;
    for (const std::string& part : splitOn(path, '.')) {
        if (!c) return nullptr;
        c = c->child(part);
    }
    return c;
}

} // namespace

std::string scriptedFrameEvent(int frame) {
    return "frame" + std::to_string(frame);
}

// Uses the same parser as the running clips, so a step accepted here is one that they carry out.
bool isScriptedClipStep(const std::string& step) {
    Step s;
    return parseStep(step, s);
}

void registerShellBehaviours(rt::BehaviourRegistry& registry) {
    registry.add(kScriptedClip,
                 [](const rt::TimelineDef& def) { return std::make_unique<ScriptedClip>(def); });
}

// The root changes frame before its children are visited; in the other order the children just
// localised could be thrown away by the frame change.
void localiseCaptions(rt::Clip& root, const std::string& language) {
    if (isSelfLocalising(root)) goToLanguage(root, language);
    // Going to another frame may replace the children, so walk what is there afterwards.
    std::vector<rt::ClipRef> kids = root.children();
    for (const rt::ClipRef& k : kids)
        if (k) localiseCaptions(*k, language);
}

ShellPopups::ShellPopups(Shell& shell) : contactPage(shell), shell_(shell) {}

void ShellPopups::start() {
    // Set before the install() calls, so that the buttons they register are wired at once. The
    // loop at the end reaches those that were stored earlier.
    started_ = true;
    if (rt::ClipRef doc = shell_.document()) localiseCaptions(*doc, shell_.f.Language);
    contactPage.install();
    shell_.ratingPrompt.install();
    shell_.updateAlert.install();
    for (auto& [name, w] : wiring_)
        wirePopup(name, w);
}

void ShellPopups::onButton(const std::string& popup, const std::string& button, Trigger trigger,
                           std::function<void()> fn) {
    // The entry is made on first use. Its address serves as a listener key and is captured by
    // reference in wirePopup(), which works because std::map does not move its nodes when others
    // are added.
    PopupWiring& w = wiring_[popup];
    w.buttons.push_back(Wiring{button, trigger, std::move(fn)});
    if (started_) wirePopup(popup, w);
}

void ShellPopups::wirePopup(const std::string& name, PopupWiring& w) {
    rt::ClipRef popup = shell_.docChild(name);
    // A popup that is not on the document is passed over silently and its wiring stays stored. A
    // missing button inside a present popup is traced, and the remaining buttons are still wired.
    if (!popup) return;
    // Each time the popup's first frame runs again its buttons may be new clips: wire them again.
    popup->addEventListener(scriptedFrameEvent(1), &w,
                            [this, name, &w](rt::PointerEvent&) { wirePopup(name, w); });
    for (Wiring& b : w.buttons) {
        rt::ClipRef btn = childAtPath(popup, b.button);
        if (!btn) {
            shell_.trace("missing child: " + name + "." + b.button);
            continue;
        }
        const char* type = b.trigger == Trigger::Press ? rt::ev::MouseDown : rt::ev::Click;
        // The function is copied into the listener, so calling it does not go through the stored
        // Wiring.
        btn->addEventListener(type, &b, [fn = b.fn](rt::PointerEvent&) { fn(); });
    }
}

void ShellPopups::refreshForLanguage() {
    // The exit panel and the leave-the-game prompt have no script of their own: they stay where they
    // are sent, and their openers bring them back to frame 1.
    if (auto exitPanel = shell_.docChild("exit_panel")) exitPanel->gotoAndStop(3);
    // The list is walked twice: first the popups are bounced, then their captions are localised.
    // The bounce can replace children, so captions set before it could be lost.
    static const char* const kBouncing[] = {
        "loginpopup",         "askpanel", "mcGiftNotFound",  "AlreadyFilled", "ResetPanel",
        "Store_ConfirmPanel", "AskStore", "Enter_lifePanel", "RT_POP",        "SYNC_POP"};
    for (const char* name : kBouncing)
        if (auto p = shell_.docChild(name)) p->gotoAndStop(2);
    // Whatever content keeps across the bounce takes the new language too.
    rt::ClipRef doc = shell_.document();
    if (auto p = doc->child("exit_panel")) localiseCaptions(*p, shell_.f.Language);
    for (const char* name : kBouncing)
        if (auto p = doc->child(name)) localiseCaptions(*p, shell_.f.Language);
}

} // namespace qv::shell

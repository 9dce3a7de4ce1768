#pragma once
// The popups placed on the shell timeline and the small clips that script themselves.
//
// A clip class that only hides, stops, localises or bounces itself needs no code of its own: its symbol
// names the behaviour "ScriptedClip" and lists, per frame, the steps that frame's script runs
// (params "f1", "f2", ... and "last"; see registerShellBehaviours). After a frame's steps the clip sends
// scriptedFrameEvent(frame) to its own listeners, which is where the shell wires the buttons that a
// frame created anew. ShellPopups keeps that wiring, so a popup whose first frame runs again after a
// language change comes back with working buttons.

#include <functional>
#include <list>
#include <map>
#include <string>

#include "runtime/content/behaviour_registry.h"
#include "runtime/display/clip.h"
#include "shell/popups/contact_page.h"

namespace qv::shell {

class Shell;

// The event type a ScriptedClip sends after the script of `frame` ran: "frame1", "frame2", ...
std::string scriptedFrameEvent(int frame);

// The steps a ScriptedClip frame may name, in the order they are written:
//   stop, play          the clip's own timeline
//   hide                the clip hides itself (a popup is seen only when the shell shows it)
//   caption             go to the frame labelled with the current language and stop there
//   localise:a,b        send the named children to the current language's frame
//   mouseOff            neither the clip nor its children take pointer input
//   notTarget           the clip itself is no pointer target; its children still are
//   back                return to frame 1 (whose script runs again); the frame's last step
// A caption clip's frames are its languages, so it never names "back" as well.
// Returns false when a step is none of these (the content tools refuse such a package).
bool isScriptedClipStep(const std::string& step);

// Registers the shell's behaviours; the program calls it once, beside the common UI's.
void registerShellBehaviours(rt::BehaviourRegistry& registry);

// Sends every self-localising caption below `root` (and root itself) to `language`: the clips whose
// first frame goes to the language's frame, whether authored or a ScriptedClip "caption".
void localiseCaptions(rt::Clip& root, const std::string& language);

class ShellPopups {
  public:
    enum class Trigger { Press, Tap };

    explicit ShellPopups(Shell& shell);
    ShellPopups(const ShellPopups&) = delete;
    ShellPopups& operator=(const ShellPopups&) = delete;

    // Frame 2, once the save record is read: the clips placed on the shell document were made before
    // the language was known, so their captions take it now; then the popups' buttons are wired.
    void start();

    // Wires `button` (a path below the popup: "via.maildwk") of the placed popup to fn, on press or
    // on tap; renewed every time the popup's first frame runs again. Before start() it is only kept.
    void onButton(const std::string& popup, const std::string& button, Trigger trigger,
                  std::function<void()> fn);

    // Step 3 of a language change: the popups on the shell timeline leave their first frame so that
    // their texts are made anew in the new language (those with a script of their own bounce back).
    void refreshForLanguage();

    // The contact page of the rating prompt (its five links are the settings page's).
    ContactPage contactPage;

  private:
    struct Wiring {
        std::string button;
        Trigger trigger;
        std::function<void()> fn;
    };
    struct PopupWiring {
        std::list<Wiring> buttons; // a list: each button's listener key is its node's address
    };
    void wirePopup(const std::string& name, PopupWiring& w);

    Shell& shell_;
    bool started_ = false;
    std::map<std::string, PopupWiring> wiring_;
};

} // namespace qv::shell

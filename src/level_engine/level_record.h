#pragma once
// The fixed data of one level: the level file's "level" record. Every level runs the same engine; what
// sets one apart is this record (object names, drop rules, cues, glow spots) and a handful of variant
// switches that pick the form of a few engine steps. docs/level-record.md describes the JSON.

#include <array>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "runtime/value/value.h"

namespace qv::level_engine {

// The engine steps whose input call differs between levels.
enum class Hook {
    AnimUI_fun1,
    AnimUI_fun2,
    AnimUI_fun3,
    AnimUI_fun4,
    AnimUI_fun5,
    a2_fun1,
    a3_fun1,
    a4_fun1,
    a5_fun1,
    Fail_start,
    Stillo_fun2,
    yes_StilloFun,
    a1_fun3,
    Count
};

// What a hook does to the input of the level clip. PlayOn (outcome start scripts only) leaves input
// alone and plays the stopped sub-clip on from its frame 2.
enum class InputCall { Nothing, Unlocks, Locks, LocksThenUnlocks, UnlocksKeepsDrag, PlayOn };

// Where a sub-clip of the character clip binds its start script, its cues and its end script.
enum class OutcomeBinding {
    FrameIndex,  // start at index 0, cues at their positions, end at the last frame
    InnerLabels, // the inner labels a1 / cue labels / a2 first, then index 0 and the last frame again
    LabelsOnly,  // the inner labels alone
};

// One thing a cue does, in the order its list gives.
struct CueStep {
    enum class Kind { Lock, Sound, Caption } kind = Kind::Sound;
    std::string name; // the library sound, or the caption clip of the sub-clip sent to the player's language
};

struct Cue {
    enum class At { FrameIndex, Label, FirstFrame } at = At::FrameIndex;
    int index = 0;         // 0-based frame index (At::FrameIndex)
    std::string label;     // inner label (At::Label)
    bool afterEnd = false; // bound after the end script (so it would win a collision with it)
    // What it does: "sound" alone plays it; "caption" alone locks input and shows it; both lock, show the
    // caption, then play the sound; an explicit "steps" list says it all itself.
    std::vector<CueStep> steps;
};

struct DropRule {
    int frame = 0;       // object frame, the object's identity
    std::string target;  // child of the level clip the object must overlap
    std::string outcome; // label of the character clip
};

struct GlowSpots {
    int spotCount = 0;
    std::map<int, std::vector<int>> litSpots;    // object frame -> spots lit while it is dragged
    std::map<int, std::vector<int>> testedSpots; // object frame -> spots tested in order on a drop
};

// One paid use of the booster, chosen by the number of objects left when it is used.
struct BoosterStep {
    std::vector<int> slots;   // slots that slide away
    int waitingFrame = 0;     // character frame whose reaction the removal cancels (0: none)
    std::string waitingLabel; // or a character label for the same test
};

struct Booster {
    int floor = 1; // the booster works while more objects than this are left
    std::map<int, BoosterStep> steps;
    bool resetsAnimUI2 = false; // a second character clip goes back to its waiting pose too
};

struct Variants {
    std::array<InputCall, static_cast<size_t>(Hook::Count)> inputHooks{};
    std::map<std::string, OutcomeBinding> outcomeBinding; // per sub-clip a2..a7; FrameIndex otherwise
    std::string timeoutCry;            // played by the time-out's start script itself; "" for none
    int tryPanelDelay = 1000;          // ms the try-once panel stays
    bool countdownStopsAtZoom1 = true; // the countdown tick clears itself at zoom1 as well as at cong
    bool countsUnderPopup = false;     // the countdown counts while the shell's pause popup shows
    bool dragSlotGlow = false;         // the dragged object's slot background glows white
    bool retryResetsTcount = true;     // the start of the timed phase puts the seconds back to 180
    bool clockStopsAtZoom1 = false;    // the level clock does not count at zoom1
    bool clockIgnoresPause = false;    // the level clock counts while the common object's pausevar holds
    bool showOtherSlotsAfterDrop = false;
    bool wrongSpotLocksInput = false;
    bool waitingPoseEndsDragFirst = false;  // the waiting pose ends a drag before it slides the bar in
    rt::Value puzzle1Value = true;          // what the progress key puzzle1 holds once the timer started
    bool tutorial = false;                  // the level-1 tutorial clip `Tutorial`
    std::vector<std::string> extraOutcomes; // character labels beyond a5 (a6, a7) bound by variant code
    Booster booster;
    std::string code; // name of the level's own variant code, "" for none

    InputCall input(Hook h) const { return inputHooks[static_cast<size_t>(h)]; }
    OutcomeBinding binding(const std::string& subClip) const;
};

struct LevelRecord {
    int level = 0; // 1..150
    int world = 1; // 1 (levels 1..75) or 2 (76..150)
    // strInventoryObject1 .. strInventoryObject25: one table per language in the order of the language
    // list; entry 0 is "", entry k names object frame k.
    std::vector<std::vector<std::string>> strInventoryObject;
    int slotCount = 3;
    std::vector<DropRule> dropRules;
    std::string winLabel = "a4";
    std::map<std::string, std::vector<Cue>> cueTable; // by sub-clip a1..a7
    std::optional<GlowSpots> glowSpots;
    std::shared_ptr<const nlohmann::json> mergeRule; // read by the combining variant; null when none
    Variants variants;

    // The name the tip shows for an object frame. The table is picked by `Langstr`; anything but "1" to
    // "25" ("" before a language was chosen, or a damaged save) picks the English one.
    std::string objectName(int frame, const std::string& langstr) const;
    const std::vector<Cue>& cues(const std::string& subClip) const;
    // The engine's own sounds and every cue sound: what the level file must carry.
    std::vector<std::string> soundNames() const;
};

inline constexpr int kLanguageCount = 25;
inline constexpr int kCountdownSteps = 180;

// Reads the record; on any problem returns null and says why, one line a problem.
std::shared_ptr<const LevelRecord> parseLevelRecord(const nlohmann::json& j,
                                                    std::vector<std::string>& errors);

// The language index a `Langstr` stands for, 1..25; 1 for anything else.
int languageIndex(const std::string& langstr);

} // namespace qv::level_engine

/*
 * Turns the JSON record of a level into a LevelRecord and answers lookups on it. parseLevelRecord
 * sets the defaults first, and the read functions then overwrite what the JSON names. A Reader
 * collects problems with the place they were found at instead of throwing, so one pass can report
 * many of them, and any problem at all makes the result null. Values read on the way may therefore
 * be incomplete, which does no harm as they are never handed out. The order matters in places: the
 * slot count must be known before the name tables are measured and the default booster is built.
 */
#include "level_engine/level_record.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace qv::level_engine {

using nlohmann::json;

namespace {

// The engine plays these itself in every level.
const char* const kEngineSounds[] = {"clicknew1", "Booster",    "failure",
                                     "lose",      "last_Timer", "Heaven_Stillo"};

// The spellings a record may use for a hook. A hook added to the enum but not here cannot be set
// from a record.
const std::pair<const char*, Hook> kHookNames[] = {
    {"AnimUI_fun1", Hook::AnimUI_fun1}, {"AnimUI_fun2", Hook::AnimUI_fun2},
    {"AnimUI_fun3", Hook::AnimUI_fun3}, {"AnimUI_fun4", Hook::AnimUI_fun4},
    {"AnimUI_fun5", Hook::AnimUI_fun5}, {"a2_fun1", Hook::a2_fun1},
    {"a3_fun1", Hook::a3_fun1},         {"a4_fun1", Hook::a4_fun1},
    {"a5_fun1", Hook::a5_fun1},         {"Fail_start", Hook::Fail_start},
    {"Stillo_fun2", Hook::Stillo_fun2}, {"yes_StilloFun", Hook::yes_StilloFun},
    {"a1_fun3", Hook::a1_fun3},
};

const std::pair<const char*, InputCall> kInputNames[] = {
    {"nothing", InputCall::Nothing},
    {"unlocks", InputCall::Unlocks},
    {"locks", InputCall::Locks},
    {"locksThenUnlocks", InputCall::LocksThenUnlocks},
    {"unlocksKeepsDrag", InputCall::UnlocksKeepsDrag},
    {"playOn", InputCall::PlayOn},
};

// The input calls of the reference level; a record names only where it departs from them.
std::array<InputCall, static_cast<size_t>(Hook::Count)> defaultHooks() {
    std::array<InputCall, static_cast<size_t>(Hook::Count)> h{};
    // Hooks not named below stay at Nothing, for example Fail_start and yes_StilloFun.
    h.fill(InputCall::Nothing);
    for (Hook k : {Hook::AnimUI_fun2, Hook::AnimUI_fun3, Hook::AnimUI_fun4, Hook::AnimUI_fun5, Hook::a2_fun1,
                   Hook::a3_fun1, Hook::a4_fun1})
        h[static_cast<size_t>(k)] = InputCall::Unlocks;
    h[static_cast<size_t>(Hook::a5_fun1)] = InputCall::Locks;
    h[static_cast<size_t>(Hook::Stillo_fun2)] = InputCall::Locks;
    return h;
}

// Collects the problems of one record with the place they were found at.
class Reader {
  public:
    explicit Reader(std::vector<std::string>& errors) : errors_(errors) {}

    void error(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }

    // False is returned only when the value is no object. An unknown field is recorded but the
    // answer is still true, so the caller goes on and finds further problems in the same object;
    // the record is refused at the end all the same.
    bool keys(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
        if (!j.is_object()) {
            error(where, "must be an object");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
                error(where, "unknown field \"" + it.key() + "\"");
        return true;
    }
    std::optional<int> integer(const json& j, const std::string& where, int lo, int hi) {
        if (!j.is_number_integer()) {
            error(where, "must be a whole number");
            return std::nullopt;
        }
        // Read in the wide type before the range test, so that 4294967297 is refused and not cut
        // down to 1. A value out of range is never clamped.
        auto v = j.get<long long>();
        if (v < lo || v > hi) {
            error(where, "must lie in " + std::to_string(lo) + ".." + std::to_string(hi));
            return std::nullopt;
        }
        return static_cast<int>(v);
    }
    std::optional<std::string> text(const json& j, const std::string& where, bool allowEmpty = false) {
        if (!j.is_string() || (!allowEmpty && j.get_ref<const std::string&>().empty())) {
            error(where, allowEmpty ? "must be a text" : "must be a text that is not empty");
            return std::nullopt;
        }
        return j.get<std::string>();
    }
    std::optional<bool> boolean(const json& j, const std::string& where) {
        if (!j.is_boolean()) {
            error(where, "must be true or false");
            return std::nullopt;
        }
        return j.get<bool>();
    }
    // A bad entry is reported and left out while the others are kept in their order; duplicates
    // are not looked for.
    std::vector<int> intList(const json& j, const std::string& where, int lo, int hi) {
        std::vector<int> out;
        if (!j.is_array()) {
            error(where, "must be a list of numbers");
            return out;
        }
        for (size_t i = 0; i < j.size(); ++i)
            if (auto v = integer(j[i], where + "[" + std::to_string(i) + "]", lo, hi)) out.push_back(*v);
        return out;
    }
    // {"1": [..], "2": [..]}: per object frame.
    std::map<int, std::vector<int>> perFrame(const json& j, const std::string& where, int maxSpot) {
        std::map<int, std::vector<int>> out;
        if (!j.is_object()) {
            error(where, "must map object frames to spot lists");
            return out;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            int f = 0;
            try {
                // stoi stops at the first character that is no digit, so the used length is
                // compared with the whole key: "3x" reads as 3 with one of two characters used and
                // becomes 0. Keys without a number or with too large a one throw, and end as 0
                // too, which the range test below refuses.
                size_t used = 0;
                f = std::stoi(it.key(), &used);
                if (used != it.key().size()) f = 0;
            } catch (...) {
                f = 0;
            }
            if (f < 1 || f > 9) {
                error(where, "\"" + it.key() + "\" is not an object frame");
                continue;
            }
            out[f] = intList(*it, where + "." + it.key(), 1, maxSpot);
        }
        return out;
    }

  private:
    std::vector<std::string>& errors_;
};

void readNames(Reader& r, const json& j, LevelRecord& rec) {
    // The count must match exactly, because a table's position in the list is its language.
    if (!j.is_array() || j.size() != kLanguageCount) {
        r.error("strInventoryObject",
                "must hold " + std::to_string(kLanguageCount) + " tables, one a language");
        return;
    }
    for (size_t l = 0; l < j.size(); ++l) {
        std::string where = "strInventoryObject" + std::to_string(l + 1);
        // Entry 0 is an empty placeholder, so that an object's frame, which counts from 1, is the
        // index of its name.
        std::vector<std::string> table{""};
        if (!j[l].is_array() || j[l].empty()) {
            r.error(where, "must be a list of object names");
        } else {
            // A name that fails is left out, which moves the later ones down, but its error
            // already keeps the record from being used. The place in the message counts from 1,
            // like the frames.
            for (size_t k = 0; k < j[l].size(); ++k)
                if (auto t = r.text(j[l][k], where + "[" + std::to_string(k + 1) + "]")) table.push_back(*t);
        }
        rec.strInventoryObject.push_back(std::move(table));
    }
}

// A cue's steps: the short forms "sound" and "caption", or the ordered list "steps", whose entries are
// "lock", {"sound": name} or {"caption": name}.
void readCueSteps(Reader& r, const json& c, const std::string& cw, Cue& cue) {
    using K = CueStep::Kind;
    // The list form is taken literally: its steps keep their order, and input is locked only where
    // the list says "lock". Mixing it with the short forms is an error, as their order relative to
    // the list would be undefined.
    if (c.contains("steps")) {
        if (c.contains("sound") || c.contains("caption"))
            r.error(cw, "takes \"steps\" or \"sound\"/\"caption\", not both");
        const json& list = c["steps"];
        if (!list.is_array() || list.empty()) {
            r.error(cw + ".steps", "must be a list of steps");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            std::string sw = cw + ".steps[" + std::to_string(i) + "]";
            const json& st = list[i];
            if (st == "lock") {
                cue.steps.push_back({K::Lock, ""});
                continue;
            }
            // The size test matters for the read below: with exactly one field, begin() is sure to
            // be the "sound" or the "caption" that was found.
            if (!st.is_object() || st.size() != 1 || !(st.contains("sound") || st.contains("caption"))) {
                r.error(sw, "must be \"lock\", {\"sound\": name} or {\"caption\": name}");
                continue;
            }
            bool isSound = st.contains("sound");
            auto v = r.text(st.begin().value(), sw + (isSound ? ".sound" : ".caption"));
            if (!v) continue;
            cue.steps.push_back({isSound ? K::Sound : K::Caption, *v});
        }
        return;
    }
    if (!c.contains("sound") && !c.contains("caption"))
        r.error(cw, "needs \"sound\", \"caption\" or \"steps\"");
    std::string sound, caption;
    if (c.contains("sound"))
        if (auto v = r.text(c["sound"], cw + ".sound")) sound = *v;
    if (c.contains("caption"))
        if (auto v = r.text(c["caption"], cw + ".caption")) caption = *v;
    // The short form has a fixed order: a cue with both fields becomes lock, caption, sound, and
    // one with a sound alone becomes a single step without a lock. A record that needs the sound
    // first, or a caption without a lock, has to use "steps".
    if (!caption.empty()) {
        cue.steps.push_back({K::Lock, ""});
        cue.steps.push_back({K::Caption, caption});
    }
    if (!sound.empty()) cue.steps.push_back({K::Sound, sound});
}

void readCues(Reader& r, const json& j, LevelRecord& rec) {
    if (!j.is_object()) {
        r.error("cueTable", "must map sub-clips to cue lists");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string sub = it.key();
        std::string where = "cueTable." + sub;
        // Exactly two characters, the letter and a digit from 1 to 7: "a3" passes, while "a8" and
        // "a10" do not.
        if (sub.size() != 2 || sub[0] != 'a' || sub[1] < '1' || sub[1] > '7') {
            r.error(where, "names no sub-clip a1..a7");
            continue;
        }
        if (!it->is_array()) {
            r.error(where, "must be a list of cues");
            continue;
        }
        std::vector<Cue>& list = rec.cueTable[sub];
        for (size_t i = 0; i < it->size(); ++i) {
            const json& c = (*it)[i];
            std::string cw = where + "[" + std::to_string(i) + "]";
            if (!r.keys(c, cw, {"index", "label", "first", "sound", "caption", "afterEnd", "steps"}))
                continue;
            Cue cue;
            // The three ways to place a cue exclude each other, so the fields present are counted.
            // With none or several an error is recorded, and reading goes on to find problems in
            // the steps as well.
            int positions = int(c.contains("index")) + int(c.contains("label")) + int(c.contains("first"));
            if (positions != 1) r.error(cw, "needs exactly one of \"index\", \"label\", \"first\"");
            if (c.contains("index")) {
                cue.at = Cue::At::FrameIndex;
                // The bounds here are only coarse, since the record does not know how long the
                // sub-clip is; checkLevelFile compares the index with the real frame count.
                if (auto v = r.integer(c["index"], cw + ".index", 0, 100000)) cue.index = *v;
            } else if (c.contains("label")) {
                cue.at = Cue::At::Label;
                if (auto v = r.text(c["label"], cw + ".label")) cue.label = *v;
            } else if (c.contains("first")) {
                cue.at = Cue::At::FirstFrame;
                r.boolean(c["first"], cw + ".first");
            }
            readCueSteps(r, c, cw, cue);
            if (c.contains("afterEnd"))
                if (auto v = r.boolean(c["afterEnd"], cw + ".afterEnd")) cue.afterEnd = *v;
            list.push_back(std::move(cue));
        }
    }
}

void readGlow(Reader& r, const json& j, LevelRecord& rec) {
    if (!r.keys(j, "glowSpots", {"spotCount", "litSpots", "testedSpots"})) return;
    GlowSpots g;
    // The number of spots is read before the lists because it is their upper limit: with a
    // spotCount of 6, a spot 7 in litSpots or testedSpots is an error.
    if (!j.contains("spotCount"))
        r.error("glowSpots", "needs \"spotCount\"");
    else if (auto v = r.integer(j["spotCount"], "glowSpots.spotCount", 1, 32))
        g.spotCount = *v;
    if (j.contains("litSpots")) g.litSpots = r.perFrame(j["litSpots"], "glowSpots.litSpots", g.spotCount);
    if (j.contains("testedSpots"))
        g.testedSpots = r.perFrame(j["testedSpots"], "glowSpots.testedSpots", g.spotCount);
    // Stored even after a bad entry, so that the second-world test in parseLevelRecord does not
    // also claim that the spots are missing.
    rec.glowSpots = std::move(g);
}

OutcomeBinding bindingNamed(Reader& r, const json& j, const std::string& where) {
    if (j == "frameIndex") return OutcomeBinding::FrameIndex;
    if (j == "innerLabels") return OutcomeBinding::InnerLabels;
    if (j == "labelsOnly") return OutcomeBinding::LabelsOnly;
    // FrameIndex is returned only so that reading can go on; the error recorded here keeps the
    // record from being used.
    r.error(where, "must be \"frameIndex\", \"innerLabels\" or \"labelsOnly\"");
    return OutcomeBinding::FrameIndex;
}

void readBooster(Reader& r, const json& j, Booster& b) {
    // b arrives with the engine's default booster in it, so a field the record leaves out keeps
    // its default.
    if (!r.keys(j, "variants.booster", {"floor", "steps", "resetsAnimUI2"})) return;
    if (j.contains("floor"))
        if (auto v = r.integer(j["floor"], "variants.booster.floor", 1, 4)) b.floor = *v;
    if (j.contains("resetsAnimUI2"))
        if (auto v = r.boolean(j["resetsAnimUI2"], "variants.booster.resetsAnimUI2")) b.resetsAnimUI2 = *v;
    if (!j.contains("steps")) return;
    const json& s = j["steps"];
    if (!s.is_object()) {
        r.error("variants.booster.steps", "must map object counts to steps");
        return;
    }
    // Steps in a record replace the default ones as a whole and are not merged with them: a record
    // that gives only "3" has no step for 4 or 2 objects.
    b.steps.clear();
    for (auto it = s.begin(); it != s.end(); ++it) {
        std::string where = "variants.booster.steps." + it.key();
        // Only a single digit from 2 to 4 is a count, so "3" gives 3, while "1" and "12" give 0
        // and are refused. One object alone has no step, as the booster never takes the last one.
        int count = it.key().size() == 1 && it.key()[0] >= '2' && it.key()[0] <= '4' ? it.key()[0] - '0' : 0;
        if (!count) {
            r.error(where, "is not an object count 2..4");
            continue;
        }
        if (!r.keys(*it, where, {"slots", "waitingFrame", "waitingLabel"})) continue;
        BoosterStep st;
        if (it->contains("slots")) st.slots = r.intList((*it)["slots"], where + ".slots", 1, 4);
        // This also catches a step without "slots" and one whose entries were all refused, since
        // both leave the list empty.
        if (st.slots.empty()) r.error(where, "removes no slot");
        if (it->contains("waitingFrame"))
            if (auto v = r.integer((*it)["waitingFrame"], where + ".waitingFrame", 1, 7))
                st.waitingFrame = *v;
        if (it->contains("waitingLabel"))
            if (auto v = r.text((*it)["waitingLabel"], where + ".waitingLabel")) st.waitingLabel = *v;
        b.steps[count] = std::move(st);
    }
}

// The booster of the engine: the highest slot goes first, never the last one; with three objects the
// reaction on frame 2 is the one the removal cancels, with two the one on frame 3.
Booster defaultBooster(int slotCount) {
    Booster b;
    // With 4 slots this gives three steps: 4 objects remove slot 4 with waiting frame 0, 3 remove
    // slot 3 with frame 2, and 2 remove slot 2 with frame 3. With a single slot the loop does not
    // run and there are no steps.
    for (int c = slotCount; c >= 2; --c) {
        BoosterStep st;
        st.slots = {c};
        st.waitingFrame = c == 3 ? 2 : c == 2 ? 3 : 0;
        b.steps[c] = std::move(st);
    }
    return b;
}

void readVariants(Reader& r, const json& j, LevelRecord& rec) {
    Variants& v = rec.variants;
    if (!r.keys(j, "variants",
                {"inputHooks", "outcomeBinding", "timeoutCry", "tryPanelDelay", "countdownStopsAtZoom1",
                 "countsUnderPopup", "dragSlotGlow", "retryResetsTcount", "clockStopsAtZoom1",
                 "showOtherSlotsAfterDrop", "wrongSpotLocksInput", "waitingPoseEndsDragFirst", "puzzle1Value",
                 "tutorial", "extraOutcomes", "booster", "code", "clockIgnoresPause"}))
        return;
    if (j.contains("inputHooks")) {
        const json& h = j["inputHooks"];
        if (!h.is_object()) r.error("variants.inputHooks", "must map hooks to input calls");
        // The object test is part of the loop condition because a plain value such as a number can
        // be iterated too, and asking its iterator for a key would throw.
        for (auto it = h.begin(); h.is_object() && it != h.end(); ++it) {
            // The hook and the input call are looked up separately, so the message can say which
            // of the two is unknown. Only hooks named here change; the others keep the call set by
            // defaultHooks.
            auto hk = std::find_if(std::begin(kHookNames), std::end(kHookNames),
                                   [&](auto& p) { return it.key() == p.first; });
            auto in = std::find_if(std::begin(kInputNames), std::end(kInputNames),
                                   [&](auto& p) { return *it == p.first; });
            if (hk == std::end(kHookNames))
                r.error("variants.inputHooks", "unknown hook \"" + it.key() + "\"");
            else if (in == std::end(kInputNames))
                r.error("variants.inputHooks." + it.key(), "unknown input call");
            else if (in->second == InputCall::PlayOn && hk->second != Hook::a2_fun1 &&
                     hk->second != Hook::a3_fun1 && hk->second != Hook::a4_fun1)
                r.error("variants.inputHooks." + it.key(), "playOn is for a2_fun1..a4_fun1 only");
            else
                v.inputHooks[static_cast<size_t>(hk->second)] = in->second;
        }
    }
    // One text sets the same binding for a2 to a7. An object sets just the sub-clips it names, and
    // binding() answers FrameIndex for the rest.
    if (j.contains("outcomeBinding")) {
        const json& b = j["outcomeBinding"];
        if (b.is_string()) {
            OutcomeBinding all = bindingNamed(r, b, "variants.outcomeBinding");
            for (const char* s : {"a2", "a3", "a4", "a5", "a6", "a7"})
                v.outcomeBinding[s] = all;
        } else if (b.is_object()) {
            for (auto it = b.begin(); it != b.end(); ++it)
                v.outcomeBinding[it.key()] = bindingNamed(r, *it, "variants.outcomeBinding." + it.key());
        } else {
            r.error("variants.outcomeBinding", "must be a binding or map sub-clips to bindings");
        }
    }
    // An absent flag keeps the value it had before, and so does one of the wrong type, which is
    // reported as well.
    auto flag = [&](const char* name, bool& out) {
        if (j.contains(name))
            if (auto b = r.boolean(j[name], std::string("variants.") + name)) out = *b;
    };
    flag("countdownStopsAtZoom1", v.countdownStopsAtZoom1);
    flag("countsUnderPopup", v.countsUnderPopup);
    flag("dragSlotGlow", v.dragSlotGlow);
    flag("retryResetsTcount", v.retryResetsTcount);
    flag("clockStopsAtZoom1", v.clockStopsAtZoom1);
    flag("clockIgnoresPause", v.clockIgnoresPause);
    flag("showOtherSlotsAfterDrop", v.showOtherSlotsAfterDrop);
    flag("wrongSpotLocksInput", v.wrongSpotLocksInput);
    flag("waitingPoseEndsDragFirst", v.waitingPoseEndsDragFirst);
    flag("tutorial", v.tutorial);
    // An empty text is allowed here, unlike in the other texts of a record: it means no cry, and
    // soundNames then asks for no such sound.
    if (j.contains("timeoutCry"))
        if (auto t = r.text(j["timeoutCry"], "variants.timeoutCry", true)) v.timeoutCry = *t;
    if (j.contains("tryPanelDelay"))
        if (auto d = r.integer(j["tryPanelDelay"], "variants.tryPanelDelay", 0, 60000)) v.tryPanelDelay = *d;
    if (j.contains("puzzle1Value")) {
        // The value keeps the kind it was written in, truth value or number, so true and 1 are not
        // stored alike.
        const json& p = j["puzzle1Value"];
        if (p.is_boolean())
            v.puzzle1Value = p.get<bool>();
        else if (p.is_number_integer())
            v.puzzle1Value = static_cast<int>(p.get<long long>());
        else
            r.error("variants.puzzle1Value", "must be a whole number or true/false");
    }
    if (j.contains("extraOutcomes")) {
        const json& e = j["extraOutcomes"];
        if (!e.is_array()) r.error("variants.extraOutcomes", "must be a list of labels");
        // The list test is repeated in the loop because a plain value reports a size of 1, and
        // indexing it would throw.
        for (size_t i = 0; e.is_array() && i < e.size(); ++i)
            if (auto t = r.text(e[i], "variants.extraOutcomes[" + std::to_string(i) + "]"))
                v.extraOutcomes.push_back(*t);
    }
    // The defaults must already be in place at this point, as readBooster edits them instead of
    // building a booster of its own.
    if (j.contains("booster")) readBooster(r, j["booster"], v.booster);
    if (j.contains("code"))
        if (auto t = r.text(j["code"], "variants.code")) v.code = *t;
}

} // namespace

OutcomeBinding Variants::binding(const std::string& subClip) const {
    // Looked up with find, because this method is const and indexing the map would insert a
    // missing entry.
    auto it = outcomeBinding.find(subClip);
    return it == outcomeBinding.end() ? OutcomeBinding::FrameIndex : it->second;
}

// The language number, from 1 to kLanguageCount; whatever is not such a number falls back to 1, be
// it empty, "0", "x2" or too large. The limit of two characters keeps the sum at 99 or less, so it
// cannot overflow. For "12" the loop goes from 1 to 1 * 10 + 2 = 12, which is kept only if there
// are that many languages.
int languageIndex(const std::string& langstr) {
    if (langstr.empty() || langstr.size() > 2) return 1;
    int n = 0;
    for (char c : langstr) {
        if (c < '0' || c > '9') return 1;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= kLanguageCount ? n : 1;
}

std::string LevelRecord::objectName(int frame, const std::string& langstr) const {
    // The tables are stored from 0, the languages count from 1. Because of the fallback in
    // languageIndex, an unknown language gets the first table's names.
    size_t l = static_cast<size_t>(languageIndex(langstr) - 1);
    if (l >= strInventoryObject.size()) return {};
    const auto& table = strInventoryObject[l];
    // The table's size includes the placeholder at 0: a table of four names has size 5 and accepts
    // frames 1 to 4. Other frames give an empty name.
    if (frame < 1 || static_cast<size_t>(frame) >= table.size()) return {};
    return table[static_cast<size_t>(frame)];
}

const std::vector<Cue>& LevelRecord::cues(const std::string& subClip) const {
    // The empty list is static so that a reference to it stays valid after the return. A list that
    // is found belongs to the record and must not be used beyond the record's life.
    static const std::vector<Cue> none;
    auto it = cueTable.find(subClip);
    return it == cueTable.end() ? none : it->second;
}

std::vector<std::string> LevelRecord::soundNames() const {
    // A set, so that a sound used by several cues, or by a cue and the engine, is listed once; the
    // result comes out sorted by name.
    std::set<std::string> names(std::begin(kEngineSounds), std::end(kEngineSounds));
    for (auto& [sub, list] : cueTable)
        for (auto& c : list)
            for (auto& st : c.steps)
                if (st.kind == CueStep::Kind::Sound) names.insert(st.name);
    if (!variants.timeoutCry.empty()) names.insert(variants.timeoutCry);
    return {names.begin(), names.end()};
}

std::shared_ptr<const LevelRecord> parseLevelRecord(const json& j, std::vector<std::string>& errors) {
    // The caller's list may already hold problems, so success is judged by growth and not by
    // emptiness.
    size_t before = errors.size();
    Reader r(errors);
    auto rec = std::make_shared<LevelRecord>();
    rec->variants.inputHooks = defaultHooks();
    if (!r.keys(j, "level",
                {"level", "world", "strInventoryObject", "slotCount", "dropRules", "winLabel", "cueTable",
                 "glowSpots", "mergeRule", "variants"}))
        return nullptr;
    if (!j.contains("level"))
        r.error("level", "needs the level number \"level\"");
    else if (auto n = r.integer(j["level"], "level.level", 1, 150))
        rec->level = *n;
    // Derived from the level number: level 75 is in world 1, level 76 in world 2. A "world" in the
    // record can only confirm this, as one that differs is an error.
    rec->world = rec->level > 75 ? 2 : 1;
    if (j.contains("world"))
        if (auto w = r.integer(j["world"], "level.world", 1, 2)) {
            if (rec->level && *w != rec->world) r.error("level.world", "does not match the level number");
            rec->world = *w;
        }
    if (j.contains("slotCount"))
        if (auto s = r.integer(j["slotCount"], "slotCount", 1, 4)) rec->slotCount = *s;
    if (!j.contains("strInventoryObject"))
        r.error("level", "needs the object names \"strInventoryObject\"");
    else
        readNames(r, j["strInventoryObject"], *rec);
    // The placeholder counts in the size: with 4 slots a table needs size 5 or more, and one of
    // size 4, holding three names, is refused. More names than slots are allowed.
    for (auto& t : rec->strInventoryObject)
        if (static_cast<int>(t.size()) <= rec->slotCount)
            r.error("strInventoryObject", "every table needs a name for each of the " +
                                              std::to_string(rec->slotCount) + " objects");
    if (!j.contains("dropRules") || !j["dropRules"].is_array()) {
        r.error("dropRules", "must be a list of rules");
    } else {
        for (size_t i = 0; i < j["dropRules"].size(); ++i) {
            const json& d = j["dropRules"][i];
            std::string w = "dropRules[" + std::to_string(i) + "]";
            if (!r.keys(d, w, {"frame", "target", "outcome"})) continue;
            DropRule rule;
            // The optional is empty both when the field is absent and when it is bad. The second
            // test tells the two apart, as a bad value has already been reported by the reader.
            // The same pattern serves target and outcome.
            if (auto f = d.contains("frame") ? r.integer(d["frame"], w + ".frame", 1, 9) : std::nullopt)
                rule.frame = *f;
            else if (!d.contains("frame"))
                r.error(w, "needs \"frame\"");
            if (auto t = d.contains("target") ? r.text(d["target"], w + ".target") : std::nullopt)
                rule.target = *t;
            else if (!d.contains("target"))
                r.error(w, "needs \"target\"");
            if (auto o = d.contains("outcome") ? r.text(d["outcome"], w + ".outcome") : std::nullopt)
                rule.outcome = *o;
            else if (!d.contains("outcome"))
                r.error(w, "needs \"outcome\"");
            rec->dropRules.push_back(std::move(rule));
        }
    }
    if (j.contains("winLabel"))
        if (auto w = r.text(j["winLabel"], "winLabel")) rec->winLabel = *w;
    if (j.contains("cueTable")) readCues(r, j["cueTable"], *rec);
    if (j.contains("glowSpots")) readGlow(r, j["glowSpots"], *rec);
    // The reverse is allowed: a first-world level may have glow spots, and checkLevelFile then
    // tests their clips as well.
    if (rec->world == 2 && !rec->glowSpots) r.error("level", "a second-world level needs \"glowSpots\"");
    if (j.contains("mergeRule") && !j["mergeRule"].is_null()) {
        if (!j["mergeRule"].is_object()) r.error("mergeRule", "must be an object");
        // Copied into the record, so the rule stays valid after the package's JSON is gone. Its
        // fields are not examined here, and an explicit null counts as no rule.
        rec->mergeRule = std::make_shared<const json>(j["mergeRule"]);
    }
    // Must come after slotCount, whose value sets the highest step, and before readVariants, which
    // changes these defaults.
    rec->variants.booster = defaultBooster(rec->slotCount);
    if (j.contains("variants")) readVariants(r, j["variants"], *rec);
    if (rec->variants.tutorial && rec->world != 1) r.error("variants.tutorial", "only a first-world level");
    // The one gate for all that was collected: a single unknown field or bad entry refuses the
    // whole record, so a caller that gets a record never has to ask whether parts of it failed.
    if (errors.size() != before) return nullptr;
    return rec;
}

} // namespace qv::level_engine

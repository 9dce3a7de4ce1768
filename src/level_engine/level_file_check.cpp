/*
 * Tests a level file against what play relies on and gathers the mismatches as lines of text,
 * without running the level. checkLevelFile parses the record first, then follows the placements
 * down from the document to gamecontainer, gameMc and its children, since a child can be examined
 * only once its parent's symbol is known. A Checker carries the class domain and the caller's list
 * through that descent. Its child lookup reports a gap and returns null, so the callers just skip
 * the branch below it. In-level panels and sounds are looked up by name in the domain at the end.
 */
#include "level_engine/level_file_check.h"

#include <algorithm>

#include "level_api/language_keys.h"
#include "level_engine/level_record.h"

namespace qv::level_engine {

namespace {

const char* const kPanels[] = {"sGamePlayUI", "Level_mc",   "Lose_panel", "Settings_panel",
                               "TryOnce_Mc",  "TimeOut_Mc", "sgameCong"};
const char* const kContainers[] = {"mcGamePlayUiContainer", "Lmc", "Fmc", "Smc", "TryMc", "TimeMc", "congUI"};

// Holds references only, so the domain and the problem list must outlive it.
class Checker {
  public:
    Checker(const rt::ClassDomain& d, std::vector<std::string>& out) : domain_(d), out_(out) {}

    void problem(const std::string& s) { out_.push_back(s); }

    std::shared_ptr<const rt::TimelineDef> symbol(const std::string& name) const {
        return domain_.findSymbol(name);
    }

    // The placement of that instance name standing on `frame` (0: on any frame).
    const rt::PlacementDef* placed(const rt::TimelineDef& d, const std::string& name, int frame = 0) const {
        // Both ends of the span count: a placement from frame 5 to 9 stands on 5 and on 9. Among
        // several of the same name the first that fits is taken.
        for (auto& p : d.children)
            if (p.name == name && (frame == 0 || (p.firstFrame <= frame && frame <= p.lastFrame))) return &p;
        return nullptr;
    }

    // The symbol of a child that must stand on `frame`, null (and said) when it does not.
    std::shared_ptr<const rt::TimelineDef> child(const rt::TimelineDef& d, const std::string& path,
                                                 const std::string& name, int frame = 0) {
        const rt::PlacementDef* p = placed(d, name, frame);
        if (!p) {
            problem(path + " has no child " + name + (frame ? " on frame " + std::to_string(frame) : ""));
            return nullptr;
        }
        auto s = symbol(p->symbol);
        if (!s) problem(path + "." + name + " places the unknown symbol " + p->symbol);
        return s;
    }

    // Frames count from 1, so 0 can mean that the label is absent. Handed on to child(), that 0
    // widens the lookup to any frame, and a missing label is not reported again for each child
    // expected there.
    static int frameOf(const rt::TimelineDef& d, const std::string& label) {
        for (auto& [l, f] : d.labels)
            if (l == label) return f;
        return 0;
    }

  private:
    const rt::ClassDomain& domain_;
    std::vector<std::string>& out_;
};

// A caption cue sends its clip to the player's language: the clip needs a frame for every key.
void checkCaption(Checker& c, const rt::TimelineDef& sub, const std::string& caption,
                  const std::string& where) {
    const rt::PlacementDef* p = c.placed(sub, caption);
    if (!p) {
        c.problem(where + " shows the caption " + caption + ", which the sub-clip lacks");
        return;
    }
    auto clip = c.symbol(p->symbol);
    if (!clip) return;
    std::string missing;
    // Entry 0 of the key list is not asked for. The missing keys are joined, so one caption gives
    // one line however many languages it lacks.
    for (size_t k = 1; k < level_api::kLanguageKeys.size(); ++k) {
        std::string key(level_api::kLanguageKeys[k]);
        if (!Checker::frameOf(*clip, key)) missing += " " + key;
    }
    if (!missing.empty())
        c.problem(where + " shows the caption " + caption + ", which has no frame for" + missing);
}

// The labels a1 to a5 are required in every level, the record's extra ones on top. Drop rules and
// winLabel are compared with this list and not with the clip, so an outcome the clip has but the
// record does not declare is still a problem.
void checkCharacter(Checker& c, const rt::TimelineDef& anim, const LevelRecord& rec) {
    std::vector<std::string> labels{"a1", "a2", "a3", "a4", "a5"};
    for (auto& e : rec.variants.extraOutcomes)
        labels.push_back(e);
    for (auto& rule : rec.dropRules)
        if (std::find(labels.begin(), labels.end(), rule.outcome) == labels.end())
            c.problem("drop rule outcome " + rule.outcome + " is no label of AnimUI");
    if (std::find(labels.begin(), labels.end(), rec.winLabel) == labels.end())
        c.problem("winLabel " + rec.winLabel + " is no label of AnimUI");
    for (const std::string& l : labels) {
        int f = Checker::frameOf(anim, l);
        if (!f) {
            c.problem("AnimUI lacks the label " + l);
            continue;
        }
        // Looked up on the label's own frame: a sub-clip placed only on other frames would not be
        // there when AnimUI stands on the label.
        auto sub = c.child(anim, "AnimUI", l, f);
        if (!sub) continue;
        if (l == "a1")
            for (const char* inner : {"a1", "a2", "a3"})
                if (!Checker::frameOf(*sub, inner))
                    c.problem("AnimUI.a1 lacks the inner label " + std::string(inner));
        // a1 is never treated as bound by labels, whatever the record says, so its index cues get
        // the range test below too.
        bool byLabels = l != "a1" && rec.variants.binding(l) != OutcomeBinding::FrameIndex;
        // Bound by its labels alone, a sub-clip without "a2" would have no end script and never end.
        if (l != "a1" && rec.variants.binding(l) == OutcomeBinding::LabelsOnly &&
            !Checker::frameOf(*sub, "a2"))
            c.problem("AnimUI." + l + " is bound by its labels alone and lacks the inner label a2");
        for (const Cue& cue : rec.cues(l)) {
            std::string where = "cue of AnimUI." + l;
            if (cue.at == Cue::At::Label && !Checker::frameOf(*sub, cue.label))
                c.problem(where + " at the label " + cue.label + ", which the sub-clip lacks");
            // The first and last index are excluded: in a sub-clip of 40 frames, 0 and 39 are
            // refused and 1 to 38 pass.
            if (cue.at == Cue::At::FrameIndex && !byLabels &&
                (cue.index <= 0 || cue.index >= sub->frameCount - 1))
                c.problem(where + " at frame index " + std::to_string(cue.index) +
                          ", not between the first and the last of its " + std::to_string(sub->frameCount) +
                          " frames");
            for (const CueStep& st : cue.steps)
                if (st.kind == CueStep::Kind::Caption) checkCaption(c, *sub, st.name, where);
        }
    }
}

void checkLevelClip(Checker& c, const rt::TimelineDef& g, const LevelRecord& rec) {
    for (const char* l : {"start", "game", "main1", "zoom1", "cong", "empty"})
        if (!Checker::frameOf(g, l)) c.problem("gameMc lacks the label " + std::string(l));
    int start = Checker::frameOf(g, "start");
    // A missing label gives 0 and passes here, as the loop above has already reported it.
    if (start > 2) c.problem("gameMc's label start must stand on frame 1 or 2");
    int game = Checker::frameOf(g, "game"), main1 = Checker::frameOf(g, "main1"),
        cong = Checker::frameOf(g, "cong");
    // The checks below ask what stands on main1's frame; with 0 they would accept a child from any
    // frame and prove nothing about main1.
    if (!main1) return;
    // Each container is sought on the frame where it is needed: congUI on cong, Smc on main1, the
    // others on game.
    for (const char* k : kContainers)
        c.child(g, "gameMc", k, std::string(k) == "congUI" ? cong : std::string(k) == "Smc" ? main1 : game);
    for (const char* k : {"DragMc", "H1", "H2", "H3", "H4"})
        c.child(g, "gameMc", k, main1);
    for (auto& rule : rec.dropRules)
        if (!c.placed(g, rule.target, main1))
            c.problem("drop rule target " + rule.target + " is not on main1");

    if (auto bar = c.child(g, "gameMc", "mcContent", main1))
        for (int k = 1; k <= rec.slotCount; ++k) {
            // Slots count from 1: a slotCount of 3 asks for i1 to i3 and imc1 to imc3. Each i clip
            // needs a frame for every object and not just its own, so with 3 slots a clip of 2
            // frames is refused.
            auto obj = c.child(*bar, "mcContent", "i" + std::to_string(k));
            if (obj && obj->frameCount < rec.slotCount)
                c.problem("mcContent.i" + std::to_string(k) + " has fewer frames than objects");
            c.child(*bar, "mcContent", "imc" + std::to_string(k));
        }
    if (auto panel = c.child(g, "gameMc", "Stillo_panel", main1)) {
        for (const char* l : {"a1", "a2"})
            if (!Checker::frameOf(*panel, l)) c.problem("Stillo_panel lacks the label " + std::string(l));
        if (auto bar = c.child(*panel, "Stillo_panel", "Release_btn"))
            if (bar->frameCount != kCountdownSteps)
                c.problem("Stillo_panel.Release_btn has " + std::to_string(bar->frameCount) +
                          " frames, not " + std::to_string(kCountdownSteps));
        c.child(*panel, "Stillo_panel", "Txt");
    }
    if (auto anim = c.child(g, "gameMc", "AnimUI", main1)) checkCharacter(c, *anim, rec);
    if (rec.variants.tutorial)
        if (auto t = c.child(g, "gameMc", "Tutorial", main1))
            if (t->frameCount < 8) c.problem("Tutorial needs pages on frames 2 to 7 and an empty last frame");
    if (rec.glowSpots)
        for (int frame : {game, main1})
            if (auto glow = c.child(g, "gameMc", "Glow", frame))
                for (int n = 1; n <= rec.glowSpots->spotCount; ++n)
                    if (auto spot = c.child(*glow, "Glow", "glow" + std::to_string(n)))
                        c.child(*spot, "Glow.glow" + std::to_string(n), "wrong");
}

} // namespace

std::vector<std::string> checkLevelFile(const rt::Package& package, const rt::ClassDomain& domain,
                                        int fileLevel, const VariantRegistry* variants) {
    std::vector<std::string> out;
    if (!package.level) {
        out.push_back("the file carries no level record");
        return out;
    }
    // The parser adds its findings to the same list. Null means there is no usable record to
    // compare the clips with, so the check ends there.
    std::shared_ptr<const LevelRecord> rec = parseLevelRecord(*package.level, out);
    if (!rec) return out;
    Checker c(domain, out);
    // A signed file of one level is still no file of another: its record would play under the wrong
    // number, and its progress and rewards would be filed there.
    if (rec->level != fileLevel)
        c.problem("the record is of level " + std::to_string(rec->level) + ", the file of level " +
                  std::to_string(fileLevel));
    std::unique_ptr<LevelVariant> code;
    // make is reached only when a code is named and a registry was given, so a named code without
    // a registry counts as unknown. The object made is kept for its own check further down.
    if (!rec->variants.code.empty() && !(variants && (code = variants->make(rec->variants.code))))
        c.problem("the record names the unknown variant code " + rec->variants.code);
    auto doc = package.document.empty() ? nullptr : c.symbol(package.document);
    if (!doc) {
        c.problem("the file has no document");
        return out;
    }
    if (doc->behaviour != "LevelDocument") c.problem("the document is no LevelDocument");
    auto gc = c.child(*doc, "document", "gamecontainer", 1);
    if (!gc) return out;
    if (gc->behaviour != "LevelController") c.problem("gamecontainer is no LevelController");
    if (auto g = c.child(*gc, "gamecontainer", "gameMc")) {
        checkLevelClip(c, *g, *rec);
        if (code) {
            // The variant asks for children by name; without main1 the answer is no for every
            // name.
            int main1 = Checker::frameOf(*g, "main1");
            code->check(
                *rec, [&](const std::string& n) { return main1 && c.placed(*g, n, main1); }, out);
        }
    }
    for (const char* p : kPanels)
        if (!c.symbol(p)) c.problem("no class " + std::string(p) + " for the in-level panels");
    // soundBg is not part of the record's own list, so it is added here.
    std::vector<std::string> sounds = rec->soundNames();
    sounds.push_back("soundBg");
    for (auto& s : sounds)
        if (!domain.findSound(s)) c.problem("no sound " + s);
    return out;
}

} // namespace qv::level_engine

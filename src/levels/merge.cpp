/*
 * Turns a drop of one part on its partner into a played clip and a changed slot. main1 hooks
 * Merge_start and Merge_End to the first and last frames of Obj_Merge. drop works out the
 * direction and calls combine, which records progress, locks input and starts the clip; Merge_End
 * then shows the result and unlocks input. resultSlot_ carries the target slot from combine to
 * Merge_End, unless rebuilt or reset clears it in between.
 */
#include "levels/merge.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "level_engine/clip_util.h"
#include "level_engine/level_controller.h"

namespace qv::levels {

using level_engine::LevelController;

namespace {
constexpr double kSlotOutOfView = 200; // inside the bar: where the whole bar rests when hidden
} // namespace

// read_ is set before parsing, so problems are traced once, and the defaults or partly read values
// serve from then on. Later calls return the cached rule whatever controller they pass.
const MergeRule& Merge::rule(LevelController& c) {
    if (!read_) {
        read_ = true;
        std::vector<std::string> errors;
        if (c.record().mergeRule)
            rule_ = readMergeRule(*c.record().mergeRule, errors);
        else
            errors.push_back("mergeRule: missing");
        for (auto& e : errors)
            c.trace("merge: " + e);
    }
    return rule_;
}

void Merge::check(const level_engine::LevelRecord& rec,
                  const std::function<bool(const std::string&)>& onMain1,
                  std::vector<std::string>& problems) const {
    if (!rec.mergeRule) {
        problems.push_back("the merge code needs a \"mergeRule\"");
        return;
    }
    MergeRule m = readMergeRule(*rec.mergeRule, problems);
    if (!m.messageZone.empty() && !onMain1(m.messageZone))
        problems.push_back("mergeRule.messageZone " + m.messageZone + " is not on main1");
    for (const char* n : {"Obj_Merge", "combinedobject"})
        if (!onMain1(n)) problems.push_back("the merge code needs " + std::string(n) + " on main1");
    // A part that could not be read is 0 and passes here, since readMergeRule has already reported
    // it.
    if (m.first > rec.slotCount || m.second > rec.slotCount)
        problems.push_back("mergeRule.parts: a part beyond the " + std::to_string(rec.slotCount) + " slots");
    // The result is an index into each table: result 5 needs at least six entries. One report
    // covers them all.
    for (auto& t : rec.strInventoryObject)
        if (static_cast<int>(t.size()) <= m.result) {
            problems.push_back("strInventoryObject: every table needs the result's name");
            break;
        }
    for (auto& [label, success] : m.extraEndings)
        if (std::find(rec.variants.extraOutcomes.begin(), rec.variants.extraOutcomes.end(), label) ==
            rec.variants.extraOutcomes.end())
            problems.push_back("mergeRule.extraEndings." + label + " is no extra outcome");
}

void Merge::main1(LevelController& c) {
    const MergeRule& m = rule(c);
    level_engine::show(c.scene("combinedobject"), false);
    if (rt::ClipRef clip = c.scene("Obj_Merge")) {
        // The scripts keep raw pointers to this object and the controller, so both must outlive
        // them.
        LevelController* ctl = &c;
        // The clip rests on its first frame: this runs at the next tick, and after each Merge_End.
        clip->addFrameScript(0, [this, ctl] { Merge_start(*ctl); });
        clip->addFrameScript(level_engine::lastIndex(*clip), [this, ctl] { Merge_End(*ctl); });
    }
    if (!m.restore) return;
    // With parts 2 and 4, puzzle2 == 1 means 2 was dropped on 4: slot 4 shows the result and slot
    // 2 is hidden. puzzle2 wins if both are 1; with neither, nothing changes.
    int shown = c.puzzle2 == 1 ? m.second : c.puzzle3 == 1 ? m.first : 0;
    int gone = c.puzzle2 == 1 ? m.first : m.second;
    if (!shown) return;
    level_engine::stopAt(c.slotObject(shown), m.result);
    level_engine::show(c.slotObject(gone), false);
}

void Merge::Merge_start(LevelController& c) {
    if (rt::ClipRef clip = c.scene("Obj_Merge")) clip->stop();
    // Only on the way back from a combining: the first run comes at main1, during the intro, whose
    // input lock must hold.
    if (ending_ && rule(c).startUnlocks) c.enabletrue();
}

void Merge::Merge_End(LevelController& c) {
    rt::ClipRef clip = c.scene("Obj_Merge");
    if (clip) clip->stop();
    // A slot of 0 skips only the picture; the unlocking and the rewind below still happen.
    if (resultSlot_) level_engine::stopAt(c.slotObject(resultSlot_), rule(c).result);
    resultSlot_ = 0;
    c.enabletrue();
    ending_ = true;
    // ending_ brackets this call alone, so Merge_start can tell a run caused by the rewind from
    // the first one.
    level_engine::stopAt(clip, 1);
    ending_ = false;
}

bool Merge::drop(LevelController& c, rt::Clip& object) {
    const MergeRule& m = rule(c);
    int frame = c.CFrameL;
    auto over = [&](const rt::ClipRef& target) { return target && object.hitTestObject(*target); };
    // The partner is tested before the message zone, so a part touching both combines. Returning
    // true reports the drop as handled.
    if (frame == m.first && over(c.slotObject(m.second))) {
        combine(c, object, true);
        return true;
    }
    if (frame == m.second && over(c.slotObject(m.first))) {
        combine(c, object, false);
        return true;
    }
    bool part = frame == m.first || frame == m.second;
    if ((part || m.messageForAnyObject) && !m.messageZone.empty() && over(c.scene(m.messageZone))) {
        message(c);
        return true;
    }
    return false;
}

void Merge::combine(LevelController& c, rt::Clip& part, bool firstDirection) {
    const MergeRule& m = rule(c);
    // These are the two flags main1 reads when it restores a combined state, so the direction must
    // match there.
    const char* key = firstDirection ? "puzzle2" : "puzzle3";
    (firstDirection ? c.puzzle2 : c.puzzle3) = 1;
    c.setProgress(key, 1);
    part.setVisible(false);
    int own = firstDirection ? m.first : m.second;
    if (rt::ClipRef bg = c.slotBackground(own)) {
        // A tween still running on the bar could move it back into view after setY, so it is
        // stopped first.
        c.platform().loop.killTweensOf(bg.get());
        bg->setY(kSlotOutOfView);
    }
    c.enablefalse();
    // Must be set before the clip plays, as Merge_End reads it. Dropping 4 on 2 leaves 2 here.
    resultSlot_ = firstDirection ? m.second : m.first;
    // Starting at frame 2 passes over the first frame, whose script would stop the clip.
    level_engine::playFrom(c.scene("Obj_Merge"), 2);
}

void Merge::message(LevelController& c) {
    rt::ClipRef msg = c.scene("combinedobject");
    if (!msg) return;
    level_api::ShellAccess* s = c.shell();
    level_engine::showLanguage(msg->child("txt2"), s ? s->Language() : std::string("english"));
    msg->setVisible(true);
    // Each drop has its own timeout: the earliest one still pending hides the message.
    LevelController* ctl = &c;
    // The clip is looked up again when the timeout fires, not kept from now. After drops at 0 and
    // 1000 ms the message goes at 1500 ms.
    c.platform().loop.setTimeout(c.owner(), kMessageMs, [ctl] {
        level_engine::show(ctl->gameMc() ? ctl->gameMc()->child("combinedobject") : nullptr, false);
    });
}

// Both hooks are added only for a label the rule lists. The first frame stops the clip and unlocks
// input, so something else has to play it on to the last frame, which reports the outcome.
void Merge::extraOutcome(LevelController& c, const std::string& label, rt::Clip& sub) {
    const MergeRule& m = rule(c);
    auto it = m.extraEndings.find(label);
    if (it == m.extraEndings.end()) {
        c.trace("merge: no ending for " + label);
        return;
    }
    bool success = it->second;
    rt::Clip* s = &sub;
    LevelController* ctl = &c;
    sub.addFrameScript(0, [s, ctl] {
        s->stop();
        ctl->enabletrue();
    });
    sub.addFrameScript(level_engine::lastIndex(sub), [s, ctl, success] { ctl->outcomeEnds(*s, success); });
}

// A clip still playing then reaches Merge_End with 0, which unlocks input but leaves the slots as
// they are.
void Merge::rebuilt(LevelController& c) {
    (void)c;
    resultSlot_ = 0;
}

// Drops a pending result just as rebuilt does; the cached rule stays.
void Merge::reset(LevelController& c) {
    (void)c;
    resultSlot_ = 0;
}

} // namespace qv::levels

// The character clip `AnimUI`: the intro and waiting pose (sub-clip a1), the reactions, the rescue and
// the time-out (a2 to a5), their start and end scripts and the cues of the level record.

#include <algorithm>

#include "level_engine/clip_util.h"
#include "level_engine/level_controller.h"

namespace qv::level_engine {

namespace {
// Labels in frame order: the order a clip's label list is walked in.
std::vector<std::pair<std::string, int>> labelsInOrder(const rt::Clip& c) {
    // The stable sort keeps labels that share a frame in the order labels() gave them.
    auto l = c.labels();
    std::stable_sort(l.begin(), l.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return l;
}

// Any label besides a2 and a3 gets the a4 hook; a5 does not come here, because startScript()
// handles it apart.
Hook startHook(const std::string& label) {
    return label == "a2" ? Hook::a2_fun1 : label == "a3" ? Hook::a3_fun1 : Hook::a4_fun1;
}
} // namespace

// Binds the intro sub-clip by its inner labels: a1 starts it, a2 opens the countdown, a3 is the
// waiting pose. Any other label gets the record's cues placed at that label; cues placed by frame
// index are not bound here.
void LevelController::AnimUI_fun1() {
    rt::ClipRef a = animUI();
    if (!a) return;
    a->stop();
    apply(record_->variants.input(Hook::AnimUI_fun1));
    rt::ClipRef sub = a->child("a1");
    if (!sub) return;
    rt::Clip* s = sub.get();
    const std::vector<Cue>& cues = record_->cues("a1");
    for (auto& [label, frame] : labelsInOrder(*s)) {
        // Label frames count from 1 and script indexes from 0: a label on frame 12 is bound at
        // index 11.
        int i = frame - 1;
        if (label == "a1")
            s->addFrameScript(i, [this, s] { a1_fun1(*s); });
        else if (label == "a2")
            s->addFrameScript(i, [this, s] { a1_fun2(*s); });
        else if (label == "a3")
            s->addFrameScript(i, [this, s] { a1_fun3(*s); });
        else
            for (const Cue& c : cues)
                if (c.at == Cue::At::Label && c.label == label)
                    s->addFrameScript(i, [this, s, c] { cue(*s, c); });
    }
}

void LevelController::a1_fun1(rt::Clip& sub) {
    sub.stop();
    // Input is locked before the intro plays on from frame 2.
    enablefalse();
    sub.gotoAndPlay(2);
}

void LevelController::a1_fun2(rt::Clip& sub) {
    sub.stop();
    // The countdown opens only while puzzle1 is 0. Once it is 1, entering this frame again resets
    // neither Fcount nor the interval. The flag is still 0 while yes_StilloFun() runs, and that
    // call itself sends the character to its waiting pose.
    if (puzzle1 == 0) yes_StilloFun();
    puzzle1 = 1;
    setProgress("puzzle1", record_->variants.puzzle1Value);
}

void LevelController::a1_fun3(rt::Clip& sub) {
    sub.stop();
    apply(record_->variants.input(Hook::a1_fun3));
    // upFun() runs exactly once either way; the record only chooses whether it comes before or
    // after slideIn().
    bool dragFirst = record_->variants.waitingPoseEndsDragFirst;
    if (dragFirst) upFun();
    rt::ClipRef panel = gameMc_ ? gameMc_->child("Stillo_panel") : nullptr;
    // A panel that has not reached a2 is still opening, and Stillo_fun2() calls slideIn() itself
    // when it gets there.
    if (panel && panel->currentLabel() == "a2") slideIn();
    if (!dragFirst) upFun();
}

void LevelController::waitingPose() {
    rt::ClipRef a = animUI();
    if (!a) return;
    a->gotoAndStop(1);
    // The sub-clip is the one frame 1 holds now: a new one when the clip came from another label.
    if (rt::ClipRef sub = a->child("a1")) sub->gotoAndStop("a3");
}

// Labels a2 to a5 apply their own input hook and are bound by bindOutcome(). Any other label
// unlocks the input and goes to the variant's extraOutcome() when there is a variant_; without one
// it is bound like the rest.
void LevelController::outcomeEntered(const std::string& label) {
    rt::ClipRef a = animUI();
    if (!a) return;
    a->stop();
    if (label == "a2" || label == "a3" || label == "a4" || label == "a5")
        apply(record_->variants.input(label == "a2"   ? Hook::AnimUI_fun2
                                      : label == "a3" ? Hook::AnimUI_fun3
                                      : label == "a4" ? Hook::AnimUI_fun4
                                                      : Hook::AnimUI_fun5));
    else
        enabletrue();
    // The sub-clip bears the label's name: label a3 looks for a child a3. The input call above has
    // been applied even when the child is missing.
    rt::ClipRef sub = a->child(label);
    if (!sub) {
        trace("missing child: AnimUI." + label);
        return;
    }
    if (variant_ && label != "a2" && label != "a3" && label != "a4" && label != "a5") {
        variant_->extraOutcome(*this, label, *sub);
        return;
    }
    bindOutcome(*sub, label);
}

void LevelController::bindOutcome(rt::Clip& sub, const std::string& label) {
    rt::Clip* s = &sub;
    auto start = [this, s, label] { startScript(*s, label); };
    auto end = [this, s, label] { endScript(*s, label); };
    const std::vector<Cue>& cues = record_->cues(label);
    auto cueIndex = [&](const Cue& c) {
        if (c.at == Cue::At::FrameIndex) return c.index;
        if (c.at == Cue::At::FirstFrame) return 0;
        return s->frameOfLabel(c.label) - 1; // -1 when the sub-clip lacks the label
    };
    auto bindCue = [&](const Cue& c) {
        int i = cueIndex(c);
        if (i >= 0) s->addFrameScript(i, [this, s, c] { cue(*s, c); });
    };
    OutcomeBinding form = record_->variants.binding(label);
    // With this form the start sits on index 0 and the end on the last index. The order of binding
    // matters for a cue on the last frame: its afterEnd flag decides whether it is registered
    // before or after the end script.
    if (form == OutcomeBinding::FrameIndex) {
        s->addFrameScript(0, start);
        for (const Cue& c : cues)
            if (!c.afterEnd) bindCue(c);
        s->addFrameScript(lastIndex(*s), end);
        for (const Cue& c : cues)
            if (c.afterEnd) bindCue(c);
        return;
    }
    // By inner labels: a1 the start, a2 the end, each cue at its own label.
    for (auto& [l, frame] : labelsInOrder(*s)) {
        if (l == "a1")
            s->addFrameScript(frame - 1, start);
        else if (l == "a2")
            s->addFrameScript(frame - 1, end);
        else
            for (const Cue& c : cues)
                if (c.at == Cue::At::Label && c.label == l) bindCue(c);
    }
    // This form adds the first and last frames to whatever the inner labels bound, so a sub-clip
    // without a1 or a2 still gets its start and end.
    if (form == OutcomeBinding::InnerLabels) {
        s->addFrameScript(0, start);
        s->addFrameScript(lastIndex(*s), end);
    }
}

void LevelController::startScript(rt::Clip& sub, const std::string& label) {
    sub.stop();
    if (label != "a5") {
        InputCall in = record_->variants.input(startHook(label));
        apply(in);
        // PlayOn is the one answer that makes this function send the sub-clip on to frame 2.
        if (in == InputCall::PlayOn) sub.gotoAndPlay(2);
        return;
    }
    // The time-out starts: it plays on by itself, and (in the locking form) ends a drag in progress.
    InputCall in = record_->variants.input(Hook::a5_fun1);
    apply(in);
    sub.gotoAndPlay(2);
    if (!record_->variants.timeoutCry.empty()) playsound(record_->variants.timeoutCry);
    if (in != InputCall::UnlocksKeepsDrag) upFun();
}

void LevelController::endScript(rt::Clip& sub, const std::string& label) {
    // The record names the winning label: with winLabel "a3", the end of a3 leads to zoom1, and
    // the end of a2, a4 or a5 leads to Breakcall_Fun().
    outcomeEnds(sub, label == record_->winLabel);
}

void LevelController::outcomeEnds(rt::Clip& sub, bool success) {
    sub.stop();
    enabletrue();
    if (success) {
        // Stopped before zoom1 because the tick ends itself there only when the record sets
        // countdownStopsAtZoom1; otherwise it would go on counting behind the banner.
        endCountdown();
        gameMc_->gotoAndStop("zoom1");
        return;
    }
    Breakcall_Fun();
}

void LevelController::cue(rt::Clip& sub, const Cue& c) {
    // Steps run in record order. A missing caption is traced and showLanguage() accepts the null
    // clip, so the steps after it still run.
    for (const CueStep& st : c.steps) {
        switch (st.kind) {
        case CueStep::Kind::Lock:
            enablefalse();
            break;
        case CueStep::Kind::Sound:
            playsound(st.name);
            break;
        case CueStep::Kind::Caption: {
            rt::ClipRef cap = sub.child(st.name);
            if (!cap) trace("missing child: " + sub.name() + "." + st.name);
            showLanguage(cap, shellLanguage());
            break;
        }
        }
    }
}

} // namespace qv::level_engine

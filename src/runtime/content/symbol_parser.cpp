/*
 * Turns the JSON of one symbol or sound into a definition object, reporting what is wrong through
 * a Scope. Parsing goes on after a bad field, so one run can report several errors; a non-null
 * result is no proof of valid input, and the caller has to look at the ErrorList. For a symbol the
 * order of the steps matters: frame count and text style come first, captions may then replace the
 * count and fill in a style, and children take their default span from the final count. Frame
 * numbers and label targets are read here but not checked against the timeline.
 */
#include "runtime/content/symbol_parser.h"

#include <algorithm>

namespace qv::rt::content {

namespace {

// "12" -> 12; frame keys of "actions" are decimal numbers.
std::optional<int> frameKey(const std::string& k) {
    // Nine digits give at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow. Signs and spaces are refused, but leading zeros pass: "07" and "7" are two JSON
    // keys for the same frame.
    if (k.empty() || k.size() > 9) return std::nullopt;
    int v = 0;
    for (char c : k) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Accepts a bare word or an object with one member. Every failure is reported before nullopt is
// returned, so the caller can drop the action without a message of its own.
std::optional<FrameAction> parseAction(const json& a, const Scope& s) {
    FrameAction act;
    if (a.is_string()) {
        const auto& k = a.get_ref<const std::string&>();
        if (k == "stop")
            act.kind = FrameAction::Kind::Stop;
        else if (k == "play")
            act.kind = FrameAction::Kind::Play;
        else if (k == "language")
            act.kind = FrameAction::Kind::GotoLanguageLabel;
        else {
            s.error("unknown action \"" + k + "\"");
            return std::nullopt;
        }
        return act;
    }
    // The size test has to come first: begin() of an empty object must not be dereferenced, and
    // with two members the choice of one would be arbitrary.
    if (!a.is_object() || a.size() != 1) {
        s.error(
            "an action is \"stop\", \"play\", \"language\" or one {\"gotoAndStop\"|\"gotoAndPlay\": target}");
        return std::nullopt;
    }
    const std::string& k = a.begin().key();
    const json& target = a.begin().value();
    bool andStop = k == "gotoAndStop";
    if (!andStop && k != "gotoAndPlay") {
        s.error("unknown action \"" + k + "\"");
        return std::nullopt;
    }
    // The type of the target picks the kind: {"gotoAndStop": 5} becomes GotoAndStop with frame 5,
    // {"gotoAndPlay": "intro"} becomes GotoLabelPlay with label "intro". Whether the label exists
    // is not checked here.
    if (auto f = asInt(target)) {
        act.kind = andStop ? FrameAction::Kind::GotoAndStop : FrameAction::Kind::GotoAndPlay;
        act.frame = *f;
    } else if (target.is_string()) {
        act.kind = andStop ? FrameAction::Kind::GotoLabelStop : FrameAction::Kind::GotoLabelPlay;
        act.label = target.get<std::string>();
    } else {
        s.error("\"" + k + "\" takes a frame number or a label");
        return std::nullopt;
    }
    return act;
}

void parseActions(const json& j, TimelineDef& d, const Scope& s) {
    if (!j.is_object()) {
        s.error("\"actions\" must map frame numbers to actions");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto f = frameKey(it.key());
        // Built before the key is judged, so that the error about a bad key also carries it as
        // context.
        Scope fs = s.inner("actions of frame", 0, it.key());
        if (!f) {
            fs.error("\"" + it.key() + "\" is not a frame number");
            continue;
        }
        // Creates the entry even if no action below is understood. Actions are appended, not
        // assigned, so "07" and "7" add to one list instead of one replacing the other.
        std::vector<FrameAction>& acts = d.actions[*f];
        if (it->is_array()) {
            for (const json& a : *it)
                if (auto act = parseAction(a, fs)) acts.push_back(std::move(*act));
        } else if (auto act = parseAction(*it, fs)) {
            acts.push_back(std::move(*act));
        }
    }
}

// The object form gives a name one frame; the list form can repeat a name and fixes the order of
// labels that share a frame.
void parseLabels(const json& j, TimelineDef& d, const Scope& s) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            auto f = asInt(*it);
            if (!f) {
                s.error("label \"" + it.key() + "\" must name a whole frame number");
                continue;
            }
            d.labels.emplace_back(it.key(), *f);
        }
    } else if (j.is_array()) {
        for (const json& e : j) {
            std::optional<int> f;
            // `f` is filled only when the entry has the right shape, so the one test below covers
            // shape and number alike, and reading e[0] as a string afterwards cannot throw.
            if (e.is_array() && e.size() == 2 && e[0].is_string()) f = asInt(e[1]);
            if (!f) {
                s.error("a label entry is [\"name\", frame]");
                continue;
            }
            d.labels.emplace_back(e[0].get<std::string>(), *f);
        }
    } else {
        s.error("\"labels\" must be an object or a list of [\"name\", frame]");
        return;
    }
    // Clip::currentLabel keeps the last label whose frame is not past the current one, which needs
    // ascending frames. With b at 5 listed before a at 1, frame 6 would otherwise report "a". A
    // stable sort leaves labels on the same frame in the order they were read.
    std::stable_sort(d.labels.begin(), d.labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
}

// Makes one frame per language: the caption becomes the frame's text and the language key its
// label, which is what lets a "language" action find it. `sym` is the symbol that holds `j` and is
// only asked which keys it has.
void parseCaptions(json& j, const json& sym, TimelineDef& d, const ContentRules& rules, const Scope& s) {
    if (!j.is_object() || j.empty()) {
        s.error("\"captions\" must map language keys to texts");
        return;
    }
    std::vector<std::pair<std::string, std::string>> caps;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it->is_string()) {
            s.error("caption \"" + it.key() + "\" must be a text");
            continue;
        }
        // Moves the text out, so the JSON no longer holds it afterwards. This is why `j` is not
        // const here or in parseSymbol.
        caps.emplace_back(it.key(), std::move(it->get_ref<std::string&>()));
    }
    const auto& order = rules.captionLanguages;
    if (!order.empty()) {
        std::vector<std::pair<size_t, size_t>> ranked; // (place in the table, place in caps)
        for (size_t i = 0; i < caps.size(); ++i) {
            // An unknown language ranks at order.size(), behind the known ones, and is reported
            // but kept. With the table en, de, fr and captions de, en, xx the ranks are 1, 0, 3,
            // giving en, de, xx. An empty table skips this step: no key is refused and the order
            // stays as read.
            size_t r =
                static_cast<size_t>(std::find(order.begin(), order.end(), caps[i].first) - order.begin());
            if (r == order.size()) s.error("unknown language key \"" + caps[i].first + "\" in captions");
            ranked.emplace_back(r, i);
        }
        std::sort(ranked.begin(), ranked.end());
        std::vector<std::pair<std::string, std::string>> sorted;
        sorted.reserve(caps.size());
        for (auto& [r, i] : ranked)
            sorted.push_back(std::move(caps[i]));
        caps = std::move(sorted);
    }
    if (sym.contains("labels")) s.error("a caption symbol takes its labels from its captions");
    int n = static_cast<int>(caps.size());
    // frameCount still holds what "frames" said, so the comparison must precede the assignment
    // below. `n` leaves out captions that were not texts, so one bad caption can cause this error
    // as well.
    if (sym.contains("frames") && d.frameCount != n)
        s.error("\"frames\" " + std::to_string(d.frameCount) + " differs from the " + std::to_string(n) +
                " captions");
    d.frameCount = n;
    d.labels.clear();
    for (int i = 0; i < n; ++i) {
        // Frames count from 1: the first caption lands on frame 1. The labels come out in
        // ascending order and need no sort.
        d.labels.emplace_back(caps[static_cast<size_t>(i)].first, i + 1);
        d.frameTexts[i + 1] = std::move(caps[static_cast<size_t>(i)].second);
    }
    // Without a text style Clip::captionOf returns an empty string and the captions would not
    // show. parseText must have run before this, or its style would replace the default unseen.
    if (!d.text) d.text = TextStyle{};
}

void parseShape(const json& j, ShapeDef& sh, const Scope& s) {
    if (!checkObject(j, {"kind", "x", "y", "w", "h", "r", "fill", "line", "lineWidth"}, s)) return;
    // Stays empty if "kind" is missing, which then ends in the unknown-kind error below.
    std::string kind;
    readString(j, "kind", kind, s);
    if (kind == "box")
        sh.kind = ShapeDef::Kind::Box;
    else if (kind == "roundbox")
        sh.kind = ShapeDef::Kind::RoundBox;
    else if (kind == "ellipse")
        sh.kind = ShapeDef::Kind::Ellipse;
    else
        s.error("unknown shape kind \"" + kind + "\"");
    readNumber(j, "x", sh.x, s);
    readNumber(j, "y", sh.y, s);
    readSize(j, "w", sh.w, s);
    readSize(j, "h", sh.h, s);
    readSize(j, "r", sh.radius, s);
    readColor(j, "fill", sh.fill, s);
    readColor(j, "line", sh.line, s);
    readSize(j, "lineWidth", sh.lineWidth, s);
}

void parseText(const json& j, TimelineDef& d, const Scope& s) {
    if (!checkObject(j, {"x", "y", "w", "h", "size", "color", "align", "bold", "field", "value"}, s)) return;
    // Filled apart and stored at the end, so a "text" that fails checkObject leaves d.text unset.
    // A bad single field is reported, but the style is still stored.
    TextStyle t;
    readNumber(j, "x", t.x, s);
    readNumber(j, "y", t.y, s);
    readSize(j, "w", t.w, s);
    readSize(j, "h", t.h, s);
    readSize(j, "size", t.size, s);
    readColor(j, "color", t.color, s);
    std::string align = "center";
    readString(j, "align", align, s);
    if (align == "left")
        t.align = TextStyle::Align::Left;
    else if (align == "center")
        t.align = TextStyle::Align::Center;
    else if (align == "right")
        t.align = TextStyle::Align::Right;
    else
        s.error("unknown alignment \"" + align + "\"");
    readBool(j, "bold", t.bold, s);
    readBool(j, "field", t.field, s);
    // The value belongs to the definition, not the style: Clip::build copies it as the clip's
    // starting text.
    readString(j, "value", d.fieldText, s);
    d.text = t;
}

void parseKeys(const json& j, PlacementDef& p, const Scope& s) {
    if (!j.is_array()) {
        s.error("\"keys\" must be a list");
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const json& k = j[i];
        Scope ks = s.inner("key", i + 1);
        if (!checkObject(k, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible"}, ks))
            continue;
        // A key starts from the placement, so that it need only say what moves.
        TransformKey t{0, p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha, p.visible};
        // A key without a frame is reported and still added, at frame 0, so that its other fields
        // are checked too.
        if (!k.contains("frame")) ks.error("a key needs \"frame\"");
        readInt(k, "frame", t.frame, ks);
        readNumber(k, "x", t.x, ks);
        readNumber(k, "y", t.y, ks);
        readNumber(k, "scaleX", t.scaleX, ks);
        readNumber(k, "scaleY", t.scaleY, ks);
        readNumber(k, "rotation", t.rotation, ks);
        readNumber(k, "alpha", t.alpha, ks);
        readBool(k, "visible", t.visible, ks);
        p.keys.push_back(t);
    }
    // Clip::applyKeys stops at the first key past the current frame, so it relies on this order.
    // Keys on one frame keep their written order, which allows a jump: with x 0 at frame 1, then
    // 50 and 100 both at frame 10, the clip glides towards 50 and shows 100 on frame 10.
    std::stable_sort(p.keys.begin(), p.keys.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
}

// Both ends are inclusive, so 3 means frames 3 to 3. On an error the placement keeps the span it
// came with. A reversed pair such as [5, 2] is stored as it is and holds no frame.
void parseSpan(const json& j, PlacementDef& p, const Scope& s) {
    if (auto f = asInt(j)) {
        p.firstFrame = p.lastFrame = *f;
        return;
    }
    std::optional<int> a, b;
    if (j.is_array() && j.size() == 2) {
        a = asInt(j[0]);
        b = asInt(j[1]);
    }
    if (!a || !b) {
        s.error("\"frames\" of a child is a frame or [first, last]");
        return;
    }
    p.firstFrame = *a;
    p.lastFrame = *b;
}

void parseChildren(const json& j, TimelineDef& d, const ContentRules& rules, const Scope& s) {
    if (!j.is_array()) {
        s.error("\"children\" must be a list");
        return;
    }
    // Tested before reserve(), so that an oversized list costs no memory for definitions.
    if (j.size() > rules.limits.maxChildren) {
        s.error(std::to_string(j.size()) + " children, more than " +
                std::to_string(rules.limits.maxChildren));
        return;
    }
    d.children.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const json& c = j[i];
        // Taken before checkObject so that even errors about a malformed child can carry its name.
        // The view points into `j`, which must stay unchanged while the scope is in use.
        std::string_view instance;
        if (c.is_object())
            if (auto it = c.find("name"); it != c.end() && it->is_string())
                instance = it->get_ref<const std::string&>();
        Scope cs = s.inner("child", i + 1, instance);
        if (!checkObject(c,
                         {"name", "symbol", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
                          "visible", "w", "h", "keys"},
                         cs))
            continue;
        PlacementDef p;
        // A child without "frames" lives on the whole timeline. In a symbol with three captions
        // that is 1 to 3, because the caption count has replaced frameCount by now.
        p.firstFrame = 1;
        p.lastFrame = d.frameCount;
        readString(c, "name", p.name, cs);
        readString(c, "symbol", p.symbol, cs);
        if (p.symbol.empty()) cs.error("a child needs \"symbol\"");
        if (c.contains("frames")) parseSpan(c["frames"], p, cs);
        readNumber(c, "x", p.x, cs);
        readNumber(c, "y", p.y, cs);
        readNumber(c, "scaleX", p.scaleX, cs);
        readNumber(c, "scaleY", p.scaleY, cs);
        readNumber(c, "rotation", p.rotation, cs);
        readNumber(c, "alpha", p.alpha, cs);
        readBool(c, "visible", p.visible, cs);
        for (const char* k : {"w", "h"}) {
            if (!c.contains(k)) continue;
            // Starting at -1 keeps a value that could not be read from passing as a size. A
            // missing key leaves the optional unset, and the clip then keeps its plain scale.
            double v = -1;
            readNumber(c, k, v, cs);
            if (v <= 0)
                cs.error(std::string("\"") + k + "\" must be above 0");
            else
                (k[0] == 'w' ? p.width : p.height) = v;
        }
        // Must follow the placement's own fields, since the keys copy them as their defaults.
        if (c.contains("keys")) parseKeys(c["keys"], p, cs);
        // The position in this list becomes the clip's placement number, which decides the
        // stacking order of placed children.
        d.children.push_back(std::move(p));
    }
}

void parseParams(const json& j, TimelineDef& d, const ContentRules& rules, const Scope& s) {
    if (!j.is_object()) {
        s.error("\"params\" must be an object");
        return;
    }
    if (j.size() > rules.limits.maxParams) {
        s.error(std::to_string(j.size()) + " params, more than " + std::to_string(rules.limits.maxParams));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Params are kept as text whatever their JSON type: 3 and "3" both become "3", and true
        // becomes "true". Null, lists and objects are refused.
        if (it->is_string())
            d.params[it.key()] = it->get<std::string>();
        else if (it->is_number() || it->is_boolean())
            d.params[it.key()] = it->dump();
        else
            s.error("param \"" + it.key() + "\" must be a text, a number or true/false");
    }
}

} // namespace

// Returns null only when checkObject rejects the symbol as a whole; other errors still yield a
// definition.
std::shared_ptr<TimelineDef> parseSymbol(const std::string& name, json& j, const ContentRules& rules,
                                         ErrorList& errors) {
    Scope s{&errors, name};
    if (!checkObject(j,
                     {"frames", "labels", "actions", "children", "shape", "text", "captions", "mouseEnabled",
                      "mouseChildren", "behaviour", "params"},
                     s))
        return nullptr;
    auto d = std::make_shared<TimelineDef>();
    d->name = name;
    readInt(j, "frames", d->frameCount, s);
    if (j.contains("text")) parseText(j["text"], *d, s.inner("text"));
    if (auto c = j.find("captions"); c != j.end())
        parseCaptions(*c, j, *d, rules, s);
    else if (j.contains("labels"))
        parseLabels(j["labels"], *d, s);
    if (j.contains("actions")) parseActions(j["actions"], *d, s);
    if (j.contains("children")) parseChildren(j["children"], *d, rules, s);
    if (j.contains("shape")) parseShape(j["shape"], d->shape, s.inner("shape"));
    readBool(j, "mouseEnabled", d->mouseEnabled, s);
    readBool(j, "mouseChildren", d->mouseChildren, s);
    readString(j, "behaviour", d->behaviour, s);
    // A missing behaviour is fine; one that is present but empty is not.
    if (j.contains("behaviour") && d->behaviour.empty()) s.error("\"behaviour\" must name a behaviour");
    if (j.contains("params")) parseParams(j["params"], *d, rules, s);
    // A text field shows its own text on every frame, so captions in it would not be seen. Text
    // and captions must both have been parsed by this point.
    if (d->text && d->text->field && !d->frameTexts.empty())
        s.error("a caption symbol cannot be a text field");
    return d;
}

std::shared_ptr<SoundDef> parseSound(const std::string& name, const json& j, const ContentRules& rules,
                                     ErrorList& errors) {
    Scope s{&errors, name};
    if (!checkObject(j, {"wave", "notes", "noteMs", "attackMs", "releaseMs", "gain"}, s)) return nullptr;
    auto d = std::make_shared<SoundDef>();
    d->name = name;
    std::string wave = "sine";
    readString(j, "wave", wave, s);
    if (wave == "sine")
        d->wave = SoundDef::Wave::Sine;
    else if (wave == "square")
        d->wave = SoundDef::Wave::Square;
    else if (wave == "triangle")
        d->wave = SoundDef::Wave::Triangle;
    else if (wave == "saw")
        d->wave = SoundDef::Wave::Saw;
    else if (wave == "noise")
        d->wave = SoundDef::Wave::Noise;
    else
        s.error("unknown wave \"" + wave + "\"");
    if (j.contains("notes")) {
        const json& n = j["notes"];
        if (!n.is_array() || n.empty() || n.size() > rules.limits.maxNotes) {
            s.error("\"notes\" must list 1 to " + std::to_string(rules.limits.maxNotes) + " frequencies");
        } else {
            // Cleared only once the list as a whole is acceptable, so a missing or refused "notes"
            // leaves the definition's initial notes in force.
            d->notes.clear();
            for (const json& f : n) {
                // 20000 itself passes, 0 does not. A bad note is skipped and the rest are still
                // read.
                if (!f.is_number() || f.get<double>() <= 0 || f.get<double>() > 20000) {
                    s.error("a note is a frequency above 0 and up to 20000 Hz");
                    continue;
                }
                d->notes.push_back(f.get<double>());
            }
        }
    }
    readSize(j, "noteMs", d->noteMs, s);
    readSize(j, "attackMs", d->attackMs, s);
    readSize(j, "releaseMs", d->releaseMs, s);
    readSize(j, "gain", d->gain, s);
    // These limits test the finished definition, not the JSON, so they hold for default values
    // too. A length of 0 is refused for the note but not by these tests for attack and release.
    if (d->noteMs <= 0 || d->noteMs > 60000) s.error("\"noteMs\" must be above 0 and up to 60000");
    if (d->attackMs > 60000 || d->releaseMs > 60000) s.error("attack and release are at most 60000 ms");
    if (d->gain > 1) s.error("\"gain\" must be between 0 and 1");
    return d;
}

} // namespace qv::rt::content

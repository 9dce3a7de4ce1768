/*
 * Turns driver paths into clips and clips back into paths. resolvePath walks down from the
 * document, or from the stage's root after the prefix "(stage).", taking one segment at a time
 * through step. pathOf climbs the parents instead and uses childSegment, so an unnamed clip gets
 * the "#N" form that step reads. A failed lookup comes back as a null clip with a message, not as
 * an exception.
 */
#include "app/headless/clip_paths.h"

#include <charconv>
#include <vector>

#include "runtime/display/stage.h"

namespace qv::app::headless {

namespace {
rt::ClipRef step(const rt::Clip& from, std::string_view seg) {
    // The index counts only when the digits run to the end of the segment. "#12a", or an index
    // with no child, falls through to the lookups by name.
    if (seg.size() > 1 && seg[0] == '#') {
        int index = -1;
        auto [end, ec] = std::from_chars(seg.data() + 1, seg.data() + seg.size(), index);
        if (ec == std::errc() && end == seg.data() + seg.size()) {
            if (auto c = from.childAt(index)) return c;
        }
    }
    if (auto c = from.child(seg)) return c;
    return from.ref(seg);
}
} // namespace

Resolved resolvePath(const rt::ClipRef& document, std::string_view path) {
    if (!document) return {nullptr, "no document"};
    if (path == ".") return {document, {}};
    if (path.empty()) return {nullptr, "empty path"};
    rt::ClipRef at = document;
    size_t start = 0;
    // What the game shows over its document (a rewarded video, a service's own view) is named from
    // the stage, the way pathOf names it.
    constexpr std::string_view kStage = "(stage).";
    if (path.substr(0, kStage.size()) == kStage) {
        if (!document->stage()) return {nullptr, "not found: " + std::string(path) + " (no stage)"};
        at = document->stage()->root();
        start = kStage.size();
    }
    while (true) {
        size_t dot = path.find('.', start);
        std::string_view seg = path.substr(start, dot == std::string_view::npos ? path.npos : dot - start);
        // Catches doubled, leading and trailing dots: in "a." the second round starts past the dot
        // and finds nothing.
        if (seg.empty()) return {nullptr, "bad path: " + std::string(path)};
        rt::ClipRef next = step(*at, seg);
        if (!next) {
            // Names the part that did resolve. For "a.b.c" failing at c, start is 4, so the text
            // before the dot is "a.b".
            std::string where = start == 0 ? "." : std::string(path.substr(0, start - 1));
            return {nullptr,
                    "not found: " + std::string(path) + " (" + where + " has no " + std::string(seg) + ")"};
        }
        at = std::move(next);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return {at, {}};
}

std::string childSegment(const rt::Clip& child, int index) {
    return child.name().empty() ? "#" + std::to_string(index) : child.name();
}

std::string joinPath(const std::string& parent, const std::string& segment) {
    return parent == "." ? segment : parent + "." + segment;
}

// Segments are collected from the clip upwards and joined in reverse, giving for example "menu.#2"
// for the unnamed child at index 2 of menu. The climb stops at the document; otherwise it runs to
// the top of the tree, whose own name is left out.
std::string pathOf(const rt::Clip& clip, const rt::Clip& document) {
    if (&clip == &document) return ".";
    std::vector<std::string> segs;
    const rt::Clip* c = &clip;
    bool inDocument = false;
    while (c->parent()) {
        segs.push_back(childSegment(*c, c->parent()->childIndex(c)));
        c = c->parent();
        if (c == &document) {
            inDocument = true;
            break;
        }
    }
    // Outside the document: named from the stage's root, or from the top of a tree no stage holds.
    bool onStageRoot = c->stage() && c == c->stage()->root().get();
    // Inside the document the text starts empty, so the first segment gets no dot before it.
    std::string out = inDocument ? "" : onStageRoot ? "(stage)" : "(off stage)";
    for (auto it = segs.rbegin(); it != segs.rend(); ++it) {
        if (!out.empty()) out += '.';
        out += *it;
    }
    return out;
}

} // namespace qv::app::headless

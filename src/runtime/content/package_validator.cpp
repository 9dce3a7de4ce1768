/*
 * Checks a parsed package for references and sizes that do not fit together, and collects the
 * problems rather than stopping at the first. Names come first, then each symbol on its own, then
 * a walk over placements that measures nesting and clip counts, and last the promised names. The
 * walk stores its results in a table keyed by definition, which the size check reads, so it has to
 * run before that check. Placements resolve through the target domain ahead of the package, so the
 * walk can pass through definitions that belong to other packages.
 */
#include "runtime/content/package_validator.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "runtime/content/error_list.h"

namespace qv::rt {

namespace {

std::string range(int first, int last) {
    return std::to_string(first) + ".." + std::to_string(last);
}

// Made for one run over one package. It keeps references to the package and the limits and a plain
// pointer to the domain, so all of them must outlive it.
class Validator {
  public:
    Validator(const Package& p, const ClassDomain* target, const PackageLimits& lim)
        : p_(p), target_(target), behaviours_(target ? target->behaviours().get() : nullptr), lim_(lim),
          errors_(lim.maxErrors) {}

    std::vector<PackageError> run() {
        checkNames();
        for (auto& [n, d] : p_.symbols)
            checkSymbol(*d);
        for (auto& [n, d] : p_.symbols)
            walk(d.get());
        // Needs the walk finished for all symbols: a symbol without an entry in info_ would get
        // the defaults and pass as one level and one clip.
        for (auto& [n, d] : p_.symbols)
            checkSize(*d);
        for (auto& r : p_.requirements)
            checkRequirement(r);
        return errors_.take();
    }

  private:
    // Depth and clips start at 1 because the instance itself counts. They are final once state is
    // 2.
    struct Info {
        int state = 0; // 0 unseen, 1 on the current path, 2 done
        int depth = 1;
        uint64_t clips = 1;
    };

    // The definition a placement of `name` gets at run time.
    const TimelineDef* resolve(const std::string& name) const {
        // The domain goes first, so a definition it already knows wins over one of the same name
        // in this package. The raw pointer outlives `d`, so the domain has to keep the definition
        // alive during validation.
        if (target_)
            if (auto d = target_->findSymbol(name)) return d.get();
        auto it = p_.symbols.find(name);
        return it == p_.symbols.end() ? nullptr : it->second.get();
    }

    void error(const std::string& symbol, std::string message) { errors_.add(symbol, std::move(message)); }

    void checkNames() {
        if (!p_.document.empty() && !p_.symbols.count(p_.document))
            error({}, "document symbol \"" + p_.document + "\" is missing");
        if (target_ && target_->hasPackage(p_.name)) error({}, "package is already loaded into this domain");
        for (auto& [n, d] : p_.sounds)
            if (p_.symbols.count(n)) error(n, "is both a symbol and a sound");
        // Without a domain there is nothing to clash with, and `clash` dereferences target_.
        if (!target_) return;
        auto clash = [&](const std::string& n) {
            if (target_->definesOwn(n))
                error(n, "already defined by package \"" + target_->ownerOf(n) + "\"");
        };
        for (auto& [n, d] : p_.symbols)
            clash(n);
        for (auto& [n, d] : p_.sounds)
            clash(n);
    }

    void checkSymbol(const TimelineDef& d) {
        const std::string& s = d.name;
        int n = d.frameCount;
        if (n < 1) error(s, "has " + std::to_string(n) + " frames, needs at least 1");
        if (n > lim_.maxFrames)
            error(s, std::to_string(n) + " frames, more than " + std::to_string(lim_.maxFrames));
        // Filled completely before the actions are checked, because an action may jump to a label
        // that stands on a later frame.
        std::set<std::string, std::less<>> labels;
        for (auto& [l, f] : d.labels) {
            if (l.empty()) error(s, "a label needs a name");
            if (f < 1 || f > n)
                error(s, "label \"" + l + "\" at frame " + std::to_string(f) + " is outside frames " +
                             range(1, n));
            if (!labels.insert(l).second) error(s, "label \"" + l + "\" appears twice");
        }
        for (auto& [f, acts] : d.actions) {
            std::string at = "action at frame " + std::to_string(f);
            if (f < 1 || f > n) error(s, at + " is outside frames " + range(1, n));
            if (acts.size() > lim_.maxActionsPerFrame)
                error(s, std::to_string(acts.size()) + " actions at frame " + std::to_string(f) +
                             ", more than " + std::to_string(lim_.maxActionsPerFrame));
            for (const FrameAction& a : acts) {
                using K = FrameAction::Kind;
                // A jump uses either `frame` or `label` depending on its kind, so just the field
                // that belongs to the kind is checked.
                if ((a.kind == K::GotoAndStop || a.kind == K::GotoAndPlay) && (a.frame < 1 || a.frame > n))
                    error(s, at + " goes to frame " + std::to_string(a.frame) + " outside frames " +
                                 range(1, n));
                if ((a.kind == K::GotoLabelStop || a.kind == K::GotoLabelPlay) && !labels.count(a.label))
                    error(s, at + " goes to unknown label \"" + a.label + "\"");
            }
        }
        for (size_t i = 0; i < d.children.size(); ++i) {
            const PlacementDef& c = d.children[i];
            std::string who = "child " + std::to_string(i + 1) + (c.name.empty() ? "" : " (" + c.name + ")");
            // Both ends are inclusive, so a placement on a single frame has equal ends. In a
            // symbol of 10 frames, 5..10 passes, while 0..3, 8..11 and 6..5 are reported.
            if (c.firstFrame < 1 || c.lastFrame > n || c.firstFrame > c.lastFrame)
                error(s, who + " spans frames " + range(c.firstFrame, c.lastFrame) + " outside frames " +
                             range(1, n));
            // A placement with an empty symbol name is let through here.
            if (!c.symbol.empty() && !resolve(c.symbol))
                error(s, who + " places unknown symbol \"" + c.symbol + "\"");
            for (size_t k = 0; k < c.keys.size(); ++k) {
                int kf = c.keys[k].frame;
                if (kf < c.firstFrame || kf > c.lastFrame)
                    error(s, who + " has a key at frame " + std::to_string(kf) + " outside its span " +
                                 range(c.firstFrame, c.lastFrame));
                // Compares neighbours, which finds each repeated frame when the keys are in frame
                // order.
                if (k > 0 && c.keys[k - 1].frame == kf)
                    error(s, who + " has two keys at frame " + std::to_string(kf));
            }
        }
        if (!d.behaviour.empty() && !(behaviours_ && behaviours_->has(d.behaviour)))
            error(s, "unknown behaviour \"" + d.behaviour + "\"");
    }

    // Depth and size of every instance, and cycles, by a walk over placements that keeps its own stack:
    // a package may chain thousands of symbols, deeper than the program's stack.
    void walk(const TimelineDef* root) {
        // Reached earlier from another root. Skipping it means each definition's placements are
        // gone through once, however many symbols share it.
        if (info_[root].state == 2) return;
        struct Frame {
            const TimelineDef* d;
            size_t next;
            int depth;
            uint64_t clips;
        };
        // Sums stop one above the limit, which is enough for checkSize to see the excess. Since
        // both operands stay at or below the cap, adding them cannot wrap, even where symbols that
        // place each other twice over many levels would double the count each time.
        const uint64_t cap = lim_.maxInstanceClips + 1;
        auto add = [cap](uint64_t a, uint64_t b) { return std::min(cap, a + b); };
        // Each frame gathers the totals of one symbol while its children are visited. If A places
        // B twice and B places C once, C ends with depth 1 and 1 clip, B with 2 and 2, and A with
        // depth 3 and 1 + 2 + 2 = 5 clips.
        std::vector<Frame> stack{{root, 0, 1, 1}};
        info_[root].state = 1;
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next < f.d->children.size()) {
                // `next` moves on before the child is entered, so the loop resumes at the
                // following placement when the child is done. A name that resolves to nothing adds
                // neither depth nor clips.
                const TimelineDef* c = resolve(f.d->children[f.next++].symbol);
                if (!c) continue;
                // This reference stays valid when the map grows, as unordered_map does not move
                // its elements.
                Info& ci = info_[c];
                if (ci.state == 2) {
                    f.depth = std::max(f.depth, ci.depth + 1);
                    f.clips = add(f.clips, ci.clips);
                } else if (ci.state == 1) {
                    // The child is already open further down the stack. It is reported but not
                    // entered again, which is what lets the walk end on a cycle.
                    reportCycle(stack, c);
                } else {
                    ci.state = 1;
                    // push_back may move the stack's storage and leave `f` dangling, so `f` is not
                    // touched after this in the current turn.
                    stack.push_back({c, 0, 1, 1});
                }
                continue;
            }
            // Copied because pop_back destroys the element `f` refers to.
            Frame done = f;
            stack.pop_back();
            Info& in = info_[done.d];
            in.state = 2;
            in.depth = done.depth;
            in.clips = done.clips;
            // The second place where a child's totals reach its parent: here for a child just
            // finished, above for one that was finished before.
            if (!stack.empty()) {
                stack.back().depth = std::max(stack.back().depth, done.depth + 1);
                stack.back().clips = add(stack.back().clips, done.clips);
            }
        }
    }

    // The stack may begin with symbols that merely lead to the cycle, so the path starts where
    // `again` first appears. With Root, A, B on the stack and B placing A, the text is "contains
    // itself through A > B > A".
    template <class Stack> void reportCycle(const Stack& stack, const TimelineDef* again) {
        std::string path;
        bool on = false;
        for (auto& f : stack) {
            if (f.d == again) on = true;
            if (on) path += f.d->name + " > ";
        }
        error(again->name, "contains itself through " + path + again->name);
    }

    void checkSize(const TimelineDef& d) {
        const Info& in = info_[&d];
        if (in.depth > lim_.maxNesting)
            error(d.name, "nests " + std::to_string(in.depth) + " levels deep, more than " +
                              std::to_string(lim_.maxNesting));
        // The count is capped, so the message gives the limit and not the real number, unlike the
        // depth above.
        if (in.clips > lim_.maxInstanceClips)
            error(d.name,
                  "an instance would build more than " + std::to_string(lim_.maxInstanceClips) + " clips");
    }

    void checkRequirement(const Requirement& r) {
        const TimelineDef* d = resolve(r.symbol);
        if (!d) {
            error(r.symbol, "required symbol is missing");
            return;
        }
        // Follows one name per level. For "panel.ok" it finds the child "panel", resolves the
        // symbol placed there, and looks for "ok" among that symbol's children.
        for (const std::string& path : r.children) {
            const TimelineDef* cur = d;
            size_t start = 0;
            while (cur) {
                size_t dot = path.find('.', start);
                std::string part =
                    path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
                // The first placement with the name is the one followed. An empty part never
                // matches, so "a..b" is reported as missing instead of picking an unnamed
                // placement.
                auto it =
                    std::find_if(cur->children.begin(), cur->children.end(),
                                 [&](const PlacementDef& c) { return !part.empty() && c.name == part; });
                if (it == cur->children.end()) {
                    error(r.symbol, "required child \"" + path + "\" is missing");
                    break;
                }
                // The last name just has to exist; the symbol it places is not resolved here.
                if (dot == std::string::npos) break;
                cur = resolve(it->symbol); // an unknown symbol is reported by its placement
                start = dot + 1;
            }
        }
        for (const std::string& l : r.labels)
            if (std::none_of(d->labels.begin(), d->labels.end(), [&](auto& e) { return e.first == l; }))
                error(r.symbol, "required label \"" + l + "\" is missing");
    }

    const Package& p_;
    const ClassDomain* target_;
    const BehaviourRegistry* behaviours_;
    const PackageLimits& lim_;
    ErrorList errors_;
    // Keyed by address and not by name, since the domain and the package can hold different
    // definitions under the same name.
    std::unordered_map<const TimelineDef*, Info> info_;
};

} // namespace

std::vector<PackageError> validatePackage(const Package& package, const ClassDomain* target,
                                          const PackageLimits& limits) {
    return Validator(package, target, limits).run();
}

} // namespace qv::rt

#pragma once
// Symbols built in code for the display and input tests: a small library that stands in for a content
// package's class domain, with per-symbol set-up code that runs where a behaviour would attach.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/clip.h"

namespace qv::rt::testing {

class SymbolLibrary : public SymbolSource, public std::enable_shared_from_this<SymbolLibrary> {
  public:
    static std::shared_ptr<SymbolLibrary> make() { return std::make_shared<SymbolLibrary>(); }

    // A symbol of `frames` frames with (label, frame) pairs.
    TimelineDef& symbol(const std::string& name, int frames = 1,
                        std::vector<std::pair<std::string, int>> labels = {}) {
        auto d = std::make_shared<TimelineDef>();
        d->name = name;
        d->frameCount = frames;
        d->labels = std::move(labels);
        syms_[name] = d;
        return *d;
    }
    TimelineDef& def(const std::string& name) { return *syms_.at(name); }

    // Places `symbol` as the child `instance` of `parent` on the frames first..last.
    PlacementDef& place(const std::string& parent, const std::string& instance, const std::string& symbol,
                        int first = 1, int last = 1, double x = 0, double y = 0) {
        PlacementDef p;
        p.name = instance;
        p.symbol = symbol;
        p.firstFrame = first;
        p.lastFrame = last;
        p.x = x;
        p.y = y;
        auto& kids = syms_.at(parent)->children;
        kids.push_back(p);
        return kids.back();
    }

    // Code that runs on every new instance of `symbol` after its frame-1 children exist and before its
    // frame-1 handler (what a behaviour does).
    void onCreate(const std::string& symbol, std::function<void(Clip&)> fn) {
        setups_[symbol] = std::move(fn);
    }

    ClipRef create(const std::string& name) { return Clip::create(syms_.at(name), shared_from_this()); }

    std::shared_ptr<const TimelineDef> findSymbol(std::string_view name) const override {
        auto it = syms_.find(std::string(name));
        return it == syms_.end() ? nullptr : it->second;
    }
    void attachBehaviour(Clip& clip) const override {
        auto it = setups_.find(clip.def().name);
        if (it != setups_.end()) it->second(clip);
    }

  private:
    std::map<std::string, std::shared_ptr<TimelineDef>> syms_;
    std::map<std::string, std::function<void(Clip&)>> setups_;
};

// What ran, in order.
struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    std::function<void()> note(std::string s) {
        return [this, s] { add(s); };
    }
    std::string joined() const {
        std::string out;
        for (auto& l : lines)
            out += (out.empty() ? "" : " ") + l;
        return out;
    }
    std::string take() {
        std::string out = joined();
        lines.clear();
        return out;
    }
};

inline FrameAction stopAction() {
    return FrameAction{FrameAction::Kind::Stop, 0, {}};
}
inline FrameAction gotoStop(int frame) {
    return FrameAction{FrameAction::Kind::GotoAndStop, frame, {}};
}
inline FrameAction gotoPlayLabel(std::string label) {
    return FrameAction{FrameAction::Kind::GotoLabelPlay, 0, std::move(label)};
}

} // namespace qv::rt::testing

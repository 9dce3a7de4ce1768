#pragma once
// The seams where a level's own code joins the engine. A level whose record names variant code
// ("variants.code") gets one instance of it per controller; every hook does nothing unless the
// variant says otherwise, so that most levels are data alone.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/clip.h"

namespace qv::level_engine {

class LevelController;
struct LevelRecord;

class LevelVariant {
  public:
    virtual ~LevelVariant() = default;
    // main1Handler, right after the progress record is marked and before the character clip is bound:
    // where a combining level prepares its combining clip and its message.
    virtual void main1(LevelController& c) { (void)c; }
    // The character clip entered a label beyond a5 (the record's extraOutcomes); `sub` is its sub-clip.
    virtual void extraOutcome(LevelController& c, const std::string& label, rt::Clip& sub) {
        (void)c, (void)label, (void)sub;
    }
    // upFun, for a drop that met no drop rule, before the glow spots are tested: true when the variant
    // took the drop (a combining, a message), so that no spot is tested.
    virtual bool drop(LevelController& c, rt::Clip& object) {
        (void)c, (void)object;
        return false;
    }
    // After each rebuild of the inventory bar (a lost heart, a new attempt, the start).
    virtual void rebuilt(LevelController& c) { (void)c; }
    // A new attempt (ResetFun) or a new run (resets): the variant's own fields go back.
    virtual void reset(LevelController& c) { (void)c; }
    // checkLevelFile: what the variant needs of the record and of the level file, one line a problem;
    // `onMain1` tells whether the level clip has a child of that name on main1.
    virtual void check(const LevelRecord& rec, const std::function<bool(const std::string&)>& onMain1,
                       std::vector<std::string>& problems) const {
        (void)rec, (void)onMain1, (void)problems;
    }
};

class VariantRegistry {
  public:
    using Factory = std::function<std::unique_ptr<LevelVariant>()>;
    // False when the name is empty or taken.
    bool add(const std::string& name, Factory f) {
        if (name.empty() || !f || factories_.count(name)) return false;
        factories_.emplace(name, std::move(f));
        return true;
    }
    bool has(const std::string& name) const { return factories_.count(name) != 0; }
    std::unique_ptr<LevelVariant> make(const std::string& name) const {
        auto it = factories_.find(name);
        return it == factories_.end() ? nullptr : it->second();
    }

  private:
    std::map<std::string, Factory> factories_;
};

} // namespace qv::level_engine

#pragma once
// "merge": two objects of the bar combine into a third. A part dropped on its partner's slot object
// plays the combining clip `Obj_Merge`, empties its own slot and turns the partner into the result; a
// part dropped on the message zone shows `combinedobject` for a moment. Every level that combines
// objects runs this code, told apart by its "mergeRule" alone.

#include "level_engine/level_variant.h"
#include "levels/merge_rule.h"

namespace qv::levels {

class Merge final : public level_engine::LevelVariant {
  public:
    void main1(level_engine::LevelController& c) override;
    void extraOutcome(level_engine::LevelController& c, const std::string& label, rt::Clip& sub) override;
    bool drop(level_engine::LevelController& c, rt::Clip& object) override;
    void rebuilt(level_engine::LevelController& c) override;
    void reset(level_engine::LevelController& c) override;
    void check(const level_engine::LevelRecord& rec, const std::function<bool(const std::string&)>& onMain1,
               std::vector<std::string>& problems) const override;

    static constexpr int kMessageMs = 1500;

  private:
    const MergeRule& rule(level_engine::LevelController& c);
    void combine(level_engine::LevelController& c, rt::Clip& part, bool firstDirection);
    void message(level_engine::LevelController& c);
    void Merge_start(level_engine::LevelController& c);
    void Merge_End(level_engine::LevelController& c);

    bool read_ = false;
    MergeRule rule_;
    // The slot that turns into the result when the combining clip ends; 0 when none does, also once a
    // rebuild of the bar has put the parts back apart under a combining that was still playing.
    int resultSlot_ = 0;
    bool ending_ = false; // Merge_End is sending the clip back to its first frame
};

} // namespace qv::levels

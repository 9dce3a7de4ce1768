#pragma once
// The record of a combining level ("mergeRule", docs/level-record.md): which two objects combine into
// which, where the combine-first message answers, and the small forms in which levels differ.

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace qv::levels {

struct MergeRule {
    int first = 0, second = 0;        // object frames of the parts; each starts in the slot of its number
    int result = 5;                   // the frame the partner's slot object shows once they are combined
    std::string messageZone;          // child of the level clip where a part shows the combine-first message
    bool messageForAnyObject = false; // the zone answers every object that reaches it, not only the parts
    bool startUnlocks = false;        // Merge_start switches input on as well as stopping the clip
    bool restore = false;             // entering main1 rebuilds a combined state from puzzle2 / puzzle3
    std::map<std::string, bool> extraEndings; // extra character label -> ends as the success (or a failure)
};

// Reads the rule; a problem is one line in `errors`.
MergeRule readMergeRule(const nlohmann::json& j, std::vector<std::string>& errors);

} // namespace qv::levels

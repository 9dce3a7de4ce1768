#pragma once
// The closed list of built-in behaviours a symbol may name. The game registers each of its behaviours
// by explicit calls at start-up; a package naming anything else does not load.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/clip.h"

namespace qv::rt {

class BehaviourRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Behaviour>(const TimelineDef&)>;

    // False, and nothing changed, when the name is empty, already registered or the factory is empty:
    // two behaviours under one name is a programming error that should not pass silently.
    bool add(std::string name, Factory factory);
    bool has(std::string_view name) const;
    // A new behaviour for the symbol's behaviour name; null when it names none or an unknown one.
    std::unique_ptr<Behaviour> make(const TimelineDef& def) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

} // namespace qv::rt

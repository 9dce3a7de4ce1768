/*
 * Maps behaviour names to factories, so that a symbol's definition can be turned into a behaviour
 * object by the name it carries.
 */
#include "runtime/content/behaviour_registry.h"

namespace qv::rt {

bool BehaviourRegistry::add(std::string name, Factory factory) {
    if (name.empty() || !factory || factories_.count(name)) return false;
    factories_.emplace(std::move(name), std::move(factory));
    return true;
}

bool BehaviourRegistry::has(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::unique_ptr<Behaviour> BehaviourRegistry::make(const TimelineDef& def) const {
    if (def.behaviour.empty()) return nullptr;
    auto it = factories_.find(def.behaviour);
    return it == factories_.end() ? nullptr : it->second(def);
}

// The names come out in ascending order, since they are the keys of an ordered map.
std::vector<std::string> BehaviourRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, f] : factories_)
        out.push_back(n);
    return out;
}

} // namespace qv::rt

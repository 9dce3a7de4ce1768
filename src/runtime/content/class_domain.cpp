/*
 * Holds the definitions of installed packages and resolves names along a chain of domains. Lookups
 * climb to the topmost parent and come back down, so an ancestor's definition wins over a local
 * one of the same name. Clips are created in the domain whose definition was found, and behaviours
 * come from that domain's registry.
 */
#include "runtime/content/class_domain.h"

namespace qv::rt {

std::shared_ptr<ClassDomain> ClassDomain::make(std::string name,
                                               std::shared_ptr<const BehaviourRegistry> behaviours,
                                               std::shared_ptr<const ClassDomain> parent) {
    // The constructor is private, which std::make_shared could not call. The object must be owned
    // by a shared_ptr because create uses shared_from_this.
    std::shared_ptr<ClassDomain> d(new ClassDomain());
    d->name_ = std::move(name);
    // The parent's registry has to be read before parent is moved from on the next line.
    d->behaviours_ = behaviours ? std::move(behaviours) : (parent ? parent->behaviours_ : nullptr);
    d->parent_ = std::move(parent);
    return d;
}

std::shared_ptr<const TimelineDef> ClassDomain::findSymbol(std::string_view name) const {
    if (parent_)
        if (auto d = parent_->findSymbol(name)) return d;
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.first;
}

std::shared_ptr<const SoundDef> ClassDomain::findSound(std::string_view name) const {
    if (parent_)
        if (auto d = parent_->findSound(name)) return d;
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second.first;
}

bool ClassDomain::hasDefinition(std::string_view name) const {
    return definesOwn(name) || (parent_ && parent_->hasDefinition(name));
}

bool ClassDomain::definesOwn(std::string_view name) const {
    return symbols_.find(name) != symbols_.end() || sounds_.find(name) != sounds_.end();
}

std::string ClassDomain::ownerOf(std::string_view name) const {
    if (auto it = symbols_.find(name); it != symbols_.end()) return it->second.second->name;
    if (auto it = sounds_.find(name); it != sounds_.end()) return it->second.second->name;
    return {};
}

ClipRef ClassDomain::create(std::string_view linkageName) const {
    // Handing the call to the parent makes the clip belong to the defining domain, not to the one
    // that was asked.
    if (parent_ && parent_->findSymbol(linkageName)) return parent_->create(linkageName);
    auto it = symbols_.find(linkageName);
    if (it == symbols_.end()) return nullptr;
    return Clip::create(it->second.first, shared_from_this());
}

void ClassDomain::attachBehaviour(Clip& clip) const {
    if (clip.def().behaviour.empty() || !behaviours_) return;
    // An unknown behaviour name gives null here, and the clip is then left as it was.
    if (auto b = behaviours_->make(clip.def())) clip.setBehaviour(std::move(b));
}

bool ClassDomain::install(std::shared_ptr<const Package> package) {
    if (!package || hasPackage(package->name)) return false;
    // All names are checked before the first is added, so a refusal leaves the maps untouched.
    // Only this domain's own names count: a name the parent also has is accepted, but lookups go
    // on returning the parent's definition.
    for (auto& [n, d] : package->symbols)
        if (definesOwn(n)) return false;
    for (auto& [n, d] : package->sounds)
        if (definesOwn(n)) return false;
    // The maps keep this raw pointer for ownerOf; it stays valid because packages_ holds the
    // package for as long as the domain lives.
    const Package* p = package.get();
    for (auto& [n, d] : p->symbols)
        symbols_.emplace(n, std::make_pair(d, p));
    for (auto& [n, d] : p->sounds)
        sounds_.emplace(n, std::make_pair(d, p));
    packages_.push_back(std::move(package));
    return true;
}

bool ClassDomain::hasPackage(std::string_view name) const {
    for (auto& p : packages_)
        if (p->name == name) return true;
    return false;
}

std::shared_ptr<const Package> ClassDomain::package(std::string_view name) const {
    for (auto& p : packages_)
        if (p->name == name) return p;
    return nullptr;
}

std::vector<std::string> ClassDomain::packageNames() const {
    std::vector<std::string> out;
    for (auto& p : packages_)
        out.push_back(p->name);
    return out;
}

} // namespace qv::rt

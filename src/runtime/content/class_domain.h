#pragma once
// A class domain: the symbols and sounds of the packages loaded into it, created by linkage name.
// A domain may have a parent that is asked first, the way the shell asks the shared domain of the UI
// files before its own definitions; each level file gets a domain of its own whose parent is the
// shared one, so a level's request for a shared name is answered from the shared domain.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/content/behaviour_registry.h"
#include "runtime/content/package.h"
#include "runtime/display/clip.h"

namespace qv::rt {

class ClassDomain final : public SymbolSource, public std::enable_shared_from_this<ClassDomain> {
  public:
    // A domain without a registry of its own uses its parent's.
    static std::shared_ptr<ClassDomain> make(std::string name,
                                             std::shared_ptr<const BehaviourRegistry> behaviours,
                                             std::shared_ptr<const ClassDomain> parent = nullptr);

    const std::string& name() const { return name_; }
    const std::shared_ptr<const ClassDomain>& parent() const { return parent_; }
    const std::shared_ptr<const BehaviourRegistry>& behaviours() const { return behaviours_; }

    // Lookups ask the parent first, then this domain's own definitions.
    std::shared_ptr<const TimelineDef> findSymbol(std::string_view name) const override;
    std::shared_ptr<const SoundDef> findSound(std::string_view name) const;
    // A symbol or a sound of that name, here or in a parent.
    bool hasDefinition(std::string_view name) const;
    // A symbol or a sound of that name among this domain's own definitions (parents not asked).
    bool definesOwn(std::string_view name) const;
    // The package that defined one of this domain's own names, "" when none did.
    std::string ownerOf(std::string_view name) const;

    // A new instance of the symbol on every call, built in the domain that defines it; null when no
    // domain in the chain has the symbol.
    ClipRef create(std::string_view linkageName) const;

    void attachBehaviour(Clip& clip) const override;

    // Adds the definitions of a package that has been validated against this domain. Refuses (false,
    // nothing added) a package already loaded here or one that would redefine a name of this domain.
    bool install(std::shared_ptr<const Package> package);
    bool hasPackage(std::string_view name) const;
    // A package installed here (parents not asked), null when none has that name.
    std::shared_ptr<const Package> package(std::string_view name) const;
    std::vector<std::string> packageNames() const;

  private:
    ClassDomain() = default;

    std::string name_;
    std::shared_ptr<const BehaviourRegistry> behaviours_;
    std::shared_ptr<const ClassDomain> parent_;
    std::vector<std::shared_ptr<const Package>> packages_;
    std::map<std::string, std::pair<std::shared_ptr<const TimelineDef>, const Package*>, std::less<>>
        symbols_;
    std::map<std::string, std::pair<std::shared_ptr<const SoundDef>, const Package*>, std::less<>> sounds_;
};

} // namespace qv::rt

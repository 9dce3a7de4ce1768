#pragma once
// Loads one content package into a class domain, asynchronously: progress (bytes loaded, total),
// then either completion, with the document clip already built (its frame-1 handler has run), or an
// error. Every event is delivered later on the loop, never inside the call that started the load,
// and belongs to the loader: cancelling or destroying it drops everything still to come.

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "runtime/content/class_domain.h"
#include "runtime/content/fetcher.h"
#include "runtime/content/package_parser.h"

namespace qv::rt {

struct LoadedPackage {
    std::string name;
    std::shared_ptr<ClassDomain> domain; // the domain it was loaded into
    std::shared_ptr<const Package> package;
    ClipRef document;                            // null when the package names no document
    std::shared_ptr<const nlohmann::json> level; // the level record of a level file, else null
};

struct LoadError {
    std::string name;
    std::string message;                // readable summary, one line per problem (for the trace)
    std::vector<PackageError> problems; // what is wrong with the package; empty when it could not be read
};

class ContentLoader {
  public:
    using ProgressFn = std::function<void(uint64_t loaded, uint64_t total)>;
    using CompleteFn = std::function<void(const LoadedPackage&)>;
    using ErrorFn = std::function<void(const LoadError&)>;

    ContentLoader(EventLoop& loop, Fetcher fetcher, ContentRules rules = {});
    ~ContentLoader();
    ContentLoader(const ContentLoader&) = delete;
    ContentLoader& operator=(const ContentLoader&) = delete;

    // The handlers stay across loads, so that a retry on the same loader reports to the same ones.
    // An empty function detaches.
    void onProgress(ProgressFn fn);
    void onComplete(CompleteFn fn);
    void onError(ErrorFn fn);

    // Starts loading the package of a bare name through the fetcher; a load in progress is dropped.
    void load(const std::string& bareName, std::shared_ptr<ClassDomain> into);
    // The same from bytes already in hand.
    void loadBytes(const std::string& bareName, std::string bytes, std::shared_ptr<ClassDomain> into);
    // Drops the load in progress: none of its events is delivered any more.
    void cancel();
    bool loading() const;

  private:
    struct Core;
    std::shared_ptr<Core> core_;
};

// A bare package name: letters, digits, '_', '-' and '.', not starting with '.', at most 128 bytes.
// Anything else could step out of the content folder.
bool isBarePackageName(std::string_view name);

} // namespace qv::rt

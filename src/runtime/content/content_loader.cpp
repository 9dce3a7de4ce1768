/*
 * Runs one load at a time through a shared Core: bytes come from a fetcher or the caller, are read
 * and validated, installed into the domain, and reported. Each step is queued on the event loop
 * with the number of its load, and a step whose number is out of date does nothing. Starting,
 * cancelling or destroying goes through stop, which raises that number; a load that ends by itself
 * goes through settle.
 */
#include "runtime/content/content_loader.h"

#include <nlohmann/json.hpp>

#include "runtime/content/package_reader.h"
#include "runtime/events/activity_log.h"

namespace qv::rt {

namespace {
constexpr size_t kMessageLines = 10;
}

// Kept apart from the loader so that queued steps and sinks can hold weak references to it, and a
// running handler can outlive the loader that it destroys.
struct ContentLoader::Core : std::enable_shared_from_this<Core> {
    Core(EventLoop& loop, Fetcher f, ContentRules r)
        : owner(loop, "content loader"), fetcher(std::move(f)), rules(std::move(r)) {}

    Owner owner;
    Fetcher fetcher;
    ContentRules rules;
    ProgressFn progress;
    CompleteFn complete;
    ErrorFn error;

    uint64_t gen = 0; // which load the queued events belong to
    bool active = false;
    bool progressed = false;
    std::string name;
    std::shared_ptr<ClassDomain> domain;
    FetchAbort abort;

    // Runs fn on a later loop turn if this load is still the current one.
    void post(uint64_t g, std::function<void(Core&)> fn) {
        owner.loop().setTimeout(owner, 0, [w = weak_from_this(), g, fn = std::move(fn)] {
            auto c = w.lock(); // kept alive while a handler runs, even if it drops the loader
            if (c && c->gen == g && c->active) fn(*c);
        });
    }

    // Raising gen first makes steps already queued, and sinks still held by a fetcher, out of
    // date.
    void stop() {
        ++gen;
        active = false;
        owner.cancelAll();
        domain.reset();
        // The abort function is moved out and the member cleared before the call, so that an abort
        // which comes back into stop finds nothing left to abort.
        FetchAbort a = std::move(abort);
        abort = nullptr;
        if (a) a();
    }

    // The load is over: a finished fetch is not aborted later.
    void settle() {
        active = false;
        domain.reset();
        abort = nullptr;
    }

    uint64_t begin(const std::string& bareName, std::shared_ptr<ClassDomain> into) {
        stop();
        active = true;
        progressed = false;
        name = bareName;
        domain = std::move(into);
        return gen;
    }

    void emitProgress(uint64_t loaded, uint64_t total) {
        progressed = true;
        // The handler is called through a copy, so it may replace or detach itself while it runs.
        if (auto fn = progress) fn(loaded, total);
    }

    void fail(std::string message, std::vector<PackageError> problems = {}) {
        LoadError e{name, {}, std::move(problems)};
        if (e.problems.empty()) {
            e.message = name + ": " + message;
        } else {
            // With 13 problems the message has ten lines and then "and 3 more"; e.problems still
            // carries all 13.
            for (size_t i = 0; i < e.problems.size() && i < kMessageLines; ++i)
                e.message += (i ? "\n" : "") + name + ": " + e.problems[i].text();
            if (e.problems.size() > kMessageLines)
                e.message +=
                    "\n" + name + ": and " + std::to_string(e.problems.size() - kMessageLines) + " more";
        }
        // The load is closed before the handler runs, so a handler can start a retry at once
        // without having it undone afterwards.
        settle();
        if (auto fn = error) fn(e);
    }

    // The bytes are in: read, validate, install, build the document, report.
    void finish(const std::string& bytes) {
        uint64_t g = gen;
        // This copy keeps the domain usable after settle, or a stop from the document's code, has
        // reset the member.
        auto into = domain;
        if (!into) return fail("no class domain to load into");
        ReadResult r = readPackage(bytes, name, into.get(), rules);
        if (!r.ok()) return fail("not a valid package", std::move(r.errors));
        // Installing comes before the document is built, because creating clips looks symbols up
        // in the domain. A load dropped during that step reports nothing, but its package stays
        // installed.
        if (!into->install(r.package)) return fail("clashes with what the domain already holds");
        LoadedPackage done{name, into, r.package, nullptr, r.package->level};
        if (!r.package->document.empty())
            done.document = Clip::create(r.package->symbols.at(r.package->document), into);
        if (gen != g || !active) return; // the document's own frame-1 code dropped the load
        settle();
        if (auto fn = complete) fn(done);
    }

    // After the bytes: at least one progress report, then the completion on a turn of its own.
    void received(uint64_t g, std::string bytes) {
        // For 300 bytes that came without any report this gives 300 of 300. If the handler
        // cancels, the step posted next carries an old number and is dropped.
        if (!progressed) emitProgress(bytes.size(), bytes.size());
        post(g, [b = std::move(bytes)](Core& c) { c.finish(b); });
    }

    // The fetcher may call these functions at once or after the loader is gone: they do no work
    // themselves beyond posting a step, and nothing at all once Core has been destroyed.
    FetchSink sink(uint64_t g) {
        std::weak_ptr<Core> w = weak_from_this();
        FetchSink s;
        s.progress = [w, g](uint64_t loaded, uint64_t total) {
            if (auto c = w.lock()) c->post(g, [loaded, total](Core& k) { k.emitProgress(loaded, total); });
        };
        s.done = [w, g](std::string bytes) {
            if (auto c = w.lock())
                c->post(g, [g, b = std::move(bytes)](Core& k) mutable { k.received(g, std::move(b)); });
        };
        s.fail = [w, g](std::string message) {
            if (auto c = w.lock()) c->post(g, [m = std::move(message)](Core& k) { k.fail(m); });
        };
        return s;
    }
};

ContentLoader::ContentLoader(EventLoop& loop, Fetcher fetcher, ContentRules rules)
    : core_(std::make_shared<Core>(loop, std::move(fetcher), std::move(rules))) {}

ContentLoader::~ContentLoader() {
    // Needed even though core_ is released next: a handler on the stack may still hold Core, and
    // the fetch has to be aborted.
    core_->stop();
}

void ContentLoader::onProgress(ProgressFn fn) {
    core_->progress = std::move(fn);
}
void ContentLoader::onComplete(CompleteFn fn) {
    core_->complete = std::move(fn);
}
void ContentLoader::onError(ErrorFn fn) {
    core_->error = std::move(fn);
}

void ContentLoader::load(const std::string& bareName, std::shared_ptr<ClassDomain> into) {
    logActivity("requests", "load " + bareName);
    // The previous load is dropped before the name is checked, so a bad name ends it as well.
    uint64_t g = core_->begin(bareName, std::move(into));
    if (!isBarePackageName(bareName)) {
        core_->post(g, [](Core& c) { c.fail("not a package name"); });
        return;
    }
    if (!core_->fetcher) {
        core_->post(g, [](Core& c) { c.fail("no source of packages"); });
        return;
    }
    auto fetcher = core_->fetcher; // a fetcher that reports at once must not see itself replaced
    FetchAbort abort = fetcher(bareName, core_->owner, core_->sink(g));
    // If the fetcher's own code started or cancelled a load meanwhile, this abort must not be
    // attached to the newer state.
    if (core_->gen == g) core_->abort = std::move(abort);
}

void ContentLoader::loadBytes(const std::string& bareName, std::string bytes,
                              std::shared_ptr<ClassDomain> into) {
    uint64_t g = core_->begin(bareName, std::move(into));
    core_->post(g, [g, b = std::move(bytes)](Core& c) mutable { c.received(g, std::move(b)); });
}

void ContentLoader::cancel() {
    core_->stop();
}

bool ContentLoader::loading() const {
    return core_->active;
}

bool isBarePackageName(std::string_view name) {
    // Refusing a leading dot rules out "..", and the loop below rules out path separators;
    // "level-1.v2" passes and "a/b" does not.
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

} // namespace qv::rt

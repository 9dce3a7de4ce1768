/*
 * Drives the content loader with files from a scratch folder, with a hand-made fetcher and with
 * bytes already in memory. Starting a load delivers nothing by itself; the tests advance the event
 * loop, and the handlers then write progress, completion or an error into one ordered list. The
 * document's own frame script writes to the same list, which is how its place between the last
 * progress and the completion is checked. A load that fails, is cancelled or is replaced must
 * leave its target domain without the package.
 */
#include <gtest/gtest.h>

#include "runtime/content/content_loader.h"
#include "runtime/content/package_fixture.h"
#include "runtime/events/activity_log.h"

namespace qv::rt {
namespace {

using testing::basePackage;
using testing::json;

// The document reports when its frame 1 runs, to show it runs before the completion.
struct DocProbe : Behaviour {
    static inline std::vector<std::string>* log = nullptr;
    void attached(Clip& self) override {
        self.addFrameScript(0, [] {
            // The fixture's destructor clears the pointer while a loaded document may still be
            // held in a member, hence the null test.
            if (log) log->push_back("document frame 1");
        });
    }
};

class LoaderTest : public ::testing::Test {
  protected:
    LoaderTest() : loop(true) {
        auto reg = std::make_shared<BehaviourRegistry>();
        reg->add("doc", [](const TimelineDef&) { return std::make_unique<DocProbe>(); });
        domain = ClassDomain::make("shared", reg);
        DocProbe::log = &events;
        // The activity log is one instance for the whole process, so entries left by an earlier
        // test are taken out before requests are compared.
        ActivityLog::instance().take("requests");
    }
    ~LoaderTest() override { DocProbe::log = nullptr; }

    json package(const std::string& name) {
        json j = basePackage(name);
        // Such a package can be read only where the behaviour "doc" is known, in the domain itself
        // or through its parent.
        j["symbols"]["doc"]["behaviour"] = "doc";
        return j;
    }

    // The chunk size sets how often progress is reported. The default of 262144 bytes lets a small
    // package arrive in one report, while tests pass 64 or 1024 to get several.
    std::unique_ptr<ContentLoader> makeLoader(size_t chunk = 256u << 10) {
        auto l = std::make_unique<ContentLoader>(loop, directoryFetcher(dir.path(), 16u << 20, chunk));
        listen(*l);
        return l;
    }

    void listen(ContentLoader& l) {
        // The handlers capture the fixture and append to its list, so a loader must not outlive
        // it; the tests keep their loaders as locals.
        l.onProgress([this](uint64_t a, uint64_t b) {
            events.push_back("progress " + std::to_string(a) + "/" + std::to_string(b));
        });
        l.onComplete([this](const LoadedPackage& p) {
            events.push_back("complete " + p.name);
            loaded = p;
        });
        l.onError([this](const LoadError& e) {
            events.push_back("error");
            error = e;
        });
    }

    // Members are destroyed in reverse order, so the loop, declared first, is still there while
    // the domain and the loaded clips go away.
    EventLoop loop;
    testing::ScratchDir dir;
    std::shared_ptr<ClassDomain> domain;
    std::vector<std::string> events;
    LoadedPackage loaded;
    LoadError error;
};

TEST_F(LoaderTest, ProgressThenTheDocumentThenCompletion) {
    std::string text = package("S_TITLE_panel").dump();
    dir.write("S_TITLE_panel.qpk", text);
    auto loader = makeLoader();
    loader->load("S_TITLE_panel", domain);
    EXPECT_TRUE(events.empty()); // nothing inside the call
    EXPECT_TRUE(loader->loading());
    EXPECT_EQ(ActivityLog::instance().take("requests"), std::vector<std::string>{"load S_TITLE_panel"});
    // Advancing by 0 runs what is already due without letting time pass, which is enough for a
    // load from the folder.
    loop.advance(0);
    std::string n = std::to_string(text.size());
    EXPECT_EQ(events, (std::vector<std::string>{"progress " + n + "/" + n, "document frame 1",
                                                "complete S_TITLE_panel"}));
    EXPECT_FALSE(loader->loading());
    ASSERT_TRUE(loaded.document);
    EXPECT_EQ(loaded.document->def().name, "doc");
    EXPECT_EQ(loaded.domain, domain);
    EXPECT_FALSE(loaded.level);
    EXPECT_TRUE(domain->hasPackage("S_TITLE_panel"));
    EXPECT_TRUE(domain->create("panel"));
}

TEST_F(LoaderTest, ALargeFileReportsProgressChunkByChunk) {
    json j = package("QRV_7");
    // The padding makes the text longer than 4000 bytes, so chunks of 1024 need at least four
    // progress reports. With the document's frame and the completion that gives the six events
    // asked for below.
    j["level"] = {{"slotCount", 3}, {"pad", std::string(4000, 'x')}};
    std::string text = j.dump();
    dir.write("QRV_7.qpk", text);
    auto level = ClassDomain::make("QRV_7", nullptr, domain);
    auto loader = makeLoader(1024);
    loader->load("QRV_7", level);
    loop.advance(0);
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events[0], "progress 1024/" + std::to_string(text.size()));
    // The last two events are the document's frame 1 and the completion, so the final progress
    // report, with both numbers equal, is third from the end.
    EXPECT_EQ(events[events.size() - 3],
              "progress " + std::to_string(text.size()) + "/" + std::to_string(text.size()));
    EXPECT_EQ(events.back(), "complete QRV_7");
    ASSERT_TRUE(loaded.level);
    EXPECT_EQ((*loaded.level)["slotCount"], 3);
    EXPECT_FALSE(domain->hasPackage("QRV_7")); // a level file stays in its own domain
}

TEST_F(LoaderTest, AFailedLoadCanBeRetriedOnTheSameLoader) {
    auto loader = makeLoader();
    loader->load("QRV_3", domain);
    loop.advance(0);
    EXPECT_EQ(events, std::vector<std::string>{"error"});
    EXPECT_EQ(error.name, "QRV_3");
    EXPECT_EQ(error.message, "QRV_3: QRV_3.qpk not found");
    // No bytes arrived, so there was nothing to parse: the failure is in the message alone and no
    // progress came before it.
    EXPECT_TRUE(error.problems.empty());

    events.clear();
    dir.write("QRV_3.qpk", package("QRV_3").dump());
    loader->load("QRV_3", domain);
    loop.advance(0);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events.back(), "complete QRV_3");
    EXPECT_EQ(ActivityLog::instance().take("requests"),
              (std::vector<std::string>{"load QRV_3", "load QRV_3"}));
}

TEST_F(LoaderTest, AnInvalidPackageIsAnErrorAndInstallsNothing) {
    json j = package("S_HSW_panel");
    // Two unrelated mistakes, a label at frame 40 of a 3-frame symbol and an unregistered
    // behaviour, show that reading goes on after the first problem and collects both.
    j["symbols"]["doc"]["labels"]["late"] = 40;
    j["symbols"]["btn"]["behaviour"] = "nope";
    dir.write("S_HSW_panel.qpk", j.dump());
    auto loader = makeLoader();
    loader->load("S_HSW_panel", domain);
    loop.advance(0);
    // The bytes did arrive, so one progress report comes before the error.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "error");
    EXPECT_EQ(error.problems.size(), 2u);
    EXPECT_NE(error.message.find("S_HSW_panel: doc: label \"late\" at frame 40"), std::string::npos);
    EXPECT_NE(error.message.find("S_HSW_panel: btn: unknown behaviour \"nope\""), std::string::npos);
    EXPECT_FALSE(domain->hasPackage("S_HSW_panel"));
    EXPECT_FALSE(domain->hasDefinition("doc"));
}

TEST_F(LoaderTest, NamesThatCouldLeaveTheContentFolderAreRefused) {
    // A valid package sits in the folder under the last part of "../x", so a loader that merely
    // cut the path off would find it and complete.
    dir.write("x.qpk", package("x").dump());
    auto loader = makeLoader();
    for (const char* bad : {"../x", "/etc/passwd", "a/b", "", ".hidden", "x y"}) {
        events.clear();
        loader->load(bad, domain);
        loop.advance(0);
        EXPECT_EQ(events, std::vector<std::string>{"error"}) << bad;
        EXPECT_NE(error.message.find("not a package name"), std::string::npos) << bad;
    }
    EXPECT_TRUE(isBarePackageName("QRV_12"));
    EXPECT_TRUE(isBarePackageName("S_TITLE_panel"));
}

TEST_F(LoaderTest, CancelDropsEverythingStillToCome) {
    dir.write("P.qpk", package("P").dump());
    auto loader = makeLoader(64);
    loader->load("P", domain);
    loader->cancel();
    EXPECT_FALSE(loader->loading());
    loop.advance(1000);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(domain->hasPackage("P"));

    // Cancelled from its own first progress report.
    loader->onProgress([&](uint64_t, uint64_t) {
        // The event is logged without numbers, which shows that this handler replaced the one set
        // by listen. With 64-byte chunks more reports would follow if the cancel did not hold.
        events.push_back("progress");
        loader->cancel();
    });
    loader->load("P", domain);
    loop.advance(1000);
    EXPECT_EQ(events, std::vector<std::string>{"progress"});
}

TEST_F(LoaderTest, TheLoaderMayBeDestroyedByItsOwnHandler) {
    dir.write("P.qpk", package("P").dump());
    auto loader = makeLoader(64);
    loader->onProgress([&](uint64_t, uint64_t) {
        events.push_back("progress");
        // The loader is destroyed while it is still calling this handler, so its code must not
        // touch its own members once the handler returns.
        loader.reset();
    });
    loader->load("P", domain);
    loop.advance(1000);
    EXPECT_EQ(events, std::vector<std::string>{"progress"});
    EXPECT_FALSE(loader);
}

TEST_F(LoaderTest, ASecondLoadReplacesTheFirst) {
    dir.write("A.qpk", package("A").dump());
    dir.write("B.qpk", package("B").dump());
    // A separate domain lets the test see whether A was installed; both packages also define the
    // same symbol names and would clash in one. It takes over the registry because A needs the
    // behaviour "doc".
    auto a = ClassDomain::make("a", domain->behaviours());
    auto loader = makeLoader(64);
    loader->load("A", a);
    loader->load("B", domain);
    loop.advance(0);
    EXPECT_EQ(events.back(), "complete B");
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete A"), 0);
    EXPECT_FALSE(a->hasPackage("A"));
}

// The seam for remote files: a fetcher that answers later, like a web request, and is told to abort.
TEST_F(LoaderTest, BytesFromAnotherSourceGoThroughTheSameSteps) {
    int aborted = 0;
    std::string text = package("QRV_40").dump();
    Fetcher remote = [&](const std::string& name, Owner& owner, FetchSink sink) -> FetchAbort {
        EXPECT_EQ(name, "QRV_40");
        // The timers fire after the fetcher has returned, so they hold their own copies of the
        // sink and the text. The total of 0 is passed on to the progress handler as it is.
        owner.loop().setTimeout(owner, 100, [sink] { sink.progress(10, 0); });
        owner.loop().setTimeout(owner, 200, [sink, text] { sink.done(text); });
        return [&] { ++aborted; };
    };
    ContentLoader loader(loop, remote);
    listen(loader);
    auto level = ClassDomain::make("QRV_40", nullptr, domain);
    loader.load("QRV_40", level);
    // At 150 the timer for 100 has fired and the one for 200 has not; the next 100 take the loop
    // to 250 and deliver the bytes.
    loop.advance(150);
    EXPECT_EQ(events, std::vector<std::string>{"progress 10/0"});
    loop.advance(100);
    EXPECT_EQ(events.back(), "complete QRV_40");
    EXPECT_EQ(aborted, 0);

    events.clear();
    // A new domain is needed because the first one already holds QRV_40 and would refuse a second
    // copy.
    loader.load("QRV_40", ClassDomain::make("QRV_40", nullptr, domain));
    loop.advance(150);
    // The cancel falls between progress and bytes. It must call the fetcher's abort function once
    // and let nothing from the later timer through, although this abort function merely counts.
    loader.cancel();
    loop.advance(1000);
    EXPECT_EQ(events, std::vector<std::string>{"progress 10/0"});
    EXPECT_EQ(aborted, 1);
}

TEST_F(LoaderTest, LoadBytesReportsProgressOnceBeforeCompletion) {
    std::string text = package("P").dump();
    // Bytes handed over directly need no fetcher, whereas load does and reports an error without
    // one.
    ContentLoader loader(loop, nullptr);
    listen(loader);
    loader.loadBytes("P", text, domain);
    EXPECT_TRUE(events.empty());
    loop.advance(0);
    std::string n = std::to_string(text.size());
    EXPECT_EQ(events,
              (std::vector<std::string>{"progress " + n + "/" + n, "document frame 1", "complete P"}));

    events.clear();
    loader.load("P", domain); // no fetcher: an error, not a crash
    loop.advance(0);
    EXPECT_EQ(events, std::vector<std::string>{"error"});
}

} // namespace
} // namespace qv::rt

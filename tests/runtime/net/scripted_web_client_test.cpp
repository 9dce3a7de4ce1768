/*
 * Tests the scripted web client on a manual clock, so delays, progress and timeouts can be checked
 * to the millisecond without a network. A test registers replies for addresses, starts requests
 * with the callbacks of a Seen and advances the loop, which is when results are delivered. Seen
 * turns each callback into one line of text, so a single comparison covers order, number and
 * content. Requests are also noted in the shared ActivityLog, which the fixture empties before
 * each test.
 */
#include "runtime/net/scripted_web_client.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "runtime/events/activity_log.h"

namespace qv::rt {
namespace {

// Everything one request reported, in order.
struct Seen {
    std::vector<std::string> events;
    WebResponse response;
    WebError error;

    // The lambdas write through this, so a Seen has to outlive any request that may still report
    // to it.
    WebCallbacks callbacks() {
        return WebCallbacks{
            [this](const WebResponse& r) {
                response = r;
                events.push_back("complete " + std::to_string(r.status) + " " + r.text());
            },
            [this](uint64_t loaded, uint64_t total) {
                events.push_back("progress " + std::to_string(loaded) + "/" + std::to_string(total));
            },
            [this](const WebError& e) {
                error = e;
                // A failure without an HTTP answer, such as a refused scheme or a missing file,
                // reads "error 0".
                events.push_back("error " + std::to_string(e.status));
            },
        };
    }
};

class ScriptedWebClientTest : public ::testing::Test {
  protected:
    void SetUp() override { ActivityLog::instance().take("requests"); }

    EventLoop loop{true};
    Owner owner{loop, "test"};
    // Declared last, so it is destroyed before the owner and the loop.
    ScriptedWebClient web{loop};
};

TEST_F(ScriptedWebClientTest, AnswersAfterItsDelayAndNeverInsideTheCall) {
    web.answer("https://feeds.example/a.xml", ScriptedReply::text("<a/>").after(100));
    web.answer("https://feeds.example/now", ScriptedReply::text("now"));
    Seen a, now;
    web.get(owner, "https://feeds.example/a.xml", a.callbacks());
    web.get(owner, "https://feeds.example/now", now.callbacks());
    // A reply with no delay still waits for the loop, so callers never see a callback before get
    // returns.
    EXPECT_TRUE(now.events.empty());

    // Advancing by 0 moves no time but runs what is already due.
    loop.advance(0);
    EXPECT_EQ(now.events, (std::vector<std::string>{"progress 3/3", "complete 200 now"}));
    // 99 and then 1 pin the answer to exactly 100 ms: one step earlier there is nothing.
    loop.advance(99);
    EXPECT_TRUE(a.events.empty());
    loop.advance(1);
    EXPECT_EQ(a.events.back(), "complete 200 <a/>");

    // The log follows the order of the calls, although the second request was answered first.
    EXPECT_EQ(ActivityLog::instance().take("requests"),
              (std::vector<std::string>{"GET https://feeds.example/a.xml", "GET https://feeds.example/now"}));
}

TEST_F(ScriptedWebClientTest, ProgressIsSpreadOverTheDelay) {
    // 400 ms in 4 steps gives a report every 100 ms, each adding 250 of the 1000 bytes.
    web.answer("https://levels.example/QRV_30.qpk",
               ScriptedReply::text(std::string(1000, 'x')).after(400).inSteps(4));
    Seen s;
    web.get(owner, "https://levels.example/QRV_30.qpk", s.callbacks());
    loop.advance(100);
    EXPECT_EQ(s.events, (std::vector<std::string>{"progress 250/1000"}));
    loop.advance(300);
    // Four progress reports and the completion make five, so index 3 is the last report.
    ASSERT_EQ(s.events.size(), 5u);
    EXPECT_EQ(s.events[3], "progress 1000/1000");
    EXPECT_EQ(s.response.body.size(), 1000u);
}

TEST_F(ScriptedWebClientTest, RoutesByExactUrlThenLongestPrefix) {
    // The shortest prefix is registered first, so a client that simply took the first match would
    // answer "short" to all three cases.
    web.answerPrefix("https://h.example/", ScriptedReply::text("short"));
    web.answerPrefix("https://h.example/feed.xml?", ScriptedReply::text("long"));
    web.answer("https://h.example/feed.xml?7", ScriptedReply::text("exact"));
    struct Case {
        const char* url;
        const char* body;
    } cases[] = {
        {"https://h.example/feed.xml?7", "exact"},
        {"https://h.example/feed.xml?1234", "long"},
        {"https://h.example/other", "short"},
    };
    for (const auto& c : cases) {
        Seen s;
        web.get(owner, c.url, s.callbacks());
        loop.advance(0);
        EXPECT_EQ(s.response.text(), c.body) << c.url;
    }

    // Unscripted addresses go to the fallback; without one they fail.
    ScriptedWebClient behind(loop);
    behind.answer("https://elsewhere.example/x", ScriptedReply::text("behind"));
    Seen lost;
    web.get(owner, "https://elsewhere.example/x", lost.callbacks());
    // The lost request is already waiting when the fallback is set and still fails, so the route
    // is chosen when get is called and not when the answer is due.
    web.setFallback(&behind);
    Seen found;
    web.get(owner, "https://elsewhere.example/x", found.callbacks());
    loop.advance(0);
    EXPECT_EQ(lost.events, (std::vector<std::string>{"error 0"}));
    EXPECT_EQ(found.response.text(), "behind");
}

TEST_F(ScriptedWebClientTest, FailuresArriveAsErrors) {
    std::string path = ::testing::TempDir() + "scripted_body.bin";
    {
        std::ofstream f(path, std::ios::binary);
        // The explicit length is needed because the data starts with a zero byte, where a plain C
        // string would end.
        f << std::string("\x00\x01\x02", 3);
    }
    web.answer("https://h.example/404", ScriptedReply::httpStatus(404, "gone"));
    web.answer("https://h.example/down", ScriptedReply::fail("offline").after(50));
    web.answer("https://h.example/file", ScriptedReply::file(path));
    web.answer("https://h.example/nofile", ScriptedReply::file(path + ".missing"));
    // 11 bytes against a limit of 10, so the body is too long by a single byte.
    web.answer("https://h.example/big", ScriptedReply::text(std::string(11, 'b')));
    web.answer("http://h.example/plain", ScriptedReply::text("plain"));
    // A device is read no further than a body may be long: an error, never a hang.
    web.answer("https://h.example/device", ScriptedReply::file("/dev/zero"));
    // The same 3-byte file under a second address: it succeeds with the default limit and fails
    // with a limit of 2.
    web.answer("https://h.example/bigfile", ScriptedReply::file(path));

    RequestOptions small;
    small.maxBodyBytes = 10;
    RequestOptions lenient;
    lenient.httpErrorsFail = false;

    RequestOptions tiny;
    tiny.maxBodyBytes = 2;

    Seen notFound, down, file, noFile, big, plain, notFoundLenient, device, bigFile;
    web.get(owner, "https://h.example/404", notFound.callbacks());
    web.get(owner, "https://h.example/404", notFoundLenient.callbacks(), lenient);
    web.get(owner, "https://h.example/down", down.callbacks());
    web.get(owner, "https://h.example/file", file.callbacks());
    web.get(owner, "https://h.example/nofile", noFile.callbacks());
    web.get(owner, "https://h.example/big", big.callbacks(), small);
    web.get(owner, "http://h.example/plain", plain.callbacks()); // remote content is HTTPS only
    web.get(owner, "https://h.example/device", device.callbacks());
    web.get(owner, "https://h.example/bigfile", bigFile.callbacks(), tiny);
    // 50 ms is the longest delay among these replies, so all results are in after one advance.
    loop.advance(50);

    // Progress may come before the final report, so just the last entry is compared here.
    EXPECT_EQ(notFound.events.back(), "error 404");
    EXPECT_EQ(notFoundLenient.events.back(), "complete 404 gone");
    EXPECT_EQ(down.events, (std::vector<std::string>{"error 0"}));
    EXPECT_EQ(down.error.message, "offline");
    EXPECT_EQ(file.response.body, (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_EQ(noFile.events, (std::vector<std::string>{"error 0"}));
    // A list with one entry also shows that no progress was reported before the refusal.
    EXPECT_EQ(big.events, (std::vector<std::string>{"error 0"}));
    EXPECT_EQ(plain.events, (std::vector<std::string>{"error 0"}));
    EXPECT_NE(plain.error.message.find("scheme"), std::string::npos);
    EXPECT_EQ(device.events, (std::vector<std::string>{"error 0"}));
    EXPECT_EQ(bigFile.events, (std::vector<std::string>{"error 0"}));
    EXPECT_NE(bigFile.error.message.find("larger than 2 bytes"), std::string::npos) << bigFile.error.message;
    std::remove(path.c_str());
}

TEST_F(ScriptedWebClientTest, NeverAnswersUnlessTheRequestTimesOut) {
    web.answer("https://h.example/hang", ScriptedReply::never());
    Seen forever, limited;
    RequestOptions noLimit;
    // 0 means no time limit, so this request can wait forever.
    noLimit.timeoutMs = 0;
    WebRequestHandle h = web.get(owner, "https://h.example/hang", forever.callbacks(), noLimit);
    RequestOptions shortLimit;
    shortLimit.timeoutMs = 3000;
    web.get(owner, "https://h.example/hang", limited.callbacks(), shortLimit);

    // 2999 and then 1 show that the timeout fires at 3000 ms and not before.
    loop.advance(2999);
    EXPECT_TRUE(limited.events.empty());
    loop.advance(1);
    EXPECT_EQ(limited.error.message, "timed out");
    // Ten more minutes of loop time would bring out any hidden default limit on the first request.
    loop.advance(600000);
    EXPECT_TRUE(forever.events.empty());
    EXPECT_TRUE(h.pending());
}

TEST_F(ScriptedWebClientTest, CancelledOrOrphanedRequestsCallNothing) {
    // Two steps over 200 ms put the first progress report at 100 ms, which leaves time to cancel
    // before the answer.
    web.answer("https://h.example/slow", ScriptedReply::text("late").after(200).inSteps(2));

    Seen cancelled;
    WebRequestHandle h = web.get(owner, "https://h.example/slow", cancelled.callbacks());
    EXPECT_TRUE(h.pending());
    h.cancel();
    EXPECT_FALSE(h.pending());

    // Cancelling from inside its own progress report stops the answer.
    Seen selfCancel;
    // Declared ahead of the callback that captures it and filled in when get returns. This works
    // because no callback runs inside get.
    WebRequestHandle h2;
    WebCallbacks cb = selfCancel.callbacks();
    cb.onProgress = [&](uint64_t, uint64_t) {
        selfCancel.events.push_back("progress");
        h2.cancel();
    };
    h2 = web.get(owner, "https://h.example/slow", cb);

    auto screen = std::make_unique<Owner>(loop, "screen");
    Seen orphan;
    web.get(*screen, "https://h.example/slow", orphan.callbacks());
    screen.reset();

    Owner level(loop, "level");
    Seen unloaded;
    web.get(level, "https://h.example/slow", unloaded.callbacks());
    // cancelAll ends the owner's requests while the owner itself lives on, unlike the reset above.
    level.cancelAll();

    // Well past the 200 ms delay, so a request that was not stopped would have reported by now.
    loop.advance(1000);
    EXPECT_TRUE(cancelled.events.empty());
    // The second progress report and the completion are both missing after the cancel.
    EXPECT_EQ(selfCancel.events, (std::vector<std::string>{"progress"}));
    EXPECT_TRUE(orphan.events.empty());
    EXPECT_TRUE(unloaded.events.empty());

    // A client that goes away takes its pending answers with it.
    auto doomed = std::make_unique<ScriptedWebClient>(loop);
    doomed->answer("https://h.example/x", ScriptedReply::text("x").after(10));
    Seen gone;
    WebRequestHandle h3 = doomed->get(owner, "https://h.example/x", gone.callbacks());
    // The handle h3 and the owner both outlive the client here, so neither may keep the answer
    // alive.
    doomed.reset();
    loop.advance(100);
    EXPECT_TRUE(gone.events.empty());
    EXPECT_FALSE(h3.pending());
    // A handle may still be cancelled after its client has gone.
    h3.cancel();
}

TEST_F(ScriptedWebClientTest, ACallbackMayDropItsOwnerAndStartAnotherRequest) {
    web.answer("https://h.example/first", ScriptedReply::text("1"));
    web.answer("https://h.example/second", ScriptedReply::text("2").after(10));
    auto screen = std::make_unique<Owner>(loop, "screen");
    Seen second;
    WebCallbacks cb;
    cb.onComplete = [&](const WebResponse&) {
        // Destroys the owner of the very request being reported, while its callback is still
        // running. The next request therefore belongs to the fixture's owner.
        screen.reset();
        web.get(owner, "https://h.example/second", second.callbacks());
    };
    web.get(*screen, "https://h.example/first", cb);
    // The first answer is due at once and the second 10 ms after it was requested, so 20 ms covers
    // both.
    loop.advance(20);
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(second.response.text(), "2");
}

TEST_F(ScriptedWebClientTest, PostIsLoggedWithItsMethod) {
    web.answer("https://h.example/api", ScriptedReply::text("ok"));
    Seen s;
    web.post(owner, "https://h.example/api", "{}", "application/json", s.callbacks());
    loop.advance(0);
    EXPECT_EQ(s.response.text(), "ok");
    // The entry holds the method and the address, but not the body or its type.
    EXPECT_EQ(ActivityLog::instance().take("requests"),
              (std::vector<std::string>{"POST https://h.example/api"}));
}

} // namespace
} // namespace qv::rt

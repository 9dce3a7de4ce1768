/*
 * Drives the curl-backed web client against loopback servers and checks how transfers end:
 * completed, failed, timed out, cancelled or orphaned. A typical test starts requests with the
 * callbacks of a Seen, then calls pumpUntil, which alternates a wait on the client's sockets with
 * one loop frame until the Seen is done. The results are read from the Seen afterwards. Two clocks
 * are at work, since timers in the loop follow the frames while the servers answer in real time.
 */
#include "runtime/net/curl_web_client.h"
#include "runtime/net/local_https_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

#include "runtime/net/local_http_server.h"

extern char** environ;

namespace qv::rt {
namespace {

using testing::LocalHttpServer;

// Progress is kept apart from events, so comparing events with a one-entry list shows that exactly
// one final callback ran.
struct Seen {
    std::vector<std::string> events;
    std::vector<std::pair<uint64_t, uint64_t>> progress;
    WebResponse response;
    WebError error;
    bool done = false;

    // The lambdas hold this object's address, so a Seen must stay in place for as long as its
    // request can still call back.
    WebCallbacks callbacks() {
        return WebCallbacks{
            [this](const WebResponse& r) {
                response = r;
                done = true;
                events.push_back("complete");
            },
            [this](uint64_t loaded, uint64_t total) { progress.emplace_back(loaded, total); },
            [this](const WebError& e) {
                error = e;
                done = true;
                events.push_back("error");
            },
        };
    }
};

// The loop runs on the manual clock; the network does not, so the test waits on the client's sockets
// between frames, within a bounded time.
class CurlWebClientTest : public ::testing::Test {
  protected:
    // Returns false once more than maxMs of real time has passed, so a lost answer fails the test
    // instead of hanging it. The condition is tested before the time, so one that already holds
    // costs no frame.
    template <class Done> bool pumpUntil(Done done, double maxMs = 10000) {
        auto start = std::chrono::steady_clock::now();
        while (!done()) {
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (ms > maxMs) return false;
            // Each pass moves the loop by one frame however long this wait took, which is why the
            // limit above is measured on the steady clock.
            web.waitForActivity(20);
            loop.advance(EventLoop::kFrameMs);
        }
        return true;
    }

    // The default options refuse http, and the local server speaks nothing else.
    static RequestOptions plainHttp() {
        RequestOptions o;
        o.schemes = {"http"};
        o.timeoutMs = 10000;
        return o;
    }

    // Members are destroyed in reverse order, so the client goes before the owner and the loop it
    // was built on, and the server goes last.
    LocalHttpServer server;
    EventLoop loop{true};
    Owner owner{loop, "test"};
    CurlWebClient web{loop};
};

TEST_F(CurlWebClientTest, GetsABodyWithProgress) {
    // Port 0 means the server could not bind or listen, and no request could succeed.
    ASSERT_NE(server.port(), 0);
    Seen s;
    web.get(owner, server.url("/big"), s.callbacks(), plainHttp());
    // Even a fast answer may not arrive inside get, as callers may not have stored the handle yet.
    EXPECT_TRUE(s.events.empty());
    ASSERT_TRUE(pumpUntil([&] { return s.done; }));
    EXPECT_EQ(s.events, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(s.response.status, 200);
    EXPECT_EQ(s.response.body.size(), 100000u);
    ASSERT_FALSE(s.progress.empty());
    // How the body is split into reports depends on the network, so just the last one is compared.
    EXPECT_EQ(s.progress.back(), (std::pair<uint64_t, uint64_t>{100000, 100000}));
    EXPECT_EQ(web.transfers(), 0u);
}

TEST_F(CurlWebClientTest, HttpsOnlyRequestsRefusePlainHttp) {
    Seen s;
    web.get(owner, server.url("/hello"), s.callbacks()); // the default allows https only
    // The refusal is known early but still arrives through the loop, like other results.
    EXPECT_FALSE(s.done);
    ASSERT_TRUE(pumpUntil([&] { return s.done; }));
    EXPECT_EQ(s.events, (std::vector<std::string>{"error"}));
    EXPECT_NE(s.error.message.find("scheme"), std::string::npos) << s.error.message;
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(CurlWebClientTest, StatusRedirectAndSizeLimits) {
    // Each option set differs from plainHttp in one setting, so a different outcome can be traced
    // to that setting.
    RequestOptions follow = plainHttp();
    follow.followRedirects = true;
    RequestOptions small = plainHttp();
    small.maxBodyBytes = 1000;
    RequestOptions lenient = plainHttp();
    lenient.httpErrorsFail = false;

    Seen missing, missingLenient, redirect, followed, big;
    // The five requests start before the loop moves, so one client has to keep their options and
    // outcomes apart.
    web.get(owner, server.url("/missing"), missing.callbacks(), plainHttp());
    web.get(owner, server.url("/missing"), missingLenient.callbacks(), lenient);
    web.get(owner, server.url("/redirect"), redirect.callbacks(), plainHttp());
    web.get(owner, server.url("/redirect"), followed.callbacks(), follow);
    web.get(owner, server.url("/big"), big.callbacks(), small);
    ASSERT_TRUE(pumpUntil(
        [&] { return missing.done && missingLenient.done && redirect.done && followed.done && big.done; }));

    EXPECT_EQ(missing.events, (std::vector<std::string>{"error"}));
    EXPECT_EQ(missing.error.status, 404);
    // With httpErrorsFail off, the same 404 comes through the completion callback along with its
    // body.
    EXPECT_EQ(missingLenient.response.status, 404);
    EXPECT_EQ(missingLenient.response.text(), "not here");
    EXPECT_EQ(redirect.error.status, 302); // redirects are not followed unless asked
    EXPECT_EQ(followed.response.text(), "hello world");
    // The body has 100000 bytes against a limit of 1000, so the request fails and no completion
    // follows.
    EXPECT_EQ(big.events, (std::vector<std::string>{"error"}));
    EXPECT_NE(big.error.message.find("larger"), std::string::npos) << big.error.message;
}

TEST_F(CurlWebClientTest, PostSendsItsBodyAndType) {
    Seen s;
    web.post(owner, server.url("/echo"), "{\"a\":1}", "application/json", s.callbacks(), plainHttp());
    ASSERT_TRUE(pumpUntil([&] { return s.done; }));
    EXPECT_EQ(s.response.text(), "application/json|{\"a\":1}");
}

TEST_F(CurlWebClientTest, CancelledAndOrphanedTransfersStopSilently) {
    Seen cancelled, orphan, timedOut;
    WebRequestHandle h = web.get(owner, server.url("/slow"), cancelled.callbacks(), plainHttp());
    auto screen = std::make_unique<Owner>(loop, "screen");
    web.get(*screen, server.url("/slow"), orphan.callbacks(), plainHttp());
    RequestOptions brief = plainHttp();
    brief.timeoutMs = 300;
    web.get(owner, server.url("/slow"), timedOut.callbacks(), brief);

    // Waiting for the server to count three requests makes sure that the cancellations below hit
    // transfers already under way.
    ASSERT_TRUE(pumpUntil([&] { return server.requests() == 3; }));
    h.cancel();
    screen.reset();
    // The time spent here also gives the two stopped transfers a chance to report wrongly before
    // their lists are checked.
    ASSERT_TRUE(pumpUntil([&] { return timedOut.done; }));
    EXPECT_EQ(timedOut.error.message, "timed out");
    EXPECT_EQ(web.transfers(), 0u);
    EXPECT_TRUE(cancelled.events.empty());
    EXPECT_TRUE(orphan.events.empty());
}

TEST_F(CurlWebClientTest, DestroyingTheClientInsideACallbackIsSafe) {
    // The callback destroys its client, so this test needs one of its own instead of the
    // fixture's.
    auto doomed = std::make_unique<CurlWebClient>(loop);
    bool first = false, secondAfterFirst = false;
    WebCallbacks cb;
    cb.onComplete = [&](const WebResponse&) {
        first = true;
        doomed.reset();
    };
    WebCallbacks cb2;
    // Stays false if the second answer happens to come first, which is allowed. It turns true only
    // for a completion delivered after the client was destroyed.
    cb2.onComplete = [&](const WebResponse&) { secondAfterFirst = first; };
    doomed->get(owner, server.url("/hello"), cb, plainHttp());
    doomed->get(owner, server.url("/hello"), cb2, plainHttp());
    auto start = std::chrono::steady_clock::now();
    // pumpUntil waits on the fixture's client, so the loop is written out here. Testing first
    // before each pass keeps doomed from being used once the callback has reset it.
    while (!first && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        doomed->waitForActivity(20);
        loop.advance(EventLoop::kFrameMs);
    }
    ASSERT_TRUE(first);
    loop.advance(100);
    EXPECT_FALSE(secondAfterFirst); // whatever was still on the way died with the client
}

TEST_F(CurlWebClientTest, HttpsChecksTheCertificate) {
    // mkdtemp replaces the six X characters in place, so it gets the string's own buffer. The
    // slash is added afterwards because the server joins file names directly to the folder.
    std::string dir = ::testing::TempDir() + "qv_tls_XXXXXX";
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    dir += "/";
    LocalHttpsServer tls(dir);
    if (!tls.ready()) GTEST_SKIP() << "openssl's test server could not be started";

    Seen untrusted;
    // The default options name no CA file, so the self-signed certificate has nothing to vouch for
    // it.
    web.get(owner, tls.url("/hello.txt"), untrusted.callbacks());
    ASSERT_TRUE(pumpUntil([&] { return untrusted.done; }));
    EXPECT_EQ(untrusted.events, (std::vector<std::string>{"error"}));
    EXPECT_NE(untrusted.error.message.find("certificate"), std::string::npos) << untrusted.error.message;

    RequestOptions trusted;
    // A self-signed certificate is its own issuer, so naming it as the CA file lets the check
    // pass.
    trusted.caFile = tls.cert();
    Seen s;
    web.get(owner, tls.url("/hello.txt"), s.callbacks(), trusted);
    ASSERT_TRUE(pumpUntil([&] { return s.done; }));
    EXPECT_EQ(s.events, (std::vector<std::string>{"complete"})) << s.error.message;
    EXPECT_EQ(s.response.text(), "secure hello");
    for (const char* f : {"cert.pem", "key.pem", "hello.txt"})
        std::remove((dir + f).c_str());
    ::rmdir(dir.c_str());
}

} // namespace
} // namespace qv::rt

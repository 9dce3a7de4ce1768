#include "runtime/net/curl_web_client.h"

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

struct Seen {
    std::vector<std::string> events;
    std::vector<std::pair<uint64_t, uint64_t>> progress;
    WebResponse response;
    WebError error;
    bool done = false;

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
    template <class Done> bool pumpUntil(Done done, double maxMs = 10000) {
        auto start = std::chrono::steady_clock::now();
        while (!done()) {
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (ms > maxMs) return false;
            web.waitForActivity(20);
            loop.advance(EventLoop::kFrameMs);
        }
        return true;
    }

    static RequestOptions plainHttp() {
        RequestOptions o;
        o.schemes = {"http"};
        o.timeoutMs = 10000;
        return o;
    }

    LocalHttpServer server;
    EventLoop loop{true};
    Owner owner{loop, "test"};
    CurlWebClient web{loop};
};

TEST_F(CurlWebClientTest, GetsABodyWithProgress) {
    ASSERT_NE(server.port(), 0);
    Seen s;
    web.get(owner, server.url("/big"), s.callbacks(), plainHttp());
    EXPECT_TRUE(s.events.empty());
    ASSERT_TRUE(pumpUntil([&] { return s.done; }));
    EXPECT_EQ(s.events, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(s.response.status, 200);
    EXPECT_EQ(s.response.body.size(), 100000u);
    ASSERT_FALSE(s.progress.empty());
    EXPECT_EQ(s.progress.back(), (std::pair<uint64_t, uint64_t>{100000, 100000}));
    EXPECT_EQ(web.transfers(), 0u);
}

TEST_F(CurlWebClientTest, HttpsOnlyRequestsRefusePlainHttp) {
    Seen s;
    web.get(owner, server.url("/hello"), s.callbacks()); // the default allows https only
    EXPECT_FALSE(s.done);
    ASSERT_TRUE(pumpUntil([&] { return s.done; }));
    EXPECT_EQ(s.events, (std::vector<std::string>{"error"}));
    EXPECT_NE(s.error.message.find("scheme"), std::string::npos) << s.error.message;
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(CurlWebClientTest, StatusRedirectAndSizeLimits) {
    RequestOptions follow = plainHttp();
    follow.followRedirects = true;
    RequestOptions small = plainHttp();
    small.maxBodyBytes = 1000;
    RequestOptions lenient = plainHttp();
    lenient.httpErrorsFail = false;

    Seen missing, missingLenient, redirect, followed, big;
    web.get(owner, server.url("/missing"), missing.callbacks(), plainHttp());
    web.get(owner, server.url("/missing"), missingLenient.callbacks(), lenient);
    web.get(owner, server.url("/redirect"), redirect.callbacks(), plainHttp());
    web.get(owner, server.url("/redirect"), followed.callbacks(), follow);
    web.get(owner, server.url("/big"), big.callbacks(), small);
    ASSERT_TRUE(pumpUntil(
        [&] { return missing.done && missingLenient.done && redirect.done && followed.done && big.done; }));

    EXPECT_EQ(missing.events, (std::vector<std::string>{"error"}));
    EXPECT_EQ(missing.error.status, 404);
    EXPECT_EQ(missingLenient.response.status, 404);
    EXPECT_EQ(missingLenient.response.text(), "not here");
    EXPECT_EQ(redirect.error.status, 302); // redirects are not followed unless asked
    EXPECT_EQ(followed.response.text(), "hello world");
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

    ASSERT_TRUE(pumpUntil([&] { return server.requests() == 3; }));
    h.cancel();
    screen.reset();
    ASSERT_TRUE(pumpUntil([&] { return timedOut.done; }));
    EXPECT_EQ(timedOut.error.message, "timed out");
    EXPECT_EQ(web.transfers(), 0u);
    EXPECT_TRUE(cancelled.events.empty());
    EXPECT_TRUE(orphan.events.empty());
}

TEST_F(CurlWebClientTest, DestroyingTheClientInsideACallbackIsSafe) {
    auto doomed = std::make_unique<CurlWebClient>(loop);
    bool first = false, secondAfterFirst = false;
    WebCallbacks cb;
    cb.onComplete = [&](const WebResponse&) {
        first = true;
        doomed.reset();
    };
    WebCallbacks cb2;
    cb2.onComplete = [&](const WebResponse&) { secondAfterFirst = first; };
    doomed->get(owner, server.url("/hello"), cb, plainHttp());
    doomed->get(owner, server.url("/hello"), cb2, plainHttp());
    auto start = std::chrono::steady_clock::now();
    while (!first && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        doomed->waitForActivity(20);
        loop.advance(EventLoop::kFrameMs);
    }
    ASSERT_TRUE(first);
    loop.advance(100);
    EXPECT_FALSE(secondAfterFirst); // whatever was still on the way died with the client
}

// HTTPS against openssl's test server with a certificate made for this run.
class LocalHttpsServer {
  public:
    explicit LocalHttpsServer(const std::string& dir) : dir_(dir) {
        cert_ = dir + "cert.pem";
        std::string key = dir + "key.pem";
        std::ofstream(dir + "hello.txt") << "secure hello";
        if (run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                 "-nodes", "-keyout", key, "-out", cert_, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                 "subjectAltName=IP:127.0.0.1"}) != 0)
            return;
        port_ = freePort();
        pid_ = spawn({"openssl", "s_server", "-quiet", "-WWW", "-accept",
                      "127.0.0.1:" + std::to_string(port_), "-cert", cert_, "-key", key});
        // Ready once it accepts a connection.
        for (int i = 0; i < 250 && pid_ > 0; ++i) {
            if (connects()) {
                ready_ = true;
                break;
            }
            ::poll(nullptr, 0, 20);
        }
    }
    ~LocalHttpsServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }
    const std::string& cert() const { return cert_; }
    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    pid_t spawn(const std::vector<std::string>& args) {
        std::vector<std::string> copy = args;
        std::vector<char*> argv;
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&fa, dir_.c_str());
        pid_t pid = 0;
        int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        return rc == 0 ? pid : -1;
    }
    int run(const std::vector<std::string>& args) {
        pid_t pid = spawn(args);
        if (pid <= 0) return -1;
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static int freePort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }
    bool connects() const {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port_));
        bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        return ok;
    }

    std::string dir_, cert_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool ready_ = false;
};

TEST_F(CurlWebClientTest, HttpsChecksTheCertificate) {
    std::string dir = ::testing::TempDir() + "qv_tls_XXXXXX";
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    dir += "/";
    LocalHttpsServer tls(dir);
    if (!tls.ready()) GTEST_SKIP() << "openssl's test server could not be started";

    Seen untrusted;
    web.get(owner, tls.url("/hello.txt"), untrusted.callbacks());
    ASSERT_TRUE(pumpUntil([&] { return untrusted.done; }));
    EXPECT_EQ(untrusted.events, (std::vector<std::string>{"error"}));
    EXPECT_NE(untrusted.error.message.find("certificate"), std::string::npos) << untrusted.error.message;

    RequestOptions trusted;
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

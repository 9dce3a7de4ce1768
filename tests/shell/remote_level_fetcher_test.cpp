/*
 * Downloads level files from a local HTTPS server and checks that the fetcher hands over only
 * bytes that come from the configured folder and carry a signature by the configured key. The
 * fixture writes the files and signatures to a temporary folder that the server then serves, and
 * fetch runs one download to its end. The last test checks the signature function alone, without a
 * network.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "runtime/net/curl_web_client.h"
#include "runtime/net/local_https_server.h"
#include "runtime/net/signature.h"
#include "shell/level_road/remote_level_fetcher.h"

namespace qv::shell {
namespace {

// If neither callback arrives in time, ended and ok both stay false and error stays empty.
struct Outcome {
    bool ended = false;
    bool ok = false;
    std::string bytes, error;
};

class RemoteLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = ::testing::TempDir() + "qv_levels_XXXXXX";
        ASSERT_NE(::mkdtemp(dir_.data()), nullptr);
        // Added only now, because mkdtemp needs the X characters at the very end of its template.
        dir_ += "/";
        ::mkdir((dir_ + "lv").c_str(), 0700);
        keys_ = *rt::generateEd25519KeyPair();
        other_ = *rt::generateEd25519KeyPair();
    }
    // The body served and the body signed are separate arguments, so a file can be published with
    // a signature that belongs to other bytes.
    void publish(const std::string& name, const std::string& body, const std::string& signedBody,
                 const rt::Ed25519KeyPair& by) {
        std::ofstream(dir_ + "lv/" + name, std::ios::binary) << body;
        auto sig = rt::signEd25519(rt::asBytes(signedBody), by.secretKey);
        std::ofstream(dir_ + "lv/" + name + ".sig") << rt::toHex(*sig) << "\n";
    }
    Outcome fetch(rt::LocalHttpsServer& tls, const std::string& url, std::string folder = {}) {
        state::Settings s;
        s.remoteLevelFolder = folder.empty() ? tls.url("/lv/") : folder;
        s.caFile = tls.cert();
        // The fetcher is always given the first key, which makes a file signed with the other pair
        // a foreign one.
        s.levelSigningPublicKey = rt::toHex(keys_.publicKey);
        rt::Fetcher fetcher = remoteLevelFetcher(web_, s, url);
        Outcome out;
        rt::FetchSink sink;
        sink.progress = [](uint64_t, uint64_t) {};
        sink.done = [&](std::string b) {
            out.ended = out.ok = true;
            out.bytes = std::move(b);
        };
        sink.fail = [&](std::string why) {
            out.ended = true;
            out.error = std::move(why);
        };
        fetcher("QRV_21", owner_, sink);
        auto start = std::chrono::steady_clock::now();
        // The transfer needs real time and the loop runs on a manual clock, so each round waits
        // for the network and then advances one frame. The ten second limit is real time.
        while (!out.ended && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            web_.waitForActivity(20);
            loop_.advance(rt::EventLoop::kFrameMs);
        }
        return out;
    }

    std::string dir_;
    rt::Ed25519KeyPair keys_, other_;
    rt::EventLoop loop_{true};
    rt::Owner owner_{loop_};
    rt::CurlWebClient web_{loop_};
};

TEST_F(RemoteLevelTest, OnlySignedFilesFromTheFolderAreAccepted) {
    const std::string body = "{\"format\":\"qpk\",\"version\":1,\"package\":\"QRV_21\"}";
    publish("QRV_21.qpk", body, body, keys_);
    publish("QRV_22.qpk", body + " ", body, keys_); // changed after signing
    publish("QRV_23.qpk", body, body, other_);      // signed by another key
    std::ofstream(dir_ + "lv/QRV_24.qpk") << body;  // no signature at all
    std::ofstream(dir_ + "elsewhere.qpk") << body;
    rt::LocalHttpsServer tls(dir_);
    if (!tls.ready()) GTEST_SKIP() << "openssl's test server could not be started";

    Outcome good = fetch(tls, tls.url("/lv/QRV_21.qpk"));
    EXPECT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.bytes, body);

    // Each case names part of the expected error, so a file refused for the wrong reason fails the
    // test. The last address starts with the folder's own path and leaves it through "..", so
    // comparing the beginning of the text would not be enough.
    struct Case {
        std::string url;
        const char* why;
    } refused[] = {
        {tls.url("/lv/QRV_22.qpk"), "refused"},
        {tls.url("/lv/QRV_23.qpk"), "refused"},
        {tls.url("/lv/QRV_24.qpk"), "signature"},
        {tls.url("/elsewhere.qpk"), "not in the remote level folder"},
        {tls.url("/lv/../elsewhere.qpk"), "not in the remote level folder"},
    };
    for (const Case& c : refused) {
        Outcome o = fetch(tls, c.url);
        EXPECT_FALSE(o.ok) << c.url;
        EXPECT_NE(o.error.find(c.why), std::string::npos) << c.url << ": " << o.error;
    }
    // A folder that is not HTTPS is never used.
    Outcome plain = fetch(tls, "http://127.0.0.1/lv/QRV_21.qpk", "http://127.0.0.1/lv/");
    EXPECT_FALSE(plain.ok);
}

TEST(LevelSignature, ChecksKeyAndSignatureText) {
    auto kp = *rt::generateEd25519KeyPair();
    std::string body = "level bytes";
    std::string sig = rt::toHex(*rt::signEd25519(rt::asBytes(body), kp.secretKey));
    std::string key = rt::toHex(kp.publicKey);
    // An empty result means the signature holds; anything else is the reason it does not. The line
    // break that ends a signature file is accepted.
    EXPECT_EQ(checkLevelSignature(body, sig + "\n", key), "");
    EXPECT_NE(checkLevelSignature(body, sig, ""), "");
    // Two hex digits make one byte, so this signature is one byte short. The last case below keeps
    // the full length but starts with characters that are not hex.
    EXPECT_NE(checkLevelSignature(body, sig.substr(2), key), "");
    EXPECT_NE(checkLevelSignature(body + "x", sig, key), "");
    EXPECT_NE(checkLevelSignature(body, "zz" + sig.substr(2), key), "");
}

} // namespace
} // namespace qv::shell

/*
 * Builds a fetcher that downloads a level file and its detached signature side by side and passes
 * the body on once the signature has been checked. Both requests write into one shared Pending
 * record, and whichever answer comes second triggers the check. The record's ended flag lets a
 * single outcome reach the sink, be it success, failure or abort.
 */
#include "shell/level_road/remote_level_fetcher.h"

#include <memory>

#include "runtime/net/signature.h"

namespace qv::shell {

namespace {
// 32 MiB, or 33,554,432 bytes.
constexpr size_t kMaxLevelBytes = 32u << 20;

std::string trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    // The cast matters: isspace is undefined for negative values, which a plain char above 127 can
    // have.
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}
} // namespace

// The key is tested first, so a bad setting is reported as such and not as a bad file. Lengths are
// checked after decoding: 64 hex digits make the 32-byte key, 128 the 64-byte signature. The body
// is verified exactly as received, while the two hex texts may carry surrounding whitespace.
std::string checkLevelSignature(std::string_view body, std::string_view signatureText,
                                std::string_view publicKeyHex) {
    auto key = rt::fromHex(trimmed(publicKeyHex));
    if (!key || key->size() != 32) return "no valid level-signing key in the settings";
    auto sig = rt::fromHex(trimmed(signatureText));
    if (!sig || sig->size() != 64) return "the signature file is not 64 bytes of hex";
    if (!rt::verifyEd25519(rt::asBytes(body), *sig, *key)) return "the signature does not match";
    return {};
}

rt::Fetcher remoteLevelFetcher(rt::WebClient& web, const state::Settings& settings, std::string url) {
    // The settings are copied into the closure, but the web client is held by reference and must
    // outlive the fetcher.
    return [&web, folder = settings.remoteLevelFolder, key = settings.levelSigningPublicKey,
            ca = settings.caFile,
            url](const std::string&, rt::Owner& owner, rt::FetchSink sink) -> rt::FetchAbort {
        struct Pending {
            std::string body, signature;
            bool haveBody = false, haveSignature = false, ended = false;
        };
        auto state = std::make_shared<Pending>();
        auto fail = [state, sink](const std::string& why) {
            if (state->ended) return;
            state->ended = true;
            sink.fail(why);
        };
        auto finish = [state, sink, key]() {
            // Called after either answer, in any order; it does nothing until both are there.
            if (state->ended || !state->haveBody || !state->haveSignature) return;
            state->ended = true;
            std::string problem = checkLevelSignature(state->body, state->signature, key);
            if (problem.empty())
                sink.done(std::move(state->body));
            else
                sink.fail("refused " + problem);
        };
        // Only files inside the configured folder: nothing a changed level number or setting could
        // point elsewhere.
        if (folder.rfind("https://", 0) != 0 || url.rfind(folder, 0) != 0 ||
            url.find("..", folder.size()) != std::string::npos) {
            // The sink hears of this failure before the fetcher returns, and no request has been
            // started, so there is nothing to abort.
            fail("not in the remote level folder: " + url);
            return {};
        }
        rt::RequestOptions opts;
        opts.schemes = {"https"};
        // A redirect could lead out of the folder that the URL was just checked against.
        opts.followRedirects = false;
        opts.maxBodyBytes = kMaxLevelBytes;
        opts.caFile = ca;
        rt::WebCallbacks body;
        body.onProgress = [sink](uint64_t loaded, uint64_t total) {
            if (sink.progress) sink.progress(loaded, total);
        };
        body.onComplete = [state, finish](const rt::WebResponse& r) {
            state->body = r.text();
            state->haveBody = true;
            finish();
        };
        body.onError = [fail](const rt::WebError& e) { fail(e.message); };
        rt::WebRequestHandle h1 = web.get(owner, url, std::move(body), opts);
        rt::RequestOptions sigOpts = opts;
        // Room enough for 128 hex digits and some whitespace.
        sigOpts.maxBodyBytes = 1024;
        rt::WebCallbacks sig;
        sig.onComplete = [state, finish](const rt::WebResponse& r) {
            state->signature = r.text();
            state->haveSignature = true;
            finish();
        };
        sig.onError = [fail](const rt::WebError& e) { fail("signature: " + e.message); };
        rt::WebRequestHandle h2 = web.get(owner, url + ".sig", std::move(sig), sigOpts);
        return [h1, h2, state]() mutable {
            // Set before the cancels, so a callback they might trigger reports nothing to the
            // sink.
            state->ended = true;
            h1.cancel();
            h2.cancel();
        };
    };
}

} // namespace qv::shell

/*
 * Wraps libsodium's Ed25519 calls and its hex and base64 codecs, with failure reported as false or
 * an empty optional. Signing, verifying and key making first go through sodiumReady. A 32-byte
 * seed is expanded by ed25519KeyPairFromSeed before signing, and parseKeyText tries fromHex before
 * fromBase64. The only shared state is the remembered result of starting the library.
 */
#include "runtime/net/signature.h"

#include <sodium.h>

namespace qv::rt {

namespace {

// sodium_init gives 0 on the first start, 1 when already started and -1 on failure, hence >= 0.
// The static runs it once, so a failure holds for the rest of the process.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::string_view trimmed(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Decodes in one variant and accepts the result only when the whole text was used.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text, int variant) {
    // Room for any remainder: 43 unpadded characters give 43 / 4 * 3 + 3 = 33 bytes, enough for
    // the 32 they hold.
    std::vector<uint8_t> out(text.size() / 4 * 3 + 3);
    size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, &end,
                          variant) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    out.resize(length);
    return out;
}

} // namespace

bool verifyEd25519(ByteView message, ByteView signature, ByteView publicKey) {
    if (!sodiumReady()) return false;
    // libsodium gets bare pointers and reads fixed sizes from them; a shorter span would be read
    // past its end.
    if (signature.size() != kEd25519SignatureBytes || publicKey.size() != kEd25519PublicKeyBytes)
        return false;
    return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), publicKey.data()) ==
           0;
}

// libsodium signs with the 64-byte form only, so either accepted key ends up in `full`, a private
// copy.
std::optional<std::vector<uint8_t>> signEd25519(ByteView message, ByteView secretKey) {
    if (!sodiumReady()) return std::nullopt;
    std::vector<uint8_t> full;
    if (secretKey.size() == kEd25519SeedBytes) {
        auto pair = ed25519KeyPairFromSeed(secretKey);
        if (!pair) return std::nullopt;
        // Moved, not copied, so the wipe below reaches the expanded key's own buffer.
        full = std::move(pair->secretKey);
    } else if (secretKey.size() == kEd25519SecretKeyBytes) {
        full.assign(secretKey.begin(), secretKey.end());
    } else {
        return std::nullopt;
    }
    std::vector<uint8_t> sig(kEd25519SignatureBytes);
    int rc = crypto_sign_detached(sig.data(), nullptr, message.data(), message.size(), full.data());
    // Wiped before rc is looked at, so that a failed signing clears the key copy too.
    sodium_memzero(full.data(), full.size());
    if (rc != 0) return std::nullopt;
    return sig;
}

std::optional<Ed25519KeyPair> generateEd25519KeyPair() {
    if (!sodiumReady()) return std::nullopt;
    Ed25519KeyPair pair{std::vector<uint8_t>(kEd25519PublicKeyBytes),
                        std::vector<uint8_t>(kEd25519SecretKeyBytes)};
    crypto_sign_keypair(pair.publicKey.data(), pair.secretKey.data());
    return pair;
}

std::optional<Ed25519KeyPair> ed25519KeyPairFromSeed(ByteView seed) {
    // The same seed gives the same pair each time; its length is checked here because the call
    // below takes no size.
    if (!sodiumReady() || seed.size() != kEd25519SeedBytes) return std::nullopt;
    Ed25519KeyPair pair{std::vector<uint8_t>(kEd25519PublicKeyBytes),
                        std::vector<uint8_t>(kEd25519SecretKeyBytes)};
    if (crypto_sign_seed_keypair(pair.publicKey.data(), pair.secretKey.data(), seed.data()) != 0)
        return std::nullopt;
    return pair;
}

std::string toHex(ByteView bytes) {
    // The encoder also writes a closing NUL: 3 bytes need 7 characters, and pop_back leaves 6.
    std::string out(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes.data(), bytes.size());
    out.pop_back();
    return out;
}

std::optional<std::vector<uint8_t>> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    if (text.empty()) return std::vector<uint8_t>{}; // nothing to hand the decoder: it takes no null buffer
    std::vector<uint8_t> out(text.size() / 2);
    size_t length = 0;
    const char* end = nullptr;
    // Decoding stops quietly at a character that is not hex: "12zz" yields one byte with `end` at
    // 2, which these comparisons refuse.
    if (sodium_hex2bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, &end) != 0 ||
        end != text.data() + text.size() || length != out.size())
        return std::nullopt;
    return out;
}

std::string toBase64(ByteView bytes) {
    // This length counts the closing NUL: 32 bytes give 45, cut to 44 characters below.
    size_t size = sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    std::string out(size, '\0');
    sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(size - 1);
    return out;
}

std::optional<std::vector<uint8_t>> fromBase64(std::string_view text) {
    if (!sodiumReady()) return std::nullopt;
    // Each variant is strict about its alphabet and padding, so all four are tried. A text that
    // several accept decodes to the same bytes, so their order does not change the result.
    for (int variant : {sodium_base64_VARIANT_ORIGINAL, sodium_base64_VARIANT_ORIGINAL_NO_PADDING,
                        sodium_base64_VARIANT_URLSAFE, sodium_base64_VARIANT_URLSAFE_NO_PADDING})
        if (auto out = decodeBase64(text, variant)) return out;
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> parseKeyText(std::string_view text, size_t length) {
    text = trimmed(text);
    // For a 32-byte key this means 64 characters. Read as base64 those would give 48 bytes, so the
    // two forms cannot be confused, and 64 characters that are not hex end up refused.
    if (text.size() == length * 2)
        if (auto hex = fromHex(text)) return hex;
    auto b64 = fromBase64(text);
    if (b64 && b64->size() == length) return b64;
    return std::nullopt;
}

} // namespace qv::rt

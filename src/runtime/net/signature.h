#pragma once
// Ed25519 signatures (libsodium): downloaded level files are accepted only with a valid signature by
// the key in the settings, and the signing tool makes those signatures. Keys and signatures travel as
// hex (or base64) text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::rt {

inline constexpr size_t kEd25519PublicKeyBytes = 32;
inline constexpr size_t kEd25519SecretKeyBytes = 64; // seed followed by the public key
inline constexpr size_t kEd25519SeedBytes = 32;
inline constexpr size_t kEd25519SignatureBytes = 64;

using ByteView = std::span<const uint8_t>;
inline ByteView asBytes(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// False for a wrong signature, and for a signature or key of the wrong length.
bool verifyEd25519(ByteView message, ByteView signature, ByteView publicKey);

// The detached signature of the message; the key is a 64-byte secret key or its 32-byte seed.
// Nothing when the key has neither length.
std::optional<std::vector<uint8_t>> signEd25519(ByteView message, ByteView secretKey);

struct Ed25519KeyPair {
    std::vector<uint8_t> publicKey; // 32 bytes
    std::vector<uint8_t> secretKey; // 64 bytes
};
std::optional<Ed25519KeyPair> generateEd25519KeyPair(); // nothing only when libsodium cannot start
std::optional<Ed25519KeyPair> ed25519KeyPairFromSeed(ByteView seed);

std::string toHex(ByteView bytes);
std::optional<std::vector<uint8_t>> fromHex(std::string_view text);
std::string toBase64(ByteView bytes);
std::optional<std::vector<uint8_t>> fromBase64(std::string_view text); // standard or URL-safe alphabet

// Key or signature text from a setting or a file: hex of exactly `length` bytes, else base64 of that
// length; blanks around it are ignored. Nothing when it is neither.
std::optional<std::vector<uint8_t>> parseKeyText(std::string_view text, size_t length);

} // namespace qv::rt

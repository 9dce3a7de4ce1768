/*
 * Checks Ed25519 signing against a fixed vector, then shows that altered input and wrong sizes are
 * refused, and last how key text is read. The fixed vector pins the exact bytes, while the
 * generated pair in the second test is new on every run, so that test compares no literal bytes.
 */
#include "runtime/net/signature.h"

#include <gtest/gtest.h>

namespace qv::rt {
namespace {

// The first test vector of RFC 8032 (empty message).
const char* kSeedHex = "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60";
// Lower case matters here, because the text is compared directly with what toHex returns.
const char* kPublicHex = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
const char* kSignatureHex = "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bac"
                            "c61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b";

std::vector<uint8_t> hex(const char* text) {
    return fromHex(text).value();
}

TEST(Signature, MatchesTheStandardTestVector) {
    auto pair = ed25519KeyPairFromSeed(hex(kSeedHex));
    ASSERT_TRUE(pair);
    EXPECT_EQ(toHex(pair->publicKey), kPublicHex);
    auto sig = signEd25519({}, hex(kSeedHex));
    ASSERT_TRUE(sig);
    EXPECT_EQ(toHex(*sig), kSignatureHex);
    // The seed and the pair's secretKey must give the same signature; Ed25519 is deterministic, so
    // plain equality works.
    EXPECT_EQ(signEd25519({}, pair->secretKey), sig);
    EXPECT_TRUE(verifyEd25519({}, hex(kSignatureHex), hex(kPublicHex)));
}

TEST(Signature, AnyChangeOrWrongSizeFailsVerification) {
    auto pair = generateEd25519KeyPair();
    ASSERT_TRUE(pair);
    std::string file = "{\"format\":\"qpk\",\"symbols\":{}}";
    auto sig = signEd25519(asBytes(file), pair->secretKey).value();
    // Proves the untouched triple verifies, so each refusal below comes from its one change.
    ASSERT_TRUE(verifyEd25519(asBytes(file), sig, pair->publicKey));

    std::string changed = file;
    // Turns the 'o' of "format" into 'n' and keeps the length.
    changed[3] ^= 1;
    auto badSig = sig;
    badSig[10] ^= 0x40;
    auto other = generateEd25519KeyPair().value();
    std::vector<uint8_t> shortSig(sig.begin(), sig.end() - 1);
    std::vector<uint8_t> longKey = pair->publicKey;
    longKey.push_back(0);

    EXPECT_FALSE(verifyEd25519(asBytes(changed), sig, pair->publicKey));
    EXPECT_FALSE(verifyEd25519(asBytes(file), badSig, pair->publicKey));
    EXPECT_FALSE(verifyEd25519(asBytes(file), sig, other.publicKey));
    EXPECT_FALSE(verifyEd25519(asBytes(file), shortSig, pair->publicKey));
    EXPECT_FALSE(verifyEd25519(asBytes(file), sig, longKey));
    EXPECT_FALSE(verifyEd25519(asBytes(file), std::vector<uint8_t>(64, 0), std::vector<uint8_t>(32, 0)));
    EXPECT_FALSE(signEd25519(asBytes(file), std::vector<uint8_t>(31, 1)));
}

TEST(Signature, KeyTextIsHexOrBase64OfTheRightLength) {
    auto key = hex(kPublicHex);
    EXPECT_EQ(parseKeyText(kPublicHex, 32), key);
    EXPECT_EQ(parseKeyText("  D75A980182B10AB7D54BFED3C964073A0EE172F3DAA62325AF021A68F707511A\n", 32), key);
    EXPECT_EQ(parseKeyText(toBase64(key), 32), key);
    EXPECT_EQ(toBase64(key), "11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=");
    // The URL alphabet has '_' for '/', and the closing '=' may be missing.
    EXPECT_EQ(parseKeyText("11qYAYKxCrfVS_7TyWQHOg7hcvPapiMlrwIaaPcHURo", 32), key);

    EXPECT_FALSE(parseKeyText(std::string(kPublicHex).substr(2), 32));
    EXPECT_FALSE(parseKeyText(std::string(kPublicHex) + "00", 32));
    // 'g' is no hex digit but is a base64 one; 64 such characters would give 48 bytes, not 32.
    EXPECT_FALSE(parseKeyText(std::string(kPublicHex).replace(5, 1, "g"), 32));
    EXPECT_FALSE(parseKeyText("", 32));
    EXPECT_FALSE(fromHex("abc"));
    EXPECT_FALSE(fromHex("zz"));
}

} // namespace
} // namespace qv::rt

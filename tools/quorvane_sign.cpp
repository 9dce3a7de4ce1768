// quorvane-sign: makes the key pair and the detached signatures of level files published in the
// remote level folder. The game accepts a downloaded level only with a valid signature by the public
// key in its settings.
//
//   quorvane-sign keygen SECRET_FILE PUBLIC_FILE   a new key pair, both as hex text
//   quorvane-sign sign SECRET_FILE FILE            writes FILE.sig (hex)
//   quorvane-sign verify PUBLIC_HEX_OR_FILE FILE   checks FILE against FILE.sig

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/stat.h>

#include "runtime/net/signature.h"
#include "runtime/storage/atomic_file.h"

namespace {

// Keys are a few dozen bytes and level files a few megabytes.
constexpr size_t kMaxInput = size_t{64} << 20;

bool readFile(const std::string& path, std::string& out) {
    qv::rt::FileContent file = qv::rt::readWholeFile(path, kMaxInput);
    if (!file.ok()) return false;
    out.assign(file.bytes.begin(), file.bytes.end());
    return true;
}

bool writeFile(const std::string& path, const std::string& data, bool secret) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << data;
    out.close();
    if (secret) ::chmod(path.c_str(), 0600);
    return static_cast<bool>(out);
}

std::string trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    size_t b = 0;
    while (b < s.size() && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    return s.substr(b);
}

int fail(const std::string& msg) {
    std::fprintf(stderr, "quorvane-sign: %s\n", msg.c_str());
    return 1;
}

} // namespace

const char* const kUsage =
    "usage: quorvane-sign keygen SECRET PUBLIC | sign SECRET FILE | verify PUBLIC FILE\n";

int main(int argc, char** argv) {
    using namespace qv::rt;
    std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "--help" || cmd == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (cmd.size() > 1 && cmd[0] == '-') {
        std::fprintf(stderr, "quorvane-sign: unknown option %s\n%s", cmd.c_str(), kUsage);
        return 2;
    }
    if (cmd == "keygen" && argc == 4) {
        auto kp = generateEd25519KeyPair();
        if (!kp) return fail("no key pair could be made");
        if (!writeFile(argv[2], toHex(kp->secretKey) + "\n", true))
            return fail("cannot write " + std::string(argv[2]));
        if (!writeFile(argv[3], toHex(kp->publicKey) + "\n", false))
            return fail("cannot write " + std::string(argv[3]));
        std::cout << toHex(kp->publicKey) << "\n";
        return 0;
    }
    if (cmd == "sign" && argc == 4) {
        std::string keyText, body;
        if (!readFile(argv[2], keyText)) return fail("cannot read " + std::string(argv[2]));
        if (!readFile(argv[3], body)) return fail("cannot read " + std::string(argv[3]));
        auto key = fromHex(trim(keyText));
        if (!key) return fail("the secret key is not hex");
        auto sig = signEd25519(asBytes(body), *key);
        if (!sig) return fail("the secret key is not an Ed25519 key");
        std::string out = std::string(argv[3]) + ".sig";
        if (!writeFile(out, toHex(*sig) + "\n", false)) return fail("cannot write " + out);
        return 0;
    }
    if (cmd == "verify" && argc == 4) {
        std::string keyText = argv[2], body, sigText;
        std::string fromFile;
        if (readFile(argv[2], fromFile)) keyText = fromFile;
        if (!readFile(argv[3], body)) return fail("cannot read " + std::string(argv[3]));
        if (!readFile(std::string(argv[3]) + ".sig", sigText))
            return fail("no " + std::string(argv[3]) + ".sig");
        auto key = fromHex(trim(keyText));
        auto sig = fromHex(trim(sigText));
        if (!key || key->size() != 32 || !sig || sig->size() != 64) return fail("bad key or signature text");
        if (!verifyEd25519(asBytes(body), *sig, *key)) return fail("signature does not match");
        std::cout << "ok\n";
        return 0;
    }
    std::fputs(kUsage, stderr);
    return 2;
}

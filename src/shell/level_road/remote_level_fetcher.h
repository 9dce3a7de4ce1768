#pragma once
// Level files from the remote level folder are downloaded code: they come over HTTPS from the
// configured folder only, with a detached Ed25519 signature ("<file>.sig", hex) by the level-signing
// key of the settings, and are handed to the package reader only once the signature holds.

#include <string>

#include "runtime/content/fetcher.h"
#include "runtime/net/web_client.h"
#include "state/settings.h"

namespace qv::shell {

rt::Fetcher remoteLevelFetcher(rt::WebClient& web, const state::Settings& settings, std::string url);

// The checks on their own: "" when `body` is signed by `publicKeyHex`, else why not.
std::string checkLevelSignature(std::string_view body, std::string_view signatureText,
                                std::string_view publicKeyHex);

} // namespace qv::shell

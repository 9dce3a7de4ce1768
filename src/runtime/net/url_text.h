#pragma once
// Small helpers for the text of addresses: the scheme of a URL, and percent-encoding for links that
// carry text, such as a mail draft with a subject and a body.

#include <string>
#include <string_view>

namespace qv::rt {

// The scheme in lower case ("https" for "HTTPS://x"), or empty when the text does not start with one.
std::string urlScheme(std::string_view url);

// True when the text holds a blank, a control character or DEL: such an address is never sent or opened.
bool hasUnsafeUrlBytes(std::string_view url);

// Every byte outside A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case hex), so a line feed is %0A and
// UTF-8 text is encoded byte by byte.
std::string percentEncode(std::string_view text);

// A mailto: link. `to` and `cc` are comma-separated address lists (blanks around commas are dropped);
// within an address every byte but '@' is encoded as above, the subject and the body entirely. Empty
// parts are left out.
std::string mailtoUrl(std::string_view to, std::string_view cc, std::string_view subject,
                      std::string_view body);

} // namespace qv::rt

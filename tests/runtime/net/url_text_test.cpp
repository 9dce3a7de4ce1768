/*
 * Pins the exact text of percent-encoded strings and mailto links, and the scheme read from a
 * link. The link test builds on the encoding rules of the first test, with looser rules for
 * addresses.
 */
#include "runtime/net/url_text.h"

#include <gtest/gtest.h>

namespace qv::rt {
namespace {

// Encoding works byte by byte with two upper-case digits, so the two UTF-8 bytes C3 A9 become
// "%C3%A9" and a newline becomes "%0A".
TEST(UrlText, PercentEncodingKeepsOnlyUnreservedBytes) {
    struct Case {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b\nc", "a%20b%0Ac"},
        {"?&=#%+/:@", "%3F%26%3D%23%25%2B%2F%3A%40"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(percentEncode(c.text), c.encoded) << c.text;
}

TEST(UrlText, MailDraftLinkEncodesEveryPart) {
    std::string body = "Device OS : \n\nHallo Dwk,\nFor Version: 1.4-(64)";
    EXPECT_EQ(
        mailtoUrl("help@maker.example", "a@maker.example, b@maker.example", "in Bezug auf Problem", body),
        "mailto:help@maker.example?cc=a@maker.example,b@maker.example"
        "&subject=in%20Bezug%20auf%20Problem"
        "&body=Device%20OS%20%3A%20%0A%0AHallo%20Dwk%2C%0AFor%20Version%3A%201.4-%2864%29");

    // Text in an address cannot add fields of its own.
    EXPECT_EQ(mailtoUrl("x@y.example?bcc=spy@z.example", "", "", ""),
              "mailto:x@y.example%3Fbcc%3Dspy@z.example");
    // Empty parts are left out, and the first field follows '?'.
    EXPECT_EQ(mailtoUrl("x@y.example", "", "", "hi"), "mailto:x@y.example?body=hi");
    // A list of blanks and commas holds no address, so neither "cc=" nor '?' appears.
    EXPECT_EQ(mailtoUrl("x@y.example", " , ", "", ""), "mailto:x@y.example");
}

// A scheme must start with a letter and hold no space before its colon; otherwise the result is
// empty.
TEST(UrlText, SchemeIsReadInLowerCase) {
    EXPECT_EQ(urlScheme("HTTPS://host/x"), "https");
    EXPECT_EQ(urlScheme("market://details?id=a"), "market");
    EXPECT_EQ(urlScheme("mailto:x@y"), "mailto");
    EXPECT_EQ(urlScheme("/etc/passwd"), "");
    EXPECT_EQ(urlScheme("no scheme:here"), "");
    EXPECT_EQ(urlScheme("1http://x"), "");
    EXPECT_EQ(urlScheme("plain"), "");
}

} // namespace
} // namespace qv::rt

/*
 * Checks which links may be opened and how an accepted one is handed on. A table drives
 * isOpenableLink, a recording opener shows what gets logged, and the system opener runs a small
 * script in place of a real program. The script writes its arguments to a file that the test
 * compares with the link.
 */
#include "runtime/net/link_opener.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "runtime/events/activity_log.h"
#include "runtime/net/url_text.h"

namespace qv::rt {
namespace {

TEST(LinkOpener, OnlyWebMailAndNamedStoreLinksLeaveTheGame) {
    const std::vector<std::string> store{"market"};
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://www.example.com/dev", true},
        {"HTTP://example.com", true},
        {"mailto:help@example.com?subject=Hi", true},
        {"market://details?id=com.example.game", true},
        {"itms-apps://x", false}, // a store scheme nobody named
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:/no-host", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nX", false},
        {"-h", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOpenableLink(c.url, store), c.allowed) << c.url;
    // The same kind of link passed in the table because its scheme was named there; with no store
    // list it is refused.
    EXPECT_FALSE(isOpenableLink("market://details?id=a"));
    // The form of this link is valid, so its length alone gets it refused.
    EXPECT_FALSE(isOpenableLink("https://example.com/" + std::string(70000, 'a')));
}

TEST(LinkOpener, RecordingOpenerLogsWhatItOpens) {
    // The log is one shared instance, so entries left by earlier tests are taken out first.
    ActivityLog::instance().take("links");
    RecordingLinkOpener links;
    EXPECT_TRUE(links.open("https://store.example/app"));
    EXPECT_FALSE(links.open("file:///x\ny"));
    EXPECT_EQ(links.opened(), (std::vector<std::string>{"https://store.example/app"}));
    EXPECT_EQ(ActivityLog::instance().take("links"),
              (std::vector<std::string>{"https://store.example/app", "refused file:///x%0Ay"}));
}

// The system opener hands the link over as one argument, with no shell that could read it.
TEST(LinkOpener, SystemOpenerPassesTheLinkAsOneArgument) {
    std::string dir = ::testing::TempDir();
    std::string script = dir + "fake_opener.sh";
    std::string out = dir + "fake_opener.out";
    std::remove(out.c_str());
    {
        std::ofstream f(script);
        // Prints the argument count, a bar and the first argument, so a link split in two would
        // show a count above 1.
        f << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out << "'\n";
    }
    chmod(script.c_str(), 0700);

    SystemLinkOpener opener({}, script);
    // The tail is added after mailtoUrl has done its work, so both kinds of quote reach the opener
    // as they are.
    std::string url = mailtoUrl("a@b.example", "", "x;y", "$(touch /tmp/never)`id`") + "&x='\"";
    ASSERT_TRUE(opener.open(url));
    // The script runs in its own process, so its output is read after reap(true) has returned 0.
    EXPECT_EQ(opener.reap(true), 0u);
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1|" + url);

    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    SystemLinkOpener missing({}, dir + "no-such-program");
    EXPECT_FALSE(missing.open("https://example.com"));
    std::remove(script.c_str());
    std::remove(out.c_str());
}

} // namespace
} // namespace qv::rt

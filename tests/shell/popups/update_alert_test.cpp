#include <gtest/gtest.h>

#include "shell/popups/update_alert.h"

namespace qv::shell {
namespace {

TEST(UpdateAlertVersions, ComparedAsDecimalNumbers) {
    struct Case {
        const char* running;
        const char* released;
        bool newer;
    } cases[] = {
        {"1.2", "1.3", true},     {"1.3", "1.3", false},
        {"1.4", "1.3", false},    {"1.9", "1.10", false},    // 1.10 reads as 1.1
        {"1.10", "1.9", true},    {"1.2.0", "1.3.0", false}, // two dots: no number on either side
        {"1.2", "1.3.0", false},  {"1.2.0", "2", false},
        {"1.2", "", false}, // no element in the feed: "" reads as 0
        {" 1.2 ", "1.3\n", true}, {"1.2", "1.3beta", false},
        {"2", "10", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(releasedIsNewer(c.running, c.released), c.newer) << c.running << " vs " << c.released;
}

} // namespace
} // namespace qv::shell

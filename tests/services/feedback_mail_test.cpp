/*
 * Checks how the feedback mail is put together: a subject and two bodies in the texts of the
 * chosen language, then a mailto link made from them. The tests reach the texts through build(),
 * which stores the language and has ContactDetails() write into the shell fields. They then read
 * those fields or ask for the link, so the version and the device values must be set before
 * build() runs.
 */
#include "services/feedback_mail.h"

#include <gtest/gtest.h>

#include <sstream>

#include "promo_fixture.h"
#include "state/languages.h"

namespace qv::svc {
namespace {

using promo_test::FakeHost;

// std::getline reports no empty last line after a final line feed, so one is added by hand:
// "a\nb\n" gives a, b and an empty line. An empty text gives no lines at all, so callers assert
// the size before they index.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line))
        out.push_back(line);
    if (!text.empty() && text.back() == '\n') out.push_back("");
    return out;
}

class FeedbackMailTest : public ::testing::Test {
  protected:
    void SetUp() override { host.st.f.version = "1.4"; }
    void build(const std::string& language) {
        host.st.f.Language = language;
        mail.ContactDetails();
    }
    FakeHost host;
    // Built from host, so it must stay declared after it: members are initialised in the order of
    // declaration.
    FeedbackMail mail{host};
};

TEST_F(FeedbackMailTest, EnglishBodyIsTwelveLinesJoinedByLineFeeds) {
    build("english");
    EXPECT_EQ(host.st.f.subj, "Regarding Issue/Feedback");
    EXPECT_EQ(host.st.f.GameName, "QUORVANE");
    EXPECT_EQ(host.st.f.MySpecs, "Device OS : \nDevice Manufacturer : \nDevice Model : \n\n"
                                 "Hello Dwk,\n\nGame: QUORVANE\nFor Version: 1.4-(64)\n\n"
                                 "Write Your Issue : \nFor Level: \nComment : ");
    EXPECT_EQ(host.st.f.MyMess, "Hello Dwk,\n\nGame: QUORVANE\nFor Version: 1.4-(64)\n\n"
                                "Write Your Issue : \nFor Level: \nComment : ");
}

TEST_F(FeedbackMailTest, DeviceValuesFollowTheirLabels) {
    host.st.f.MyOS = "Linux";
    host.st.f.MyManufacturer = "Maker";
    host.st.f.MyModel = "M1";
    build("english");
    auto l = lines(host.st.f.MySpecs);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], "Device OS : Linux");
    EXPECT_EQ(l[1], "Device Manufacturer : Maker");
    EXPECT_EQ(l[2], "Device Model : M1");
}

TEST_F(FeedbackMailTest, EveryLanguageKeepsTheLayoutTheGameAndTheVersion) {
    host.st.f.version = "2.0";
    for (size_t i = 1; i < state::kLanguageKeys.size(); ++i) {
        std::string key(state::kLanguageKeys[i]);
        build(key);
        const MailTexts* t = mailTexts(key);
        ASSERT_TRUE(t) << key;
        auto l = lines(host.st.f.MySpecs);
        // Twelve lines mean eleven line feeds. The assertion also keeps back() below from running
        // on an empty string and the indices up to 8 in range.
        ASSERT_EQ(l.size(), 12u) << key;
        EXPECT_NE(host.st.f.MySpecs.back(), '\n') << key;
        EXPECT_EQ(host.st.f.MySpecs.find('\r'), std::string::npos) << key;
        for (size_t empty : {3u, 5u, 8u})
            EXPECT_EQ(l[empty], "") << key << " line " << empty + 1;
        EXPECT_EQ(l[4], t->greeting) << key;
        EXPECT_EQ(l[6], std::string(t->game) + "QUORVANE") << key;
        EXPECT_EQ(l[7], std::string(t->version) + "2.0-(64)") << key;
        EXPECT_EQ(host.st.f.subj, t->subject) << key;
    }
}

TEST_F(FeedbackMailTest, LanguageTextsFromTheTable) {
    struct Case {
        const char* key;
        size_t line; // 1-based
        const char* text;
    };
    // Keys are passed exactly as spelled here, including the capital in Hindi. Lines count from 1,
    // hence c.line - 1 below: the Czech case reads l[6], the game line.
    for (Case c : {Case{"german", 5, "Hallo Dwk,"}, Case{"czech", 7, "Hra: QUORVANE"},
                   Case{"turkish", 10, "Write Your Issue : "}, Case{"korean", 5, "안녕하십니까?,"},
                   Case{"chineses", 5, "你好Dwk,"}, Case{"Hindi", 5, "हैलो Dwk,"}}) {
        build(c.key);
        auto l = lines(host.st.f.MySpecs);
        ASSERT_GE(l.size(), c.line) << c.key;
        EXPECT_EQ(l[c.line - 1], c.text) << c.key;
    }
    build("german");
    EXPECT_EQ(host.st.f.subj, "in Bezug auf Problem oder Feedback");
    build("french");
    EXPECT_EQ(host.st.f.subj, "concernant le problème ou les commentaires");
}

TEST_F(FeedbackMailTest, UnknownLanguageLeavesTheTextsAsTheyWere) {
    build("english");
    std::string specs = host.st.f.MySpecs, subj = host.st.f.subj;
    build("klingon");
    EXPECT_EQ(host.st.f.MySpecs, specs);
    EXPECT_EQ(host.st.f.subj, subj);
    EXPECT_EQ(mailTexts("klingon"), nullptr);
    EXPECT_EQ(mailTexts(""), nullptr);
}

TEST_F(FeedbackMailTest, MailLinkEncodesEveryPartAsUtf8) {
    build("german");
    std::string link = mail.mailtoLink();
    EXPECT_EQ(link.rfind("mailto:support@quorvane.test?cc=team@quorvane.test,qa@quorvane.test&subject=", 0),
              0u)
        << link;
    EXPECT_NE(link.find("&subject=in%20Bezug%20auf%20Problem%20oder%20Feedback&body="), std::string::npos);
    // The u with umlaut is two bytes in UTF-8, C3 BC, and each is escaped on its own; the line
    // feed becomes %0A.
    EXPECT_NE(link.find("F%C3%BCr%20Version%3A%201.4-%2864%29%0A"), std::string::npos) << link;
    EXPECT_NE(link.find("Hallo%20Dwk%2C%0A%0A"), std::string::npos);
    EXPECT_EQ(link.find("%0D"), std::string::npos);
    // Whether char is signed or not, a raw byte above 0x7f fails here: it is negative and misses
    // the first test, or too large for the second.
    for (char c : link)
        EXPECT_TRUE(c > ' ' && c < 0x7f) << link;
}

} // namespace
} // namespace qv::svc

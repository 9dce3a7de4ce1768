/*
 * Covers the two halves of StandInPush: the player's permission for notifications, and the
 * registration of the device that must come before a delivery. The permission is kept in
 * push_status.json, so a second client on the same folder starts from the earlier answer. Answers
 * come after a delay taken from the settings, once the loop is advanced. The activity log records
 * the steps but must hold neither the token nor a payload.
 */
#include "runtime/clients/stand_in_push.h"

#include <gtest/gtest.h>

#include "runtime/events/activity_log.h"
#include "support/temp_folder.h"

namespace qv::rt {
namespace {

using test_support::TempFolder;

class StandInPushTest : public ::testing::Test {
  protected:
    StandInPushTest() { ActivityLog::instance().clear(); }
    // Each call stands for one start of the game: a new client on the same folder and loop. All
    // clients of a test report to the same list of changes.
    std::unique_ptr<StandInPush> launch() {
        auto p = std::make_unique<StandInPush>(loop, folder.path);
        p->setAuthorisationListener([this](PushAuthorisation a) { changes.push_back(a); });
        return p;
    }
    TempFolder folder;
    EventLoop loop{true};
    std::vector<PushAuthorisation> changes;
};

TEST_F(StandInPushTest, ThePlayersAnswerLastsIntoTheNextLaunch) {
    auto first = launch();
    EXPECT_EQ(first->authorisationStatus(), PushAuthorisation::NotDetermined);
    first->settings.answer = PushSettings::Answer::Deny;
    first->requestAuthorisation();
    // The second request gets its own log line, yet the player answers once and one change is
    // reported.
    first->requestAuthorisation(); // the question is already open
    loop.advance(first->settings.answerMs);
    EXPECT_EQ(changes, std::vector<PushAuthorisation>{PushAuthorisation::Denied});
    EXPECT_EQ(folder.read("push_status.json"), "{\"authorisation\":\"denied\"}\n");

    // The first client still exists, but the new one learns of the refusal from the file.
    auto second = launch();
    EXPECT_EQ(second->authorisationStatus(), PushAuthorisation::Denied);
    second->requestAuthorisation(); // answered once: the system asks no more
    loop.advance(10000);
    // The list is shared by both launches, so a size of 1 means the second added nothing in ten
    // seconds.
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(
        ActivityLog::instance().take("push"),
        (std::vector<std::string>{"status undetermined", "request authorisation", "request authorisation",
                                  "player refuses notifications", "authorisation changed: denied",
                                  "status denied", "request authorisation"}));
}

TEST_F(StandInPushTest, AnUnansweredQuestionChangesNothing) {
    auto p = launch();
    // The question stays open for good. Without an answer there is nothing to report and no file
    // is written.
    p->settings.answer = PushSettings::Answer::None;
    p->requestAuthorisation();
    loop.advance(60000);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path / "push_status.json"));
}

TEST_F(StandInPushTest, ADamagedStatusFileReadsAsUndetermined) {
    // In turn: an empty file, one cut short, an array in place of an object, a number in place of
    // the text, and a word that is no known status.
    for (const char* text : {"", "{", "[1]", "{\"authorisation\":3}", "{\"authorisation\":\"maybe\"}"}) {
        folder.write("push_status.json", text);
        EXPECT_EQ(readPushStatus(folder.path / "push_status.json"), PushAuthorisation::NotDetermined) << text;
    }
    // Leading spaces are legal JSON and the end says "denied", so it is the length, over 10000
    // bytes, that keeps this file from being read.
    folder.write("push_status.json", std::string(10000, ' ') + "{\"authorisation\":\"denied\"}");
    EXPECT_EQ(readPushStatus(folder.path / "push_status.json"), PushAuthorisation::NotDetermined);
}

TEST_F(StandInPushTest, RegistrationHandsOverATokenThatIsNeitherLoggedNorKept) {
    folder.write("push_status.json", "{\"authorisation\":\"authorised\"}");
    auto p = launch();
    std::vector<std::string> events;
    std::string token;
    PushEvents e;
    e.registering = [&] { events.push_back("registering"); };
    e.registerSuccess = [&](const std::string& t) {
        events.push_back("success");
        token = t;
    };
    e.notification = [&](const PushNotification& n) { events.push_back("notification " + n.payload); };
    p->setEvents(std::move(e));
    // Before registration a delivery is refused, and the notification handler must not hear of it:
    // "early" is absent from the events compared below.
    EXPECT_FALSE(p->deliver(PushNotification{"notification", "active", false, "early"}));
    p->registerDevice();
    // Not even "registering" is reported from inside registerDevice(); both events need the loop.
    EXPECT_TRUE(events.empty());
    loop.advance(p->settings.registerMs);
    ASSERT_EQ(events, (std::vector<std::string>{"registering", "success"}));
    EXPECT_EQ(token.size(), 64u);
    EXPECT_TRUE(p->deliver(PushNotification{"notification", "active", false, "{\"player\":\"p-42\"}"}));
    // The handler receives the payload unchanged, while the loop below makes sure that the log has
    // no trace of it.
    EXPECT_EQ(events.back(), "notification {\"player\":\"p-42\"}");

    for (const std::string& line : ActivityLog::instance().take("push")) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find("p-42"), std::string::npos) << line;
    }
    // Goes through whatever the client left in the folder, so a new file that held the token would
    // be caught too.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        EXPECT_EQ(folder.read(entry.path().filename()).find(token), std::string::npos);
}

TEST_F(StandInPushTest, AFailedRegistrationIsReportedAndDeliversNothing) {
    auto p = launch();
    std::vector<std::string> events;
    PushEvents e;
    e.registerFailed = [&](const std::string& why) { events.push_back("failed " + why); };
    e.error = [&](const std::string& why) { events.push_back("error " + why); };
    p->setEvents(std::move(e));
    p->settings.registration = PushSettings::Registration::Fails;
    p->registerDevice();
    // Changed while the first registration is still pending. The two results differ, so each
    // attempt keeps the setting that was in force when registerDevice() was called.
    p->settings.registration = PushSettings::Registration::Errs;
    p->registerDevice();
    loop.advance(p->settings.registerMs);
    EXPECT_EQ(events, (std::vector<std::string>{"failed the back-end refused the device",
                                                "error no answer from the back-end"}));
    EXPECT_FALSE(p->registered());
    // A group follows the same rule as a single notification: without a registered device it is
    // not delivered.
    EXPECT_FALSE(p->deliverGroup(PushGroup{"g", "active", false, {"a"}}));
}

} // namespace
} // namespace qv::rt

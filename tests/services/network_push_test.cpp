#include "services/network_push.h"

#include <gtest/gtest.h>

#include "services/outside_host.h"

namespace qv::svc {
namespace {

using outside_test::OutsideHost;

class NetworkPushTest : public ::testing::Test {
  protected:
    OutsideHost host;
    // Declared after host, so it is built on a finished host and destroyed before it.
    NetworkPush network{host};
};

TEST_F(NetworkPushTest, TheMonitorFollowsTheNetworkAndHidesTheNoticeWhenItComesBack) {
    rt::ClipRef notice = rt::Clip::createEmpty("internetPopup");
    host.doc->addChild(notice);
    // Replaces the successful empty reply that the OutsideHost constructor scripts for this
    // address.
    host.webObj.answer(host.cfg.probeAddress, rt::ScriptedReply::fail("no network"));
    network.startMonitor();
    // Advancing by 0 ms is enough for the first probe and its failure, so the monitor does not
    // wait a period before it starts checking.
    host.loopObj.advance(0);
    EXPECT_TRUE(host.st.f.isNetworkFailed);
    EXPECT_TRUE(notice->visible()); // nothing here ever shows it, and "no network" does not hide it

    host.webObj.answer(host.cfg.probeAddress, rt::ScriptedReply::text(""));
    // One whole period brings the next probe. Its reply has an empty body, so being answered is
    // what counts, not the content.
    host.loopObj.advance(rt::NetworkMonitor::kDefaultPeriodMs);
    EXPECT_FALSE(host.st.f.isNetworkFailed);
    EXPECT_FALSE(notice->visible());
    EXPECT_TRUE(network.monitor()->running());

    // The cloud check's monitor is made in its own frame and left for the cloud save to start.
    network.createCloudMonitor();
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(network.CloudMonitor2(), nullptr);
    EXPECT_FALSE(network.CloudMonitor2()->running());
    EXPECT_EQ(network.CloudMonitor2()->address(), host.cfg.probeAddress);
}

TEST_F(NetworkPushTest, TheServiceIsDescribedWithOneCategoryOfTwoActionsAndOneChannel) {
    rt::PushService s = NetworkPush::FCMservice();
    EXPECT_FALSE(s.sandboxMode);
    EXPECT_TRUE(s.showWhenActive);
    // The size checks are ASSERTs because the indexing after them would read past the end of a
    // shorter vector.
    ASSERT_EQ(s.categories.size(), 1u);
    EXPECT_EQ(s.categories[0].id, "INVITE_CATEGORY");
    ASSERT_EQ(s.categories[0].actions.size(), 2u);
    EXPECT_EQ(s.categories[0].actions[0].id, "ACCEPT_IDENTIFIER");
    EXPECT_EQ(s.categories[0].actions[0].title, "Accept");
    EXPECT_FALSE(s.categories[0].actions[0].destructive);
    EXPECT_EQ(s.categories[0].actions[1].id, "DELETE_IDENTIFIER");
    EXPECT_EQ(s.categories[0].actions[1].title, "Delete");
    EXPECT_TRUE(s.categories[0].actions[1].destructive);
    ASSERT_EQ(s.channels.size(), 1u);
    EXPECT_EQ(s.channels[0].id, "test_channel");
    EXPECT_EQ(s.channels[0].name, "Test Channel");
}

TEST_F(NetworkPushTest, WhatTheSetUpDoesFollowsTheAuthorisation) {
    struct Case {
        rt::PushAuthorisation status;
        bool deniedBefore;
        const char* last; // the client's last log line after the set-up
        bool denied;      // isNotificationDenied afterwards
    };
    // The two NotDetermined cases differ only in the earlier denial: without it the player is
    // asked, with it the set-up stops at the status and the flag stays true.
    for (Case c : {Case{rt::PushAuthorisation::Authorised, false, "register", false},
                   Case{rt::PushAuthorisation::NotDetermined, false, "request authorisation", false},
                   Case{rt::PushAuthorisation::NotDetermined, true, "status undetermined", true},
                   Case{rt::PushAuthorisation::Denied, false, "status denied", true}}) {
        OutsideHost h;
        NetworkPush n(h);
        h.push.setAuthorisation(c.status);
        // Empties the log, so that front() below is the first line written by setupPush itself.
        h.take("push");
        h.st.f.isNotificationDenied = c.deniedBefore;
        n.setupPush();
        auto log = h.take("push");
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "core init");
        EXPECT_EQ(log.back(), c.last) << rt::authorisationName(c.status);
        EXPECT_EQ(h.st.f.isNotificationDenied, c.denied);
    }
}

TEST_F(NetworkPushTest, ADenialIsSavedAtOnce) {
    host.push.setAuthorisation(rt::PushAuthorisation::Denied);
    network.setupPush();
    // The clock is not advanced after the set-up, so both the stored value and the file must be
    // written within the call.
    EXPECT_TRUE(host.st.sharedobj3.get("isNotificationDenied").toBoolean());
    EXPECT_FALSE(host.folder.read("Quorvane.conf").empty());
}

TEST_F(NetworkPushTest, AGrantAnsweredThisLaunchRegistersOnlyAtTheNext) {
    network.setupPush();
    // Covers the answer and a registration after it, so the missing registration below is not just
    // a matter of too little time.
    host.loopObj.advance(host.push.settings.answerMs + host.push.settings.registerMs);
    EXPECT_FALSE(host.push.registered());

    OutsideHost next;
    // The copied status file carries the recorded answer over to a second host, which plays the
    // next launch.
    std::filesystem::copy_file(host.folder.path / "push_status.json", next.folder.path / "push_status.json");
    // The push member of next was built before the copy, so a client constructed afterwards takes
    // its place.
    rt::StandInPush push(next.loopObj, next.folder.path);
    next.pushClientOverride = &push;
    NetworkPush again(next);
    again.setupPush();
    // No answer is awaited this time; the registration delay alone is enough.
    next.loopObj.advance(push.settings.registerMs);
    EXPECT_TRUE(push.registered());
}

// A client whose token and payloads can be recognised in whatever the game writes.
class LeakyPush : public rt::PushClient {
  public:
    void initCore() override {}
    bool supported() const override { return true; }
    bool serviceSupported() const override { return true; }
    void setup(const rt::PushService&) override {}
    void setAuthorisationListener(std::function<void(rt::PushAuthorisation)>) override {}
    // Keeps the service's callbacks so that the test can fire them itself, in its own order.
    void setEvents(rt::PushEvents e) override { events = std::move(e); }
    // With this status the set-up registers instead of asking the player.
    rt::PushAuthorisation authorisationStatus() const override { return rt::PushAuthorisation::Authorised; }
    void requestAuthorisation() override {}
    void registerDevice() override {}
    rt::PushEvents events;
};

TEST_F(NetworkPushTest, TheTokenIdsAndPayloadsNeverReachTheTraceTheScreenOrTheSave) {
    LeakyPush client;
    host.pushClientOverride = &client;
    rt::ClipRef alert = rt::Clip::createEmpty("alertmsg");
    host.doc->addChild(alert);
    // Must come before the calls below: it fills client.events, and calling an empty std::function
    // throws.
    network.setupPush();
    const std::string secret = "SECRET-TOKEN-4711";
    client.events.registering();
    client.events.registerSuccess(secret);
    client.events.registrationChanged(secret);
    client.events.notification(rt::PushNotification{"notification", "active", false, "player=" + secret});
    client.events.notificationSelected(rt::PushNotification{"selected", "background", true, secret});
    client.events.action(rt::PushActionChoice{"ACCEPT_IDENTIFIER", "inactive", false, secret});
    client.events.groupSelected(rt::PushGroup{"group-" + secret, "active", false, {secret, secret}});

    ASSERT_FALSE(host.traces.empty());
    // Looks for the last four digits only, so a shortened token would be found too.
    for (const std::string& t : host.traces)
        EXPECT_EQ(t.find("4711"), std::string::npos) << t;
    EXPECT_EQ(alert->text(), "");
    EXPECT_EQ(host.traces.back(), "push: group state=active startup=0 notifications 2");
    // Only the length is traced: "player=" has 7 characters and the token 17, which makes 24.
    EXPECT_EQ(host.traces[2], "push: notification type=notification state=active startup=0 payload 24 bytes");
    for (const auto& entry : std::filesystem::directory_iterator(host.folder.path))
        EXPECT_EQ(host.folder.read(entry.path().filename()).find("4711"), std::string::npos);
}

TEST_F(NetworkPushTest, WithoutAPushServiceNothingIsSetUp) {
    host.push.settings.serviceSupported = false;
    network.setupPush();
    // Compares the whole log, so a single further call to the client would fail it.
    EXPECT_EQ(host.take("push"), std::vector<std::string>{"core init"});
}

} // namespace
} // namespace qv::svc

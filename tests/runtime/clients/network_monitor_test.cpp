/*
 * Checks when NetworkMonitor tells its listener that the network came or went. A scripted web
 * client supplies the probe's answer, loop.advance() moves time so that probes and replies happen,
 * and the listener collects what it hears in a list. Nothing is reported until the loop is
 * advanced, so each test sets its answer, starts the monitor and then steps the clock.
 */
#include "runtime/clients/network_monitor.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/net/scripted_web_client.h"

namespace qv::rt {
namespace {

constexpr const char* kProbe = "https://probe.example/";

class NetworkMonitorTest : public ::testing::Test {
  protected:
    NetworkMonitorTest() {
        monitor.setListener([this](bool available) { reports.push_back(available); });
    }
    void online() { web.answer(kProbe, ScriptedReply::text("ok")); }
    void offline() { web.answer(kProbe, ScriptedReply::fail("no route")); }

    // The monitor is built on the loop and the web client, so both are declared before it and
    // outlive it.
    EventLoop loop{true};
    ScriptedWebClient web{loop};
    NetworkMonitor monitor{loop, web, kProbe, 1000};
    std::vector<bool> reports;
};

TEST_F(NetworkMonitorTest, ReportsOnceStartedThenOnlyWhenTheAnswerChanges) {
    online();
    monitor.start();
    EXPECT_TRUE(reports.empty()); // the probe answers later, never inside start()
    loop.advance(0);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(monitor.available());

    loop.advance(3000); // three more probes, all alike
    EXPECT_EQ(reports.size(), 1u);

    offline();
    // The period is 1000 ms, so each step of that length brings one probe: the first finds the
    // network gone, the second finds it back.
    loop.advance(1000);
    online();
    loop.advance(1000);
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
}

TEST_F(NetworkMonitorTest, AnErrorPageOrAProbeThatNeverAnswersMeansNoNetwork) {
    web.answer(kProbe, ScriptedReply::httpStatus(503));
    monitor.start();
    loop.advance(0);
    EXPECT_EQ(reports, std::vector<bool>{false});

    NetworkMonitor silent(loop, web, "https://silent.example/", 60000);
    web.answer("https://silent.example/", ScriptedReply::never());
    // The first monitor goes on running on the same loop, so this one needs a list of its own.
    std::vector<bool> silentReports;
    silent.setListener([&](bool a) { silentReports.push_back(a); });
    silent.start();
    // One millisecond before the timeout nothing is known yet; on the timeout itself the missing
    // answer counts as no network.
    loop.advance(NetworkMonitor::kProbeTimeoutMs - 1);
    EXPECT_TRUE(silentReports.empty());
    loop.advance(1);
    EXPECT_EQ(silentReports, std::vector<bool>{false});
}

TEST_F(NetworkMonitorTest, StoppingDropsTheProbeOnItsWayAndARestartReportsAgain) {
    web.answer(kProbe, ScriptedReply::text("ok").after(500));
    monitor.start();
    loop.advance(100);
    monitor.stop();
    // The reply was due at 500 ms and the probe was stopped at 100 ms. This wait is long enough
    // for that reply and for several more periods to show up if either survived stop().
    loop.advance(5000);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(monitor.running());

    monitor.start();
    loop.advance(500);
    EXPECT_EQ(reports, std::vector<bool>{true});
    monitor.stop();
    monitor.start(); // the same answer again, but a fresh start always reports
    loop.advance(500);
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
}

TEST_F(NetworkMonitorTest, AProbeSlowerThanThePeriodIsNotStackedUp) {
    web.answer(kProbe, ScriptedReply::text("ok").after(2500));
    monitor.start();
    // The first probe is already out and keeps its delay of 2500 ms. With a period of 1000 ms, a
    // further probe at 1000 or 2000 would get the failing answer and report false before 2400.
    web.forget(kProbe);
    web.answer(kProbe, ScriptedReply::fail("no route")); // would answer at once if asked again
    loop.advance(2400);
    EXPECT_TRUE(reports.empty());
    loop.advance(100);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(NetworkMonitorTest, AListenerMayClearItselfWhenItHears) {
    online();
    monitor.setListener([this](bool) {
        reports.push_back(true);
        // The listener still uses its captured this after clearing itself, so the monitor must
        // keep the running callback alive until it returns.
        monitor.clearListener();
        monitor.stop();
    });
    monitor.start();
    loop.advance(5000);
    EXPECT_EQ(reports.size(), 1u);
}

} // namespace
} // namespace qv::rt

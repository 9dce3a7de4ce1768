/*
 * Builds the shell from real content and replaces its surroundings: web requests get canned
 * replies, links are recorded and time moves only when a test advances it. A test constructs the
 * rig, usually calls reach to run the start-up to a given label, then finds clips with doc and
 * sends them events with press or tap. What happened is read back through opened and sounds.
 */
#pragma once
// A whole shell on the manual clock, with the program's own content, recording links and sounds:
// for the flows that no screen reaches before the levels exist (a completion's rating prompt).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "level_api/common_code.h"
#include "runtime/content/behaviour_registry.h"
#include "runtime/events/activity_log.h"
#include "runtime/net/link_opener.h"
#include "runtime/net/scripted_web_client.h"
#include "shell/popups/shell_popups.h"
#include "shell/shell.h"

namespace qv::shell::testing {

class ShellRig {
  public:
    ShellRig() : dir_(makeDir()), st_(dir_) {
        // This instance and the activity log are shared by the whole process, so what an earlier
        // test left in them has to go before the shell starts.
        level_api::CommonCode::resetInstanceForTests();
        rt::ActivityLog::instance().clear();
        std::string error;
        EXPECT_TRUE(
            state::loadSettings(std::string(QV_SOURCE_DIR) + "/content/settings.json", settings_, &error))
            << error;
        auto registry = std::make_shared<rt::BehaviourRegistry>();
        level_api::registerCommonBehaviours(*registry);
        registerShellBehaviours(*registry);
        // Comes after the real registrations, because it fills in only the names still absent from
        // the registry.
        standInsForOtherBehaviours(*registry);
        // Each https request is answered with 404, so the shell starts as if its servers had
        // nothing to offer.
        web_.answerPrefix("https://", rt::ScriptedReply::httpStatus(404));
        shell_ = std::make_unique<Shell>(ShellEnv{loop_, stage_, app_, sound_, web_, links_, settings_,
                                                  registry, std::string(QV_SOURCE_DIR) + "/content"},
                                         st_);
        EXPECT_TRUE(shell_->start(&error)) << error;
    }
    ~ShellRig() {
        // The shell goes first, while the stage, the loop and the state it was given still exist.
        shell_.reset();
        rt::Stage::setLanguageProvider(nullptr);
        stage_.root()->removeAllChildren();
        std::string cmd = "rm -rf '" + dir_ + "'";
        (void)std::system(cmd.c_str());
    }

    Shell& shell() { return *shell_; }
    rt::EventLoop& loop() { return loop_; }
    const std::vector<std::string>& opened() const { return links_.opened(); }
    rt::ClipRef doc(const std::string& name) { return shell_->document()->child(name); }

    // Runs the clock until the shell shows `label`, at most `ms`.
    bool reach(const std::string& label, double ms = 15000) {
        // The label is checked before each step, so one already showing costs no time. The check
        // after the loop catches a label reached by the last step.
        for (double t = 0; t < ms; t += rt::EventLoop::kFrameMs) {
            if (shell_->document()->currentLabel() == label) return true;
            loop_.advance(rt::EventLoop::kFrameMs);
        }
        return shell_->document()->currentLabel() == label;
    }

    // A finger on the clip: the press alone, or the whole tap.
    static void press(const rt::ClipRef& c) { send(c, rt::ev::MouseDown); }
    static void tap(const rt::ClipRef& c) {
        send(c, rt::ev::MouseDown);
        send(c, rt::ev::MouseUp);
        send(c, rt::ev::Click);
    }
    // Taking the entries also removes them, so a test can call this once and ignore the result to
    // start from an empty log.
    std::vector<std::string> sounds() { return rt::ActivityLog::instance().take("sounds"); }

  private:
    // The content also names the level engine's behaviours, which this test does not link: clips of
    // those get a behaviour that does nothing.
    static void standInsForOtherBehaviours(rt::BehaviourRegistry& r) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(std::string(QV_SOURCE_DIR) + "/content")) {
            if (entry.path().extension() != ".qpk") continue;
            std::ifstream in(entry.path());
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (!j.is_object() || !j.contains("symbols")) continue;
            for (auto& [name, sym] : j["symbols"].items()) {
                (void)name;
                if (!sym.is_object() || !sym.contains("behaviour") || !sym["behaviour"].is_string()) continue;
                std::string b = sym["behaviour"];
                if (!r.has(b))
                    r.add(b, [](const rt::TimelineDef&) { return std::make_unique<rt::Behaviour>(); });
            }
        }
    }
    // The event goes straight to the given clip, not through a position on the stage. A null clip
    // fails the test, but the assertion returns from this function only and the caller carries on.
    static void send(const rt::ClipRef& c, const char* type) {
        ASSERT_TRUE(c);
        rt::PointerEvent e;
        e.type = type;
        e.target = c.get();
        c->dispatch(e);
    }
    static std::string makeDir() {
        // mkdtemp replaces the six X characters in place, so the string holds the real folder name
        // afterwards.
        std::string d = ::testing::TempDir() + "qv_shell_XXXXXX";
        EXPECT_NE(::mkdtemp(d.data()), nullptr);
        return d;
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // state that takes it, and the loop before the stage, sound and web client that use it.
    std::string dir_;
    rt::EventLoop loop_{true};
    rt::Stage stage_{loop_};
    rt::Application app_;
    rt::SoundSystem sound_{loop_, nullptr};
    rt::ScriptedWebClient web_{loop_};
    rt::RecordingLinkOpener links_;
    state::Settings settings_;
    state::ShellState st_;
    std::unique_ptr<Shell> shell_;
};

} // namespace qv::shell::testing

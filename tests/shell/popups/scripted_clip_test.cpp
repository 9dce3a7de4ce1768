/*
 * Builds a small package of symbols in memory, installs it in a class domain and checks what each
 * scripted step does to the clips created from it. Steps run when a clip enters a frame, so the
 * tests drive them by creating clips, jumping to a frame or advancing the clock. Two kinds of
 * caption are set against each other throughout: those that choose their own language and those
 * that wait for their owner.
 */
#include <gtest/gtest.h>

#include "runtime/content/package_fixture.h"
#include "runtime/display/stage.h"
#include "runtime/events/event_loop.h"
#include "shell/popups/shell_popups.h"

namespace qv::shell {
namespace {

using rt::testing::json;

// Captions in two languages are enough to see a clip take the language.
json captions(const std::string& english, const std::string& french) {
    return json{{"english", english}, {"french", french}};
}

class ScriptedClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The provider reads the member each time it is asked, so a test can switch language
        // halfway by assigning to it.
        rt::Stage::setLanguageProvider([this] { return language; });
        auto registry = std::make_shared<rt::BehaviourRegistry>();
        registerShellBehaviours(*registry);
        domain = rt::ClassDomain::make("shell", registry);
        rt::ContentRules rules;
        rules.captionLanguages = {"english", "french"};
        json pkg = json::parse(R"({"format":"qpk","version":1,"package":"T","symbols":{}})");
        auto& s = pkg["symbols"];
        s["caption"] = {{"captions", captions("Close", "Fermer")}, {"actions", {{"1", {"language"}}}}};
        // Unlike "caption" this one just stops, so it stays on its first frame, english, until
        // something else moves it.
        s["plain"] = {{"captions", captions("Hello", "Bonjour")}, {"actions", {{"1", {"stop"}}}}};
        s["btn"] = {{"shape", {{"kind", "box"}, {"w", 40}, {"h", 20}}},
                    {"children", {{{"name", "label"}, {"symbol", "caption"}}}}};
        // A popup that hides itself on frame 1 and bounces back from frame 2; its button exists on
        // frame 1 only, so each bounce makes it anew.
        s["popup"] = {{"frames", 2},
                      {"behaviour", "ScriptedClip"},
                      {"params", {{"f1", "stop hide"}, {"f2", "back"}}},
                      {"children",
                       {{{"name", "closeBtn"}, {"symbol", "btn"}, {"frames", {1, 1}}},
                        {{"name", "txt"}, {"symbol", "plain"}, {"frames", {1, 2}}}}}};
        // The captions belong to the scripted symbol itself here, so its "caption" step moves its
        // own frames.
        s["selfCaption"] = {{"captions", captions("Yes", "Oui")},
                            {"behaviour", "ScriptedClip"},
                            {"params", {{"f1", "caption mouseOff"}}},
                            {"children", {{{"name", "inner"}, {"symbol", "btn"}}}}};
        s["reward"] = {
            {"behaviour", "ScriptedClip"},
            {"params", {{"f1", "hide localise:txt notTarget"}}},
            {"children", {{{"name", "txt"}, {"symbol", "plain"}}, {{"name", "b"}, {"symbol", "btn"}}}}};
        // With five frames "last" means frame 5, which is why the animation test listens for that
        // frame's event.
        s["anim"] = {{"frames", 5}, {"behaviour", "ScriptedClip"}, {"params", {{"last", "stop"}}}};
        auto r = rt::testing::read(pkg, domain.get(), rules);
        ASSERT_TRUE(r.ok()) << rt::testing::errorText(r);
        ASSERT_TRUE(domain->install(r.package));
    }
    // The provider is global and holds a pointer to this fixture, so it must be gone before the
    // fixture is.
    void TearDown() override { rt::Stage::setLanguageProvider(nullptr); }

    std::string language = "english";
    std::shared_ptr<rt::ClassDomain> domain;
};

TEST_F(ScriptedClipTest, APopupHidesOnItsFirstFrameAndBouncesBackWithNewChildren) {
    rt::ClipRef p = domain->create("popup");
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->visible());
    EXPECT_FALSE(p->playing());
    int firstFrames = 0;
    // Added after the clip was created, so the first run of frame 1 is not counted and the single
    // event comes from the bounce.
    p->addEventListener(scriptedFrameEvent(1), this, [&](rt::PointerEvent&) { ++firstFrames; });

    p->setVisible(true);
    rt::ClipRef oldBtn = p->child("closeBtn");
    // Changed before the jump: a child made during the bounce takes french, while one that lives
    // through it still shows english.
    language = "french";
    p->gotoAndStop(2);

    EXPECT_EQ(p->currentFrame(), 1);
    EXPECT_FALSE(p->visible()) << "the first frame's script ran again";
    EXPECT_EQ(firstFrames, 1);
    ASSERT_TRUE(p->child("closeBtn"));
    // The button exists on frame 1 only, so passing through frame 2 drops it. Code that holds the
    // old reference, or listeners set on it, must be renewed after a bounce.
    EXPECT_NE(p->child("closeBtn"), oldBtn);
    EXPECT_EQ(p->child("closeBtn")->child("label")->currentLabel(), "french");
    // A child kept across the bounce keeps its frame: its owner sets it.
    EXPECT_EQ(p->child("txt")->currentLabel(), "english");
}

TEST_F(ScriptedClipTest, CaptionLocaliseAndMouseSteps) {
    language = "french";
    rt::ClipRef c = domain->create("selfCaption");
    EXPECT_EQ(c->currentLabel(), "french");
    EXPECT_FALSE(c->playing());
    EXPECT_FALSE(c->mouseEnabled);
    EXPECT_FALSE(c->mouseChildren) << "mouseOff covers the children";

    rt::ClipRef r = domain->create("reward");
    EXPECT_FALSE(r->visible());
    EXPECT_EQ(r->child("txt")->currentLabel(), "french");
    // notTarget turns off input for the clip alone, where mouseOff above also turns off its
    // children.
    EXPECT_FALSE(r->mouseEnabled);
    EXPECT_TRUE(r->child("b")->mouseEnabled) << "notTarget leaves the children their input";
}

TEST_F(ScriptedClipTest, AnAnimationStopsOnItsLastFrameAndSaysSo) {
    rt::EventLoop loop(true);
    rt::Stage stage(loop);
    rt::ClipRef a = domain->create("anim");
    int ends = 0;
    a->addEventListener(scriptedFrameEvent(5), this, [&](rt::PointerEvent&) { ++ends; });
    stage.root()->addChild(a);
    ASSERT_TRUE(a->playing());
    // Ten frames are more than the clip has. Four steps bring it from frame 1 to frame 5, and five
    // more would bring it there again, so one event shows that it really stopped.
    loop.advance(rt::EventLoop::kFrameMs * 10);
    EXPECT_EQ(a->currentFrame(), 5);
    EXPECT_FALSE(a->playing());
    EXPECT_EQ(ends, 1);
    stage.root()->removeAllChildren();
}

TEST_F(ScriptedClipTest, LocaliseCaptionsTouchesOnlySelfLocalisingClips) {
    rt::ClipRef p = domain->create("popup");
    rt::ClipRef s = domain->create("selfCaption");
    p->addChild(s);
    // The provider still says english, so the french captions below can come only from the
    // argument.
    localiseCaptions(*p, "french");
    EXPECT_EQ(p->child("closeBtn")->child("label")->currentLabel(), "french");
    EXPECT_EQ(s->currentLabel(), "french");
    EXPECT_EQ(p->child("txt")->currentLabel(), "english") << "a clip its owner sets is left alone";
    EXPECT_EQ(p->currentFrame(), 1);
}

TEST(ScriptedClipSteps, TheClosedListOfSteps) {
    for (const char* ok :
         {"stop", "play", "hide", "caption", "mouseOff", "notTarget", "back", "localise:a,b"})
        EXPECT_TRUE(isScriptedClipStep(ok)) << ok;
    // Step names are case-sensitive, and "localise:" needs at least one child name after the
    // colon.
    for (const char* bad : {"", "Hide", "localise:", "goto", "show"})
        EXPECT_FALSE(isScriptedClipStep(bad)) << bad;
}

} // namespace
} // namespace qv::shell

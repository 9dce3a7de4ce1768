/*
 * Exercises how a class domain finds definitions through its parent, takes in packages and builds
 * clips from them. The packages are written inline as JSON, read against the domain they are meant
 * for, and then installed there, so the domain has to exist before its package is read. Clips made
 * from the installed symbols show by their frame counts, children and logged events which
 * definition was used and in what order things ran.
 */
#include <gtest/gtest.h>

#include "runtime/content/package_fixture.h"

namespace qv::rt {
namespace {

using testing::json;

std::shared_ptr<const Package> mustRead(const json& j, const ClassDomain& into) {
    auto r = testing::read(j, &into);
    // ASSERT macros need a function returning void, so a failed read is only recorded here and the
    // result still goes to the caller.
    EXPECT_TRUE(r.ok()) << testing::errorText(r);
    return r.package;
}

// The shared domain of the UI files and a level domain below it, as the shell sets them up.
class DomainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shared = ClassDomain::make("shared", std::make_shared<BehaviourRegistry>());
        ASSERT_TRUE(
            shared->install(mustRead(json::parse(R"({"format":"qpk","version":1,"package":"STILLO_CUI",
            "symbols":{"Lose_panel":{"frames":2,"children":[{"name":"closeBtn","symbol":"btn"}]},
                       "btn":{"frames":3,"actions":{"1":["stop"]}}},
            "sounds":{"soundBg":{"notes":[220,330]}}})"),
                                     *shared)));
        // The level has no behaviour registry of its own, just the parent. Both packages define
        // Lose_panel and soundBg with different contents, 2 against 5 frames and two notes against
        // one, so a test can tell by the value which domain answered.
        level = ClassDomain::make("QRV_1", nullptr, shared);
        ASSERT_TRUE(level->install(mustRead(json::parse(R"({"format":"qpk","version":1,"package":"QRV_1",
            "symbols":{"Lose_panel":{"frames":5},"LevelDoc":{"children":[{"name":"lose","symbol":"Lose_panel"}]}},
            "sounds":{"soundBg":{"notes":[880]},"hit":{}}})"),
                                            *level)));
    }
    std::shared_ptr<ClassDomain> shared, level;
};

TEST_F(DomainTest, TheSharedDomainAnswersFirst) {
    ClipRef lose = level->create("Lose_panel");
    ASSERT_TRUE(lose);
    EXPECT_EQ(lose->totalFrames(), 2); // the shared definition, not the level file's own
    EXPECT_EQ(lose->domain().get(), shared.get());
    EXPECT_EQ(level->findSound("soundBg")->notes.size(), 2u);
    EXPECT_EQ(level->findSound("hit")->name, "hit");

    ClipRef doc = level->create("LevelDoc");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->domain().get(), level.get());
    ASSERT_TRUE(doc->child("lose"));
    EXPECT_EQ(doc->child("lose")->totalFrames(), 2); // placements resolve the same way
    ASSERT_TRUE(doc->child("lose")->child("closeBtn"));
}

TEST_F(DomainTest, DefinitionsAndMissingNames) {
    EXPECT_TRUE(level->hasDefinition("Lose_panel"));
    EXPECT_TRUE(level->hasDefinition("btn")); // from the parent
    EXPECT_TRUE(level->hasDefinition("hit")); // a sound counts as a definition
    EXPECT_FALSE(level->hasDefinition("nothing"));
    EXPECT_FALSE(shared->hasDefinition("LevelDoc")); // a parent never sees its children's names
    EXPECT_TRUE(level->definesOwn("Lose_panel"));
    // definesOwn leaves the parent out: btn is installed in the shared domain alone, whereas
    // Lose_panel is in the level's package even though create picks the shared one.
    EXPECT_FALSE(level->definesOwn("btn"));
    EXPECT_EQ(level->create("nothing"), nullptr);
    EXPECT_EQ(level->create("hit"), nullptr); // a sound is not a clip
    EXPECT_EQ(level->findSound("nothing"), nullptr);
}

TEST_F(DomainTest, EveryCreateGivesAFreshIndependentInstance) {
    ClipRef a = shared->create("Lose_panel");
    ClipRef b = shared->create("Lose_panel");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a->child("closeBtn"), b->child("closeBtn"));
    // Only the first clip is changed, so frame 1, playing and x 0 on the second show that no state
    // is shared between instances.
    a->gotoAndStop(2);
    a->child("closeBtn")->setX(50);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_TRUE(b->playing());
    EXPECT_EQ(b->child("closeBtn")->x(), 0);
    EXPECT_FALSE(b->child("closeBtn")->playing()); // its own frame-1 stop ran in each
}

TEST_F(DomainTest, InstallRefusesARedefinitionOrASecondCopy) {
    auto p = std::make_shared<Package>();
    p->name = "S_TITLE_panel";
    // The package name is new here, so the clash on btn alone causes the refusal. Once the symbols
    // are cleared, the repeated package name is the sole reason left.
    p->symbols.emplace("btn", std::make_shared<TimelineDef>());
    EXPECT_FALSE(shared->install(p));
    p->symbols.clear();
    p->name = "STILLO_CUI";
    EXPECT_FALSE(shared->install(p));
    EXPECT_EQ(shared->packageNames(), std::vector<std::string>{"STILLO_CUI"});
}

// A behaviour that records what it saw when it was attached and when frame 1 ran.
struct Probe : Behaviour {
    // Shared by all probes and used without a null test, so it must point to a live vector before
    // a clip with this behaviour is created.
    static inline std::vector<std::string>* log = nullptr;
    std::string tag;
    explicit Probe(std::string t) : tag(std::move(t)) {}
    void attached(Clip& self) override {
        log->push_back(tag + " attached, children " + std::to_string(self.numChildren()));
        // Frame scripts count from 0 while package frames count from 1, so index 0 is frame 1. The
        // lambda keeps a bare pointer to the probe, which must live as long as the script can run.
        self.addFrameScript(0, [this] { log->push_back(tag + " frame 1"); });
    }
};

TEST(DomainBehaviours, AttachedAfterFrameOneChildrenAndBeforeFrameOneRuns) {
    std::vector<std::string> log;
    Probe::log = &log;
    auto reg = std::make_shared<BehaviourRegistry>();
    ASSERT_TRUE(
        reg->add("probe", [](const TimelineDef& d) { return std::make_unique<Probe>(d.params.at("tag")); }));
    // A taken name and an empty factory are both refused. The tags logged below come from params,
    // which shows that the first factory stayed in place.
    EXPECT_FALSE(reg->add("probe", [](const TimelineDef&) { return std::make_unique<Probe>("again"); }));
    EXPECT_FALSE(reg->add("empty", nullptr));
    auto domain = ClassDomain::make("d", reg);
    ASSERT_TRUE(domain->install(mustRead(json::parse(R"({"format":"qpk","version":1,"package":"P",
        "symbols":{"outer":{"behaviour":"probe","params":{"tag":"outer"},
                            "children":[{"name":"in","symbol":"inner"},{"symbol":"plain"}]},
                   "inner":{"behaviour":"probe","params":{"tag":"inner"}},
                   "plain":{}}})"),
                                         *domain)));
    ClipRef outer = domain->create("outer");
    ASSERT_TRUE(outer);
    // Creation works from the inside out: inner is attached and runs its frame 1 before outer is
    // attached, and outer then already counts its two children, the named one and the plain one.
    EXPECT_EQ(log, (std::vector<std::string>{"inner attached, children 0", "inner frame 1",
                                             "outer attached, children 2", "outer frame 1"}));
    ASSERT_TRUE(outer->behaviourAs<Probe>());
    EXPECT_EQ(outer->behaviourAs<Probe>()->self(), outer.get());
    EXPECT_TRUE(outer->child("in")->behaviourAs<Probe>());
    EXPECT_FALSE(outer->pending()); // bound while attaching: it ran as the frame-1 handler, not later
    // The vector is local to this test, so the static pointer must not outlast it.
    Probe::log = nullptr;
}

} // namespace
} // namespace qv::rt

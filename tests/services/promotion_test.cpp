/*
 * Drives the promotion through its feed, its cached package, the link prompt and the offers feed,
 * with a scripted web and a manual clock. A launch is CheckPromoNum, which advances the saved
 * entry number, then PromoteGame, which asks for the feed and uses the cached package or downloads
 * a new one as the loop runs. The steps share LastShownPromo and CurChange in the host's state, so
 * tests set these before launching and read them afterwards, along with the logged requests and
 * the clips.
 */
#include "services/promotion.h"

#include <gtest/gtest.h>

#include "promo_fixture.h"
#include "runtime/storage/atomic_file.h"

namespace qv::svc {
namespace {

using promo_test::FakeHost;

// Both addresses end in "?" because a query follows that changes with the clock; replies are
// therefore scripted by prefix and not by the full address.
const char* const kFeedUrl = "https://promo.test/promotion_assets/assets/NewReleaseAlert-QV.xml?";
const char* const kContentUrl = "https://promo.test/promotion_assets/assets/NewlyReleased-Land1.qpk?";

// Six entries; entry 2 is this game itself.
std::string feed(const std::string& changed) {
    // The XML declaration has to stay the first 21 characters, because the refused-feeds test cuts
    // it off by that length.
    return R"(<?xml version="1.0"?><promo>
 <NewLink id1="https://store.test/one" id2="https://store.test/self" id3="market://details?id=air.com.maker.three"
          id4="https://store.test/four" id5="https://store.test/five" id6="https://store.test/six"/>
 <PromoID id1="air.com.maker.one" id2="air.com.quorvane.game" id3="air.com.maker.three" id4="air.com.maker.four"
          id5="air.com.maker.five" id6="air.com.maker.six"/>
 <GameName id1="One" id2="Self" id3="Three" id4="Four" id5="Five" id6="Six"/>
 <Changed id=")" +
           changed + R"("/></promo>)";
}

// A promotion package: the main clip with `newRelease` (six frames) and its two captions.
std::string package(const std::string& extraSymbolKeys = "") {
    // The extra keys land inside the "doc" symbol just before "children", so a non-empty value
    // must end with a comma. The "pics" symbol has one frame for each feed entry, which lets a
    // test tell the shown entry from the frame number.
    return R"({"format": "qpk", "version": 1, "package": "NewlyReleased-Land1", "document": "doc",
 "symbols": {
  "cap": {"captions": {"english": "New!", "german": "Neu!"}, "actions": {"1": "stop"},
          "text": {"x": 0, "y": 0, "w": 100, "h": 20}},
  "pics": {"frames": 6, "actions": {"1": "stop"},
           "children": [{"name": "txt2", "symbol": "cap"}, {"name": "txt3", "symbol": "cap"}]},
  "doc": {"frames": 1, )" +
           extraSymbolKeys + R"("children": [{"name": "newRelease", "symbol": "pics"}]}}})";
}

class PromotionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Matches the six entries of feed(); it is the number after which the entry wraps to 1.
        host.st.f.PromoRange = 6;
        // Both replies succeed by default. A test that needs another answer scripts the same
        // prefix again before it launches.
        host.webObj.answerPrefix(kFeedUrl, rt::ScriptedReply::text(feed("3")));
        host.webObj.answerPrefix(kContentUrl, rt::ScriptedReply::text(package()));
    }
    // Frame 3 of a promoted launch.
    void launch() {
        // The entry is advanced before the feed is asked for, so the feed's answer can still
        // correct it: back to 1 for a new change number, or past this game's own entry.
        promo.CheckPromoNum();
        promo.PromoteGame();
        host.settle();
    }
    std::vector<std::string> requests() { return host.take("requests"); }
    bool cached() const { return rt::fileExists(promo.cachePath()); }
    // Gives 0 while no content is loaded. Frames count from 1, so 0 cannot be taken for an entry.
    int entryFrame() { return promo.moviedm() ? promo.moviedm()->child("newRelease")->currentFrame() : 0; }

    FakeHost host;
    // Holds on to the host, so it has to be declared after it.
    Promotion promo{host};
};

TEST_F(PromotionTest, EntryAdvancesOnePerCallAndWrapsAfterTheLast) {
    struct Case {
        double before, after;
    };
    // With a range of 6, 5 still moves on to 6, and only 6 goes back to 1. A start of 0 leads to
    // the first entry.
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{5, 6}, Case{6, 1}}) {
        host.st.f.LastShownPromo = c.before;
        promo.CheckPromoNum();
        EXPECT_EQ(host.st.f.LastShownPromo, c.after) << c.before;
        // The stored copy must follow the one in memory, or the next launch would repeat an entry.
        EXPECT_EQ(host.st.sharedobj3.get("LastShownPromo").toNumber(), c.after);
    }
}

TEST_F(PromotionTest, FeedAsksWithTheClockAsQueryAndTheContentIsDownloadedCachedAndShown) {
    host.loopObj.advance(2500);
    // Throws away what was logged so far, so the count below covers the launch alone.
    requests();
    launch();
    auto r = requests();
    ASSERT_EQ(r.size(), 2u);
    // The clock stood at 2500 ms when the feed was asked for, and that number is the query.
    EXPECT_EQ(r[0], std::string("GET ") + kFeedUrl + "2500");
    // Only the prefix is compared, as the query of the second request is not pinned here.
    EXPECT_EQ(r[1].rfind(std::string("GET ") + kContentUrl, 0), 0u);
    EXPECT_TRUE(cached());
    EXPECT_TRUE(host.st.f.isXmlComplete);
    EXPECT_EQ(host.st.f.CurChange, "3");
    EXPECT_EQ(host.st.sharedobj3.get("CurChange").toString(), "3");
    // Content arriving now stays behind the placeholder, in a hidden OutMc.
    ASSERT_TRUE(promo.moviedm());
    // The loaded clip hangs in the document's own OutMc until a completion panel takes it.
    EXPECT_EQ(promo.moviedm()->parent(), host.docChild("OutMc").get());
    EXPECT_FALSE(host.docChild("OutMc")->visible());
    EXPECT_EQ(entryFrame(), 1);
    EXPECT_EQ(host.st.f.PromoURL, "https://store.test/one");
    EXPECT_EQ(host.st.f.PromoGameName, "One");
}

TEST_F(PromotionTest, HigherChangeNumberDropsTheCacheShowsEntryOneAndDownloadsAgain) {
    // A usable package is already cached, so the second request below can only come from the
    // higher change number, 7 against 5.
    host.writeFile("NewlyReleased-Land1.qpk", package());
    host.st.f.CurChange = "5";
    host.st.f.LastShownPromo = 3;
    host.webObj.answerPrefix(kFeedUrl, rt::ScriptedReply::text(feed("7")));
    launch();
    auto r = requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].rfind(std::string("GET ") + kContentUrl, 0), 0u);
    // Advancing alone would have given 4; the new change number sets the entry back to 1.
    EXPECT_EQ(host.st.f.LastShownPromo, 1);
    EXPECT_EQ(host.st.f.CurChange, "7");
    EXPECT_EQ(host.st.f.PromoURL, "https://store.test/one");
    EXPECT_EQ(entryFrame(), 1);
    EXPECT_TRUE(cached());
}

TEST_F(PromotionTest, ChangeNumberComparesAsNumbers) {
    struct Case {
        const char* cur;
        const char* feedChange;
        bool download;
    };
    // Compared as text, "9" would rank above "10" and the second and third cases would swap. An
    // empty stored value ranks below 1 and leads to a download, while text that is no number on
    // either side does not.
    for (Case c : {Case{"3", "3", false}, Case{"10", "9", false}, Case{"9", "10", true}, Case{"", "1", true},
                   Case{"1", "x", false}, Case{"x", "9", false}}) {
        FakeHost h;
        h.st.f.PromoRange = 6;
        h.writeFile("NewlyReleased-Land1.qpk", package());
        h.st.f.CurChange = c.cur;
        h.webObj.answerPrefix(kFeedUrl, rt::ScriptedReply::text(feed(c.feedChange)));
        h.webObj.answerPrefix(kContentUrl, rt::ScriptedReply::text(package()));
        Promotion p(h);
        p.CheckPromoNum();
        p.PromoteGame();
        h.settle();
        // One request is the feed alone, with the package taken from the cache; two are the feed
        // and the download.
        EXPECT_EQ(h.take("requests").size(), c.download ? 2u : 1u) << c.cur << " vs " << c.feedChange;
        EXPECT_TRUE(h.st.f.isXmlComplete);
        // The feed's value is taken over even when it is lower or not a number, so it becomes the
        // one the next launch compares with.
        EXPECT_EQ(h.st.f.CurChange, c.feedChange);
    }
}

TEST_F(PromotionTest, AnEntryThatIsThisGameIsSkipped) {
    host.st.f.LastShownPromo = 1; // the launch moves on to entry 2: this game
    launch();
    // The advance gives 2, whose PromoID is this game's own identifier, so the entry moves on once
    // more to 3. Frame and link have to follow it together.
    EXPECT_EQ(host.st.f.LastShownPromo, 3);
    EXPECT_EQ(entryFrame(), 3);
    EXPECT_EQ(host.st.f.PromoURL, "market://details?id=air.com.maker.three");
    // This only brings up the prompt; the link opens when "yes" is pressed.
    promo.navToPromotion();
    host.press(host.ask()->child("yes"));
    EXPECT_EQ(host.linksObj.opened(), std::vector<std::string>{"market://details?id=air.com.maker.three"});
}

TEST_F(PromotionTest, CachedFileThatCannotBeLoadedIsDeleted) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each of these is dropped as a whole: broken text, a document that names a behaviour, a
    // document without the newRelease clip, and a package under another name.
    const Case cases[] = {
        {"not a package", "{ nope"},
        {"names a behaviour", package(R"("behaviour": "CommonDocument", )")},
        {"no newRelease", R"({"format": "qpk", "version": 1, "package": "NewlyReleased-Land1",
                              "document": "d", "symbols": {"d": {"frames": 1}}})"},
        {"another package", R"({"format": "qpk", "version": 1, "package": "Quorvane", "symbols": {}})"},
    };
    for (const Case& c : cases) {
        FakeHost h;
        h.st.f.PromoRange = 6;
        h.st.f.CurChange = "3";
        h.writeFile("NewlyReleased-Land1.qpk", c.bytes);
        // The feed's 3 equals CurChange, so the cached file is really tried and not discarded
        // beforehand for a newer number.
        h.webObj.answerPrefix(kFeedUrl, rt::ScriptedReply::text(feed("3")));
        Promotion p(h);
        p.CheckPromoNum();
        p.PromoteGame();
        h.settle();
        EXPECT_FALSE(h.st.f.isXmlComplete) << c.what;
        // Deleting the file matters because a kept one would be tried and fail again at the next
        // launch.
        EXPECT_FALSE(rt::fileExists(p.cachePath())) << c.what;
        EXPECT_FALSE(p.moviedm()) << c.what;
        EXPECT_TRUE(h.traced("promotion cache dropped")) << c.what;
    }
}

TEST_F(PromotionTest, FailedDownloadCachesNothingSoTheNextLaunchAsksAgain) {
    host.webObj.answerPrefix(kContentUrl, rt::ScriptedReply::httpStatus(500));
    launch();
    EXPECT_FALSE(cached());
    EXPECT_FALSE(host.st.f.isXmlComplete);
    EXPECT_EQ(host.st.f.CurChange, "3"); // taken before the download
    host.webObj.answerPrefix(kContentUrl, rt::ScriptedReply::text(package()));
    // A second Promotion on the same host plays the next launch. The stored change number already
    // equals the feed's 3, so it is the missing cache file that causes the new download.
    Promotion next(host);
    next.CheckPromoNum();
    next.PromoteGame();
    host.settle();
    EXPECT_TRUE(host.st.f.isXmlComplete);
    EXPECT_TRUE(rt::fileExists(next.cachePath()));
}

TEST_F(PromotionTest, HostileOrBrokenFeedsAreRefused) {
    const std::string doctype =
        R"(<?xml version="1.0"?><!DOCTYPE promo [<!ENTITY x "y">]>)" + feed("9").substr(21);
    // Not well-formed, though a lenient parser would read on: the whole feed goes, not just a part.
    auto spoilt = [](const std::string& from, const std::string& to) {
        std::string f = feed("9");
        return f.replace(f.find(from), from.size(), to);
    };
    // The same attribute twice in one element is not well-formed XML, whichever of the two values
    // a reader would pick.
    const std::string repeated =
        spoilt(R"(id1="https://store.test/one")", R"(id1="https://store.test/one" id1="https://evil.test/")");
    // An entity that is used without being declared.
    const std::string undeclared = spoilt("https://store.test/one", "https://store.test/&nope;one");
    // Character reference 0 names no character allowed in XML; taken literally, it could end the
    // link early at a zero byte.
    const std::string zero = spoilt("https://store.test/one", "https://store.test/one&#0;.evil.test");
    // The body of spaces is one byte over the size limit.
    for (const std::string& body :
         {doctype, std::string("<promo><NewLink"), std::string(Promotion::kMaxFeedBytes + 1, ' '), repeated,
          undeclared, zero}) {
        FakeHost h;
        h.st.f.PromoRange = 6;
        h.webObj.answerPrefix(kFeedUrl, rt::ScriptedReply::text(body));
        h.webObj.answerPrefix(kContentUrl, rt::ScriptedReply::text(package()));
        Promotion p(h);
        p.PromoteGame();
        h.settle();
        // The package is scripted and would be delivered, so a single request shows that a refused
        // feed stops the launch before the download.
        EXPECT_EQ(h.take("requests").size(), 1u);
        // The change number 9 in the altered feeds is not taken over either. Storing it would make
        // a later correct feed with the same number look old.
        EXPECT_EQ(h.st.f.CurChange, "1");
        EXPECT_EQ(h.st.f.PromoURL, "");
    }
}

TEST_F(PromotionTest, FeedsComeOnlyOverHttps) {
    host.cfg.promotionStorage = "http://promo.test/";
    // The plain address is scripted to answer with a good feed, so the failure comes from its
    // scheme and not from a missing reply.
    host.webObj.answerPrefix("http://promo.test/", rt::ScriptedReply::text(feed("3")));
    launch();
    EXPECT_FALSE(host.st.f.isXmlComplete);
    EXPECT_EQ(host.st.f.PromoURL, "");
    EXPECT_TRUE(host.traced("promotion feed failed"));
}

TEST_F(PromotionTest, EveryCompletionWithTheContentLoadedAdvancesTheEntry) {
    host.st.f.LastShownPromo = 3; // launch: 4
    launch();
    ASSERT_EQ(host.st.f.LastShownPromo, 4);
    // The panel has clips with the same names as those in the document, as the promotion finds
    // them by name in whichever parent it is given.
    rt::ClipRef panel = rt::Clip::createEmpty("mcGameCong");
    for (const char* n : {"OutMc", "NewDummy", "newReleaseButton"})
        panel->addChild(rt::Clip::createEmpty(n));
    std::vector<double> seen;
    for (int i = 0; i < 3; ++i) {
        // The launch left entry 4 loaded, so the three calls give 5, 6 and 1.
        promo.xmlfun(panel, true);
        seen.push_back(host.st.f.LastShownPromo);
    }
    // 5, 6, then round to 1; the next one would be this game, so 2 is never shown.
    EXPECT_EQ(seen, (std::vector<double>{5, 6, 1}));
    // From 1 the next entry is 2, this game, so a single call ends on 3.
    promo.xmlfun(panel, true);
    EXPECT_EQ(host.st.f.LastShownPromo, 3);
    EXPECT_EQ(entryFrame(), 3);
    EXPECT_FALSE(panel->child("NewDummy")->visible());
    // The one loaded clip is moved into the panel and not duplicated, so it is no longer in the
    // document's OutMc.
    EXPECT_EQ(promo.moviedm()->parent(), panel->child("OutMc").get());
    EXPECT_TRUE(panel->child("OutMc")->visible());
    // Moves the clip back to the document; it has to leave the panel before the panel goes away if
    // it is to be shown again.
    promo.takeBack();
    EXPECT_EQ(promo.moviedm()->parent(), host.docChild("OutMc").get());
}

TEST_F(PromotionTest, CompletionBeforeTheContentLoadedChangesNothingButWiresTheFallback) {
    rt::ClipRef panel = rt::Clip::createEmpty("mcGameCong");
    for (const char* n : {"OutMc", "NewDummy", "newReleaseButton"})
        panel->addChild(rt::Clip::createEmpty(n));
    host.st.f.LastShownPromo = 2;
    // There was no launch, so no content is loaded: the entry stays at 2 and the placeholder stays
    // visible.
    promo.xmlfun(panel, true);
    EXPECT_EQ(host.st.f.LastShownPromo, 2);
    EXPECT_TRUE(panel->child("NewDummy")->visible());
    std::vector<std::string> names;
    promo.onNewRelease = [&](const std::string& n) { names.push_back(n); };
    host.frame = 11;
    // The panel's button answers to Click, while press sends MouseDown unless told otherwise.
    host.press(panel->child("newReleaseButton"), rt::ev::Click);
    EXPECT_EQ(names, std::vector<std::string>{"Fallback Game Cong"});
    EXPECT_EQ(host.st.f.UrlSGet1, "https://store.test/app/fallback");
}

TEST_F(PromotionTest, NewReleaseButtonUsesTheFallbackUntilTheContentHasLoaded) {
    std::vector<std::string> names;
    promo.onNewRelease = [&](const std::string& n) { names.push_back(n); };
    host.frame = 3; // before frame 4 no analytics
    promo.ReleasedGame();
    EXPECT_TRUE(host.ask()->visible());
    EXPECT_EQ(host.st.f.UrlSGet1, "https://store.test/app/fallback");
    EXPECT_TRUE(names.empty());
    host.frame = 5;
    promo.ReleasedGame();
    EXPECT_EQ(names, std::vector<std::string>{"Fallback Game"});
    // Both presses click, including the one at frame 3 that was not reported.
    EXPECT_EQ(host.take("sounds"), (std::vector<std::string>{"play clicknew1 1", "play clicknew1 1"}));

    launch();
    promo.ReleasedGame();
    // With the content loaded, link and name come from the shown entry of the feed and no longer
    // from the configuration.
    EXPECT_EQ(host.st.f.UrlSGet1, "https://store.test/one");
    EXPECT_EQ(names.back(), "One");
}

TEST_F(PromotionTest, PromptNoOpensNothingAndALaterYesOpensOnlyItsOwnLink) {
    promo.askFun1("https://store.test/first");
    // "No" hides the prompt but leaves its link in UrlSGet1; the next askFun1 replaces it and
    // "yes" empties it.
    host.press(host.ask()->child("no"));
    EXPECT_FALSE(host.ask()->visible());
    EXPECT_EQ(host.st.f.UrlSGet1, "https://store.test/first");
    promo.askFun1("https://store.test/second");
    EXPECT_TRUE(host.ask()->visible());
    host.press(host.ask()->child("yes"));
    // Exactly one link: if the first prompt's handlers were still attached, this "yes" would act
    // for both prompts.
    EXPECT_EQ(host.linksObj.opened(), std::vector<std::string>{"https://store.test/second"});
    EXPECT_EQ(host.st.f.UrlSGet1, "");
    // An empty link opens nothing.
    promo.askFun1();
    host.press(host.ask()->child("yes"));
    // The count still stands at the one link opened before.
    EXPECT_EQ(host.linksObj.opened().size(), 1u);
    // Each answer clicks.
    EXPECT_EQ(host.take("sounds").size(), 3u);
}

TEST_F(PromotionTest, OnlyHttpsOrTheStoreFormLeaveTheGame) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme alone does not decide. A market link needs the details form with a non-empty id
    // and no further parameters, and an https link needs a host and no spaces.
    for (Case c : {Case{"https://store.test/app/x", true}, Case{"market://details?id=air.com.maker.x", true},
                   Case{"http://store.test/app/x", false}, Case{"javascript:alert(1)", false},
                   Case{"file:///etc/passwd", false}, Case{"market://search?q=x", false},
                   Case{"market://details?id=", false}, Case{"market://details?id=a&b=c", false},
                   Case{"https:///nohost", false}, Case{"https://store.test/a b", false},
                   Case{"mailto:someone@test", false}, Case{"intent://x", false}}) {
        // The rule is checked twice, directly and through the prompt: a refused link can still be
        // asked about, but "yes" then opens nothing.
        EXPECT_EQ(Promotion::isAllowedOutsideLink(c.url), c.allowed) << c.url;
        FakeHost h;
        Promotion p(h);
        p.askFun1(c.url);
        h.press(h.ask()->child("yes"));
        EXPECT_EQ(h.linksObj.opened().size(), c.allowed ? 1u : 0u) << c.url;
    }
}

TEST_F(PromotionTest, OffersFeedHandsTheReleasedVersionToTheUpdateAlert) {
    struct Case {
        const char* build;
        std::string body;
        std::vector<std::string> updates;
    };
    // Both versions are in the feed, and the build string picks the element: "-(64)" takes 1.3 and
    // "-(32)" takes 1.2.
    const std::string both = R"(<offers><Dizuderero8 id="1.3"/><Vozuduvezi7 id="1.2"/></offers>)";
    // An expected {""} and an expected {} differ. A readable feed without the element or its id
    // hands on an empty version, while a refused or unreadable feed makes no call at all.
    const Case cases[] = {
        {"-(64)", both, {"1.3"}},
        {"-(32)", both, {"1.2"}},
        {"-(64)", "<offers><Other id=\"2\"/></offers>", {""}},
        {"-(64)", "<offers><Dizuderero8/></offers>", {""}},
        {"-(64)", R"(<!DOCTYPE offers [<!ENTITY v "9.9">]><offers><Dizuderero8 id="&v;"/></offers>)", {}},
        {"-(64)", "not xml", {}},
        {"-(64)", R"(<offers><Dizuderero8 id="1.3" id="9.9"/></offers>)", {}},
    };
    for (const Case& c : cases) {
        FakeHost h;
        // Set before the feed is loaded, since it decides which element is read.
        h.cfg.build = c.build;
        // Gives the request a recognisable query, 4500.
        h.loopObj.advance(4500);
        h.webObj.answerPrefix("https://promo.test/offers/Offers.xml?", rt::ScriptedReply::text(c.body));
        Promotion p(h);
        h.take("requests");
        p.LoadExternalOffers();
        h.settle();
        EXPECT_EQ(h.take("requests"),
                  std::vector<std::string>{"GET https://promo.test/offers/Offers.xml?4500"});
        EXPECT_EQ(h.updates, c.updates) << c.body;
    }
}

TEST_F(PromotionTest, FailedOffersFeedReachesNothing) {
    host.webObj.answerPrefix("https://promo.test/offers/", rt::ScriptedReply::fail());
    promo.LoadExternalOffers();
    host.settle();
    // Not even an empty version is passed on, unlike a feed that arrives without the element.
    EXPECT_TRUE(host.updates.empty());
}

TEST(PromotionStoreId, IsThePackagePrefixAndTheApplicationId) {
    // The prefix is added only when it is missing, so applying the function twice changes nothing.
    // Feed ids carry it too, which is what lets an entry be recognised as this game.
    EXPECT_EQ(Promotion::storeIdentifier("com.quorvane.game"), "air.com.quorvane.game");
    EXPECT_EQ(Promotion::storeIdentifier("air.com.quorvane.game"), "air.com.quorvane.game");
}

} // namespace
} // namespace qv::svc

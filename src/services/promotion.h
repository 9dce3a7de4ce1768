#pragma once
// The new-release promotion and the offers feed.
//
// A remote feed names up to six of the maker's other games (store link, store identifier, name) and a
// change number; a remote content file holds one picture of each. The file is downloaded once, cached
// in the storage folder and fetched again only when the feed's change number grows. The current entry
// shows on the start-up screens and on every completion panel and moves on from launch to launch and
// at every completion. Every outside link leaves the game through the leave-the-game prompt.
//
// Both feeds and the content file come from outside and are treated as hostile: they are fetched over
// HTTPS from the configured addresses only, the XML is read without document types and with a size
// limit, and the content is loaded as data alone, in a class domain of its own that knows no
// behaviour and no other domain, so that nothing in it can run or reach the shell.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/text/xml_reader.h"
#include "services/service_host.h"

namespace qv::rt {
class ClassDomain;
class ContentLoader;
} // namespace qv::rt

namespace qv::svc {

class Promotion {
  public:
    // Paths below the promotion storage; the content file also gives the cache file its name.
    static constexpr const char* kFeedPath = "promotion_assets/assets/NewReleaseAlert-QV.xml";
    static constexpr const char* kContentDir = "promotion_assets/assets/";
    static constexpr const char* kContentName = "NewlyReleased-Land1";
    static constexpr const char* kContentExt = ".qpk";
    // The feeds are a few hundred bytes; the pictures are small shapes and texts.
    static constexpr size_t kMaxFeedBytes = 64u << 10;
    static constexpr size_t kMaxContentBytes = 4u << 20;
    // The offers feed's element for a 64-bit build and for a 32-bit one.
    static constexpr const char* kOffersElement = "Dizuderero8";
    static constexpr const char* kOffersElement32 = "Vozuduvezi7";

    explicit Promotion(ServiceHost& host);
    ~Promotion();
    Promotion(const Promotion&) = delete;
    Promotion& operator=(const Promotion&) = delete;

    // The next entry, 1 to PromoRange and round again; stored at once.
    void CheckPromoNum();
    // Requests the promotion feed (frame 3, from the second launch on).
    void PromoteGame();
    // The next entry, skipping this game itself; only once the content has loaded.
    void ChangeOrder();

    // The start-up new-release button and the completion panel's twin.
    void ReleasedGame();
    void congReleasedGame();
    // A click on the promotion picture itself.
    void navToPromotion();
    // The leave-the-game prompt for the link waiting in UrlSGet1; the second form sets it first.
    void askFun1();
    void askFun1(const std::string& url);

    // Requests the offers feed (frame 5), whose version goes to the update alert.
    void LoadExternalOffers();

    // The completion panel: the entry moves on and the panel shows the promotion. `levelAtCong`: a
    // level is loaded and its level clip stands at "cong".
    void xmlfun(const rt::ClipRef& mcGameCong, bool levelAtCong);
    // Brings the promotion clip back from a completion panel into the shell's OutMc, before the
    // panel's level is removed.
    void takeBack();
    // The content's two captions follow the language.
    void followLanguage();

    // The loaded promotion content (null until it has loaded).
    const rt::ClipRef& moviedm() const { return moviedm_; }
    // The cache file in the storage folder.
    std::string cachePath() const;

    // Reports a press of a new-release button with the promoted game's name (the analytics event).
    std::function<void(const std::string& gameName)> onNewRelease;

    // A link from a feed may leave the game only as an https address or in the store's own form,
    // market://details?id=<application id>.
    static bool isAllowedOutsideLink(std::string_view url);
    // This game as the store knows it: the runtime's package prefix and the application identifier.
    static std::string storeIdentifier(const std::string& applicationId);

  private:
    std::string remoteAddress(const std::string& path) const;
    std::string cacheBuster() const;
    void PromoteXML_Complete(const std::string& text);
    // PromoURL, ChangeID, PromoAirID and PromoGameName for the entry LastShownPromo.
    void readEntry();
    void ChangePromo();
    void load_Promotion();
    void downloadContent();
    void loadCached();
    void dropCache(const std::string& why);
    void Promo_READ_Complete(const rt::ClipRef& content);
    void showEntry();
    void newReleasePressed(const std::string& fallbackName);
    void askYes();
    void askNo();

    // The requests and timers of the promotion; made on first use, since the host's loop is not
    // ready while the host is being built.
    rt::Owner& owner();

    ServiceHost& host_;
    std::unique_ptr<rt::Owner> owner_;
    std::optional<rt::XmlDocument> feed_;
    std::unique_ptr<rt::ContentLoader> loader_;
    rt::ClipRef moviedm_;
};

} // namespace qv::svc

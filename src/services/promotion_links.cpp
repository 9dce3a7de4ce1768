// The new-release buttons, the leave-the-game prompt, and the offers feed.

#include "runtime/net/link_opener.h"
#include "runtime/net/url_text.h"
#include "runtime/net/web_client.h"
#include "services/promotion.h"
#include "services/sound_playback.h"

namespace qv::svc {

namespace {
// Listener keys of the prompt's two buttons.
const char kYesKey = 0, kNoKey = 0;

// Letters, digits, dot and underscore only. Since '&', '=', '/' and '%' are left out, a store link
// can't carry a second parameter or an escape after its identifier.
bool storeIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}
} // namespace

// Feed links reach this check as plain text, so it works by allowing forms, not by excluding them.
// An https link passes once isOpenableLink accepts it; a market link must also match the store
// form to its last character.
bool Promotion::isAllowedOutsideLink(std::string_view url) {
    if (!rt::isOpenableLink(url, {"market"})) return false;
    std::string scheme = rt::urlScheme(url);
    if (scheme == "https") return true;
    if (scheme != "market") return false;
    static constexpr std::string_view kStoreForm = "market://details?id=";
    if (!url.starts_with(kStoreForm)) return false;
    std::string_view id = url.substr(kStoreForm.size());
    if (id.empty()) return false;
    for (char c : id)
        if (!storeIdChar(c)) return false;
    return true;
}

// Shared by both new-release buttons, which differ only in the fallback name. It leaves the link
// in UrlSGet1 and opens the prompt; nothing leaves the game until askYes runs.
void Promotion::newReleasePressed(const std::string& fallbackName) {
    SoundPlayback(host_).btnSoundFun();
    auto& f = host_.state().f;
    f.UrlSGet1 = "";
    if (f.isXmlComplete) {
        f.UrlSGet1 = f.PromoURL;
    } else {
        // The fallback name replaces PromoGameName as well, so that the name reported below
        // belongs to the link being offered.
        f.PromoGameName = fallbackName;
        f.UrlSGet1 = host_.settings().fallbackPromoLink;
    }
    askFun1();
    // The press is reported as soon as the prompt has been asked for, whether the player then
    // answers yes or no. Before frame 4, or without a name, nothing is reported.
    if (host_.shellFrame() >= 4 && !f.PromoGameName.empty() && onNewRelease) onNewRelease(f.PromoGameName);
}

void Promotion::ReleasedGame() {
    newReleasePressed(host_.settings().fallbackPromoName);
}

void Promotion::congReleasedGame() {
    const auto& s = host_.settings();
    newReleasePressed(s.fallbackPromoNameCong.empty() ? s.fallbackPromoName : s.fallbackPromoNameCong);
}

void Promotion::navToPromotion() {
    host_.state().f.UrlSGet1 = host_.state().f.PromoURL;
    askFun1();
}

void Promotion::askFun1(const std::string& url) {
    host_.state().f.UrlSGet1 = url;
    askFun1();
}

// UrlSGet1 must be set before this call, because the prompt reads it only when yes is pressed. The
// language name serves as the frame label of the text and both buttons.
void Promotion::askFun1() {
    rt::ClipRef ask = host_.docChild("askpanel");
    if (!ask) return;
    ask->setVisible(true);
    const std::string& language = host_.state().f.Language;
    for (const char* name : {"txt1", "yes", "no"})
        if (rt::ClipRef c = ask->child(name)) c->gotoAndStop(language);
    if (rt::ClipRef yes = ask->child("yes"))
        yes->addEventListener(rt::ev::MouseDown, &kYesKey, [this](rt::PointerEvent&) { askYes(); });
    if (rt::ClipRef no = ask->child("no"))
        no->addEventListener(rt::ev::MouseDown, &kNoKey, [this](rt::PointerEvent&) { askNo(); });
}

void Promotion::askYes() {
    SoundPlayback(host_).btnSoundFun();
    if (rt::ClipRef ask = host_.docChild("askpanel")) ask->setVisible(false);
    // A reference, not a copy: the clear() at the end empties the shell's own field, so an
    // answered link doesn't wait for a later yes.
    std::string& url = host_.state().f.UrlSGet1;
    if (!url.empty()) {
        // The check stands at the point of opening, so it covers feed links, fallback links and
        // those passed to askFun1 alike.
        if (isAllowedOutsideLink(url))
            host_.links().open(url);
        else
            host_.trace("outside link refused: " + url);
    }
    url.clear();
}

void Promotion::askNo() {
    SoundPlayback(host_).btnSoundFun();
    if (rt::ClipRef ask = host_.docChild("askpanel")) ask->setVisible(false);
    // UrlSGet1 stays: whoever opens the prompt next sets it.
}

void Promotion::LoadExternalOffers() {
    std::string url = host_.settings().offersFeed;
    if (url.empty()) return;
    // The first character of cacheBuster() is replaced by '&' when the address already has a
    // query, so that the address keeps a single '?'.
    url += url.find('?') == std::string::npos ? cacheBuster() : "&" + cacheBuster().substr(1);
    rt::RequestOptions options;
    options.maxBodyBytes = kMaxFeedBytes;
    options.caFile = host_.settings().caFile;
    rt::WebCallbacks cb;
    cb.onComplete = [this](const rt::WebResponse& r) {
        rt::XmlLimits limits;
        limits.maxBytes = kMaxFeedBytes;
        auto doc = rt::readXml(r.text(), limits);
        if (!doc) {
            host_.trace("offers feed refused: " + doc.error);
            return;
        }
        const char* name = host_.settings().build == "-(32)" ? kOffersElement32 : kOffersElement;
        const rt::XmlElement* e = doc.value.root.child(name);
        // A feed that parses but lacks the element still calls processUpdateXML, with an empty
        // version; a refused or failed feed doesn't call it at all.
        host_.processUpdateXML(e ? e->attribute("id") : std::string());
    };
    cb.onError = [this](const rt::WebError& e) { host_.trace("offers feed failed: " + e.message); };
    host_.web().get(owner(), url, std::move(cb), options);
}

} // namespace qv::svc

// The promotion feed, the cached content file and the rotation through the promoted entries.

#include "services/promotion.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "runtime/app/application.h"
#include "runtime/content/class_domain.h"
#include "runtime/content/content_loader.h"
#include "runtime/net/web_client.h"
#include "runtime/storage/atomic_file.h"
#include "state/languages.h"

namespace qv::svc {

namespace {

rt::ContentRules promotionRules() {
    rt::ContentRules rules;
    for (size_t i = 1; i < state::kLanguageKeys.size(); ++i)
        rules.captionLanguages.emplace_back(state::kLanguageKeys[i]);
    rules.limits.maxBytes = Promotion::kMaxContentBytes;
    return rules;
}

// The attribute `id<n>` of a child of the feed's root, "" when either is missing.
std::string entryAttribute(const rt::XmlDocument& feed, const char* element, double entry) {
    const rt::XmlElement* e = feed.root.child(element);
    if (!e) return {};
    return e->attribute("id" + rt::Value(entry).toString());
}

} // namespace

Promotion::Promotion(ServiceHost& host) : host_(host) {}

Promotion::~Promotion() = default;

rt::Owner& Promotion::owner() {
    if (!owner_) owner_ = std::make_unique<rt::Owner>(host_.loop(), "promotion");
    return *owner_;
}

std::string Promotion::cachePath() const {
    const std::string& dir = host_.state().f.path.empty() ? host_.state().storageDir() : host_.state().f.path;
    return (std::filesystem::path(dir) / (std::string(kContentName) + kContentExt)).string();
}

std::string Promotion::cacheBuster() const {
    // Milliseconds since the start, so that no cache between here and the storage answers for it.
    return "?" + std::to_string(static_cast<long long>(host_.loop().now()));
}

std::string Promotion::remoteAddress(const std::string& path) const {
    std::string base = host_.settings().promotionStorage;
    if (base.empty()) return {};
    if (base.back() != '/') base += '/';
    return base + path + cacheBuster();
}

void Promotion::CheckPromoNum() {
    auto& f = host_.state().f;
    if (f.LastShownPromo < f.PromoRange)
        f.LastShownPromo += 1;
    else
        f.LastShownPromo = 1;
    host_.state().persist("LastShownPromo");
    host_.state().MainStorage();
}

void Promotion::PromoteGame() {
    host_.state().f.MyAirID = storeIdentifier(host_.application().descriptor.id);
    std::string url = remoteAddress(kFeedPath);
    if (url.empty()) return;
    rt::RequestOptions options;
    options.maxBodyBytes = kMaxFeedBytes;
    options.caFile = host_.settings().caFile;
    rt::WebCallbacks cb;
    cb.onComplete = [this](const rt::WebResponse& r) { PromoteXML_Complete(r.text()); };
    cb.onError = [this](const rt::WebError& e) { host_.trace("promotion feed failed: " + e.message); };
    host_.web().get(owner(), url, std::move(cb), options);
}

void Promotion::PromoteXML_Complete(const std::string& text) {
    rt::XmlLimits limits;
    limits.maxBytes = kMaxFeedBytes;
    auto doc = rt::readXml(text, limits);
    if (!doc) {
        host_.trace("promotion feed refused: " + doc.error);
        return;
    }
    feed_ = std::move(doc.value);
    readEntry();
    auto& f = host_.state().f;
    // Both as numbers: "" counts as 0, and a text that is no number compares false either way.
    if (rt::Value(f.CurChange).toNumber() < rt::Value(f.ChangeID).toNumber())
        ChangePromo();
    else
        load_Promotion();
}

void Promotion::readEntry() {
    if (!feed_) return;
    auto& f = host_.state().f;
    f.PromoURL = entryAttribute(*feed_, "NewLink", f.LastShownPromo);
    f.PromoAirID = entryAttribute(*feed_, "PromoID", f.LastShownPromo);
    f.PromoGameName = entryAttribute(*feed_, "GameName", f.LastShownPromo);
    const rt::XmlElement* changed = feed_->root.child("Changed");
    f.ChangeID = changed ? changed->attribute("id") : std::string();
}

void Promotion::ChangePromo() {
    if (!rt::fileExists(cachePath())) {
        load_Promotion();
        return;
    }
    // The old pictures go before the new ones are fetched, off the feed's own turn.
    host_.loop().setTimeout(owner(), 0, [this] {
        std::error_code ec;
        std::filesystem::remove(cachePath(), ec);
        if (ec) {
            host_.trace("promotion cache not deleted: " + ec.message());
            return;
        }
        host_.state().f.LastShownPromo = 1;
        readEntry();
        load_Promotion();
    });
}

void Promotion::load_Promotion() {
    auto& f = host_.state().f;
    f.CurChange = f.ChangeID;
    host_.state().persist("CurChange");
    host_.state().MainStorage();
    if (rt::fileExists(cachePath()))
        loadCached();
    else
        downloadContent();
}

void Promotion::downloadContent() {
    std::string url = remoteAddress(std::string(kContentDir) + kContentName + kContentExt);
    if (url.empty()) return;
    rt::RequestOptions options;
    options.maxBodyBytes = kMaxContentBytes;
    options.caFile = host_.settings().caFile;
    rt::WebCallbacks cb;
    cb.onComplete = [this](const rt::WebResponse& r) {
        std::string error;
        if (!rt::writeFileAtomic(cachePath(), r.body, &error)) {
            host_.trace("promotion cache not written: " + error);
            return;
        }
        loadCached();
    };
    // Nothing is cached, so the next launch asks again.
    cb.onError = [this](const rt::WebError& e) { host_.trace("promotion download failed: " + e.message); };
    host_.web().get(owner(), url, std::move(cb), options);
}

void Promotion::dropCache(const std::string& why) {
    // A file that cannot be shown would otherwise stay forever: the feed's change number has already
    // been taken, so only a missing file makes the next launch download it again.
    host_.trace("promotion cache dropped: " + why);
    std::error_code ec;
    std::filesystem::remove(cachePath(), ec);
}

void Promotion::loadCached() {
    rt::FileContent file = rt::readWholeFile(cachePath(), kMaxContentBytes);
    if (!file.ok()) {
        dropCache(file.error);
        return;
    }
    if (!loader_) {
        loader_ = std::make_unique<rt::ContentLoader>(host_.loop(), rt::Fetcher{}, promotionRules());
        loader_->onComplete([this](const rt::LoadedPackage& p) {
            rt::ClipRef newRelease = p.document ? p.document->child("newRelease") : nullptr;
            if (!newRelease) {
                dropCache("no newRelease clip");
                return;
            }
            Promo_READ_Complete(p.document);
        });
        loader_->onError([this](const rt::LoadError& e) { dropCache(e.message); });
    }
    // A domain of its own on every load: no parent to reach the shell's library through, and no
    // behaviours, so a package that names one is refused.
    auto domain = rt::ClassDomain::make("promotion", nullptr, nullptr);
    loader_->loadBytes(kContentName, std::string(file.bytes.begin(), file.bytes.end()), std::move(domain));
}

void Promotion::Promo_READ_Complete(const rt::ClipRef& content) {
    auto& f = host_.state().f;
    f.isXmlComplete = true;
    if (f.MyAirID == f.PromoAirID) ChangeOrder();
    moviedm_ = content;
    moviedm_->setName("moviedm");
    showEntry();
    if (rt::ClipRef out = host_.docChild("OutMc")) {
        out->addChild(moviedm_);
        out->setVisible(false);
    }
    if (rt::ClipRef newRelease = moviedm_->child("newRelease")) {
        newRelease->addEventListener(rt::ev::Click, this, [this](rt::PointerEvent&) { navToPromotion(); });
    }
    followLanguage();
}

void Promotion::showEntry() {
    if (!moviedm_) return;
    if (rt::ClipRef newRelease = moviedm_->child("newRelease"))
        newRelease->gotoAndStop(rt::Value(host_.state().f.LastShownPromo).toInt());
}

void Promotion::followLanguage() {
    if (!moviedm_) return;
    rt::ClipRef newRelease = moviedm_->child("newRelease");
    if (!newRelease) return;
    for (const char* name : {"txt3", "txt2"})
        if (rt::ClipRef t = newRelease->child(name)) t->gotoAndStop(host_.state().f.Language);
}

void Promotion::ChangeOrder() {
    auto& f = host_.state().f;
    if (!f.isXmlComplete) return;
    CheckPromoNum();
    readEntry();
    if (f.MyAirID == f.PromoAirID) {
        CheckPromoNum();
        readEntry();
    }
    showEntry();
}

void Promotion::xmlfun(const rt::ClipRef& mcGameCong, bool levelAtCong) {
    ChangeOrder();
    if (!mcGameCong) return;
    if (rt::ClipRef b = mcGameCong->child("newReleaseButton")) {
        // Shown on every completion: before the feed has answered it leads to the fallback game.
        b->setVisible(true);
        b->addEventListener(rt::ev::Click, this, [this](rt::PointerEvent&) { congReleasedGame(); });
    }
    if (!host_.state().f.isXmlComplete) return;
    if (rt::ClipRef d = mcGameCong->child("NewDummy")) d->setVisible(false);
    if (!levelAtCong || !moviedm_) return;
    if (rt::ClipRef out = mcGameCong->child("OutMc")) {
        out->addChild(moviedm_);
        out->setVisible(true);
        followLanguage();
    }
}

void Promotion::takeBack() {
    if (!moviedm_) return;
    rt::ClipRef out = host_.docChild("OutMc");
    if (!out || moviedm_->parent() == out.get()) return;
    out->addChild(moviedm_);
}

std::string Promotion::storeIdentifier(const std::string& applicationId) {
    // The runtime publishes every application under its package prefix; an identifier that already
    // carries it is the store's form as it stands.
    static constexpr std::string_view kPrefix = "air.";
    if (applicationId.starts_with(kPrefix)) return applicationId;
    return std::string(kPrefix) + applicationId;
}

} // namespace qv::svc

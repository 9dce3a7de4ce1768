/*
 * Clip helpers that put up with missing clips: a lookup gives null as soon as a step fails, and
 * showing, text and playback calls do nothing on null, so callers can chain them without testing
 * each step.
 */
#include "services/economy_clips.h"

#include "runtime/clients/ads_client.h"

namespace qv::svc::clips {

rt::ClipRef at(const rt::ClipRef& root, std::string_view path) {
    rt::ClipRef c = root;
    // For "numtext1.txt" the first pass looks up "numtext1" and leaves "txt"; the second looks up
    // "txt" and leaves an empty path, which ends the loop. An empty path gives root itself.
    while (c && !path.empty()) {
        size_t dot = path.find('.');
        std::string_view name = path.substr(0, dot);
        c = c->child(name);
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return c;
}

void show(const rt::ClipRef& c, bool on) {
    if (c) c->setVisible(on);
}

bool shown(const rt::ClipRef& c) {
    return c && c->visible();
}

void setText(const rt::ClipRef& c, const std::string& text) {
    if (c) c->setText(text);
}

void playFrom(const rt::ClipRef& c, int frame) {
    if (c) c->gotoAndPlay(frame);
}

void startSpinner(const rt::ClipRef& spinner) {
    if (!spinner) return;
    spinner->setVisible(true);
    spinner->gotoAndPlay(2);
}

std::string shellLabel(ServiceHost& host) {
    rt::ClipRef doc = host.document();
    return doc ? doc->currentLabel() : std::string();
}

rt::ClipRef losePanel(ServiceHost& host) {
    rt::ClipRef g = host.levelGameMc();
    return g ? g->ref("Failmsg") : nullptr;
}

bool loseShown(ServiceHost& host) {
    return shown(losePanel(host));
}

std::string levelLabel(ServiceHost& host) {
    rt::ClipRef g = host.levelGameMc();
    return g ? g->currentLabel() : std::string();
}

void floatCoins(ServiceHost& host, const std::string& text) {
    std::string label = levelLabel(host);
    // levelLabel gives an empty string without a level, so the first test covers that case too.
    if (label.empty() || label == "start" || label == "cong" || label == "empty" || label == "promo") return;
    rt::ClipRef g = host.levelGameMc();
    rt::ClipRef hud = g ? g->ref("mcGamePlayUI") : nullptr;
    rt::ClipRef num = hud ? hud->child("numtext") : nullptr;
    if (!num) return;
    // Going back to frame 1 before the text is set lets a new number start over while an earlier
    // one still floats.
    num->gotoAndStop(1);
    setText(at(num, "numtext1.txt"), text);
    num->gotoAndPlay(1);
}

bool videosOffered(ServiceHost& host) {
    rt::AdsClient* ads = host.adsClient();
    return ads && ads->supported() && ads->rewardedSupported();
}

} // namespace qv::svc::clips

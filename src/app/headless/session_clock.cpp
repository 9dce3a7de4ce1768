// wait, until and until-field: the manual clock moved by the script.

#include <algorithm>
#include <cmath>

#include "app/headless/clip_paths.h"
#include "app/headless/json_text.h"
#include "app/headless/session.h"

namespace qv::app::headless {

void Session::wait(const Args& a) {
    expectArgs(a, 1, 1, "wait MS");
    host_.loop().advance(parseMs(a[1]));
}

void Session::stepUntil(double ms, const std::function<bool()>& holds) {
    rt::EventLoop& loop = host_.loop();
    const double start = loop.now(), end = start + ms;
    auto ok = [&] { out_ << "until ok " << std::lround(loop.now() - start) << '\n'; };
    // The state is checked before the clock moves: what already holds costs no time.
    while (true) {
        if (holds()) return ok();
        if (finished()) break;
        // The manual clock ticks frame n at n frame lengths; a last part of a frame only runs timers,
        // so a timeout has always advanced exactly MS.
        double nextFrame = std::max(loop.now(), double(loop.frameCount() + 1) * rt::EventLoop::kFrameMs);
        if (nextFrame > end + 1e-6) {
            if (end > loop.now()) loop.advance(end - loop.now());
            if (holds()) return ok();
            break;
        }
        loop.advanceOneFrame();
    }
    out_ << "until timeout\n";
}

void Session::until(const Args& a) {
    expectArgs(a, 4, 4, "until PATH label|frame|visible VALUE MS");
    const std::string& path = a[1];
    const std::string& prop = a[2];
    const std::string& value = a[3];
    double ms = parseMs(a[4]);
    auto at = [&] { return resolvePath(host_.document(), path).clip; };
    if (prop == "label") {
        // "-" is how show prints "no label yet".
        std::string want = value == "-" ? "" : value;
        stepUntil(ms, [&] {
            auto c = at();
            return c && c->currentLabel() == want;
        });
    } else if (prop == "frame") {
        double f = parseNumber(value, "frame");
        if (f != std::trunc(f) || f < 1 || f > 1e9) throw CommandError("bad frame: " + value);
        int want = static_cast<int>(f);
        stepUntil(ms, [&] {
            auto c = at();
            return c && c->currentFrame() == want;
        });
    } else if (prop == "visible") {
        bool want;
        if (value == "1" || value == "true")
            want = true;
        else if (value == "0" || value == "false")
            want = false;
        else
            throw CommandError("bad visible (0 or 1): " + value);
        stepUntil(ms, [&] {
            auto c = at();
            return c && c->visible() == want;
        });
    } else {
        throw CommandError("unknown property (label, frame or visible): " + prop);
    }
}

void Session::untilField(const Args& a) {
    expectArgs(a, 3, 3, "until-field NAME VALUE MS");
    const std::string& name = a[1];
    const std::string& value = a[2];
    double ms = parseMs(a[3]);
    if (!host_.fieldJson(name)) throw CommandError("unknown field: " + name);
    stepUntil(ms, [&] {
        auto json = host_.fieldJson(name);
        return json && jsonMatches(*json, value);
    });
}

} // namespace qv::app::headless

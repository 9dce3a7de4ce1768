/*
 * Slides a notice in, keeps it for kStayMs and slides it out, each step started by the end of the
 * one before.
 */
#include "services/notice_pop.h"

#include "services/clip_motion.h"

namespace qv::svc {

void NoticePop::show(Text text, double y) {
    rt::ClipRef pop = host_.docChild("RS_POP");
    if (!pop) return;
    // Must keep the order of the enum Text, whose value is the index.
    static constexpr const char* kTexts[] = {"signin_txt", "signout_txt", "restore_txt"};
    for (int i = 0; i < 3; ++i)
        if (auto t = pop->child(kTexts[i])) {
            t->setVisible(i == static_cast<int>(text));
            t->gotoAndStop(host_.state().f.Language);
        }
    pop->setVisible(true);
    // Otherwise the previous notice's timer would slide the new one out early.
    host_.loop().clear(stay_);
    stay_ = 0;
    std::weak_ptr<rt::Clip> weak = pop;
    slideClip(host_.loop(), host_.shellOwner(), pop, Axis::Y, y, kSlideSeconds, [this, weak] {
        stay_ = host_.loop().setTimeout(host_.shellOwner(), kStayMs, [this, weak] {
            stay_ = 0;
            if (auto p = weak.lock())
                slideClip(host_.loop(), host_.shellOwner(), p, Axis::Y, kOutY, kSlideSeconds);
        });
    });
}

} // namespace qv::svc

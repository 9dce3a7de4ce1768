/*
 * Hands out a single common object, created on first request, and supplies the clip behaviours
 * that are registered under string names. Attaching a behaviour merely binds frame scripts or a
 * press listener. The common object is looked up later, when the script or listener runs, so the
 * Language and rootAccess of that moment count. Navigation requests go through rootAccess and do
 * nothing while it is null.
 */
#include "level_api/common_code.h"

#include "level_api/shell_access.h"

namespace qv::level_api {

namespace {
// The function-local static is built on the first call, so start-up order between source files
// does not matter. Returning a reference lets getInstance() fill and the reset empty the same
// slot.
std::shared_ptr<CommonCode>& instanceSlot() {
    static std::shared_ptr<CommonCode> slot;
    return slot;
}

// A caption clip picks the frame of the common object's language once, when it is created.
class CaptionClip final : public rt::Behaviour {
  public:
    explicit CaptionClip(bool clickThrough) : clickThrough_(clickThrough) {}
    void attached(rt::Clip& self) override {
        rt::Clip* c = &self;
        bool through = clickThrough_;
        self.addFrameScript(0, [c, through] {
            c->stop();
            c->gotoAndStop(CommonCode::getInstance()->Language);
            if (through) c->setInputEnabled(false);
        });
    }

  private:
    bool clickThrough_;
};

class LevelsButton final : public rt::Behaviour {
  public:
    void attached(rt::Clip& self) override {
        self.addEventListener(rt::ev::MouseDown, this,
                              [](rt::PointerEvent&) { CommonCode::getInstance()->GotoLevels(); });
    }
};

// The HUD pop-ups rest on frame 1 and take no pointer input; a caller plays them once to frame 15.
class PopupClip final : public rt::Behaviour {
  public:
    void attached(rt::Clip& self) override {
        rt::Clip* c = &self;
        self.addFrameScript(0, [c] {
            c->setInputEnabled(false);
            c->stop();
        });
        // Script indexes count from 0, so index 14 is frame 15; a clip of 14 frames or fewer gets
        // no second stop.
        if (self.totalFrames() >= 15) self.addFrameScript(14, [c] { c->stop(); });
    }
};

// A press anywhere on the clip reaches the clip itself.
class PressTarget final : public rt::Behaviour {
  public:
    void attached(rt::Clip& self) override {
        rt::Clip* c = &self;
        self.addFrameScript(0, [c] { c->mouseChildren = false; });
    }
};
} // namespace

std::shared_ptr<CommonCode> CommonCode::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_shared<CommonCode>();
    return slot;
}

void CommonCode::resetInstanceForTests() {
    // Gives up the slot's share only: a holder such as CommonDocument::commonObj keeps the old
    // instance alive, while the next getInstance() makes a new one with default settings.
    instanceSlot().reset();
}

void CommonCode::GotoTitle() {
    if (!rootAccess) return;
    // Both flags are passed before MainMenu() is called; GotoLevels() passes the opposite pair and
    // then makes the same call.
    rootAccess->setLevelVar(false);
    rootAccess->setMenuVar(true);
    rootAccess->MainMenu();
}

void CommonCode::GotoLevels() {
    if (!rootAccess) return;
    rootAccess->setMenuVar(false);
    rootAccess->setLevelVar(true);
    rootAccess->MainMenu();
}

void CommonCode::GotoControl() {
    if (rootAccess) rootAccess->Control_Fun();
}

void CommonCode::funRateUs() {
    if (isMobilePlatform && rootAccess) rootAccess->rateusFun();
}

void CommonDocument::attached(rt::Clip& self) {
    rt::Clip* c = &self;
    // commonObj stays null until the first frame's script has run; attaching alone does not fill
    // it.
    self.addFrameScript(0, [this, c] {
        commonObj = CommonCode::getInstance();
        c->stop();
    });
}

void registerCommonBehaviours(rt::BehaviourRegistry& r) {
    r.add("CommonDocument", [](const rt::TimelineDef&) { return std::make_unique<CommonDocument>(); });
    r.add("LevelsButton", [](const rt::TimelineDef&) { return std::make_unique<LevelsButton>(); });
    r.add("CaptionClip", [](const rt::TimelineDef&) { return std::make_unique<CaptionClip>(false); });
    r.add("ClickThroughCaption", [](const rt::TimelineDef&) { return std::make_unique<CaptionClip>(true); });
    r.add("HudPopup", [](const rt::TimelineDef&) { return std::make_unique<PopupClip>(); });
    r.add("PressTarget", [](const rt::TimelineDef&) { return std::make_unique<PressTarget>(); });
}

} // namespace qv::level_api

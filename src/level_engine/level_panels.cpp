/*
 * Gives the HUD and the settings panel their button listeners from a script on their first frame,
 * when the buttons can be looked up as children; a button that is absent is skipped. The presses
 * end in calls on the shared CommonCode object.
 */
#include "level_engine/level_panels.h"

#include "level_api/common_code.h"

namespace qv::level_engine {

using level_api::CommonCode;

void GamePlayUI::attached(rt::Clip& self) {
    rt::Clip* hud = &self;
    self.addFrameScript(0, [this, hud] {
        if (rt::ClipRef b = hud->child("Control_Btn"))
            b->addEventListener(rt::ev::MouseDown, this,
                                [](rt::PointerEvent&) { CommonCode::getInstance()->GotoControl(); });
    });
}

void SettingsPanel::attached(rt::Clip& self) {
    rt::Clip* panel = &self;
    self.addFrameScript(0, [this, panel] {
        if (rt::ClipRef b = panel->child("rate_btn"))
            b->addEventListener(rt::ev::MouseDown, this, [this](rt::PointerEvent&) { Ratecall(); });
        if (rt::ClipRef b = panel->child("home_btn"))
            b->addEventListener(rt::ev::MouseDown, this,
                                [](rt::PointerEvent&) { CommonCode::getInstance()->GotoTitle(); });
        if (rt::ClipRef b = panel->child("level_btn"))
            b->addEventListener(rt::ev::MouseDown, this,
                                [](rt::PointerEvent&) { CommonCode::getInstance()->GotoLevels(); });
    });
}

void SettingsPanel::Ratecall() {
    rt::Clip* panel = self();
    // A panel already off the stage skips the resume and the removal, so the game is not resumed a
    // second time; the rating call is made either way.
    if (panel && panel->onStage()) {
        CommonCode::getInstance()->funpausegame();
        panel->removeFromParent();
    }
    CommonCode::getInstance()->funRateUs();
}

} // namespace qv::level_engine

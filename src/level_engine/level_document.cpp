#include "level_engine/level_document.h"

#include "level_engine/level_controller.h"

namespace qv::level_engine {

LevelDocument::LevelDocument(const rt::TimelineDef& def) {
    if (auto it = def.params.find("walkNumber"); it != def.params.end())
        standAloneWalk_ = rt::Value(it->second).toInt();
    if (auto it = def.params.find("perspective"); it != def.params.end()) perspective_ = it->second == "true";
}

void LevelDocument::attached(rt::Clip& self) {
    rt::Clip* doc = &self;
    self.addFrameScript(0, [this, doc] {
        doc->stop();
        parentContainer = nullptr;
        bbj = rt::Value::newObject();
        WalkThrough_url_no = standAloneWalk_;
    });
    if (perspective_)
        // The cut-scenes of these levels are 3D motion clips, drawn with the level's own projection.
        self.addEventListener(rt::ev::AddedToStage, this, [doc](rt::PointerEvent& e) {
            if (e.target != doc) return;
            rt::Perspective p;
            p.set = true;
            p.fieldOfView = kFieldOfView;
            p.centerX = kCentreX;
            p.centerY = kCentreY;
            doc->setPerspective(p);
        });
}

void LevelDocument::getAccess(level_api::ShellAccess* shell, const rt::Value& o, int walkNO) {
    parentContainer = shell;
    obj = o;
    WalkThrough_url_no = walkNO;
    // The very object the shell holds as its member "Game<n>": what the level writes, the shell sees.
    rt::Value member = shell ? shell->levelMember(walkNO) : rt::Value();
    bbj = member.isObject() ? member : rt::Value::newObject();
    if (LevelController* c = controllerOf(self() ? self()->shared_from_this() : nullptr)) c->fcall();
}

} // namespace qv::level_engine

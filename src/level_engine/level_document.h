#pragma once
// The document of a level file: one frame holding the controller as `gamecontainer`. It is the level's
// link to the shell: the shell calls getAccess once after loading, and from then on the level reaches
// the shell through parentContainer and takes its progress record from bbj.

#include <string>

#include "level_api/level_access.h"
#include "level_api/shell_access.h"
#include "runtime/display/clip.h"

namespace qv::level_engine {

class LevelDocument final : public rt::Behaviour, public level_api::LevelDocumentAccess {
  public:
    // params: "walkNumber" (the stand-alone walk number, optional), "perspective" (true for the
    // documents whose cut-scenes are 3D motion clips).
    explicit LevelDocument(const rt::TimelineDef& def);
    void attached(rt::Clip& self) override;
    void getAccess(level_api::ShellAccess* shell, const rt::Value& obj, int walkNO) override;

    // null until getAccess: a level file run by itself has no shell to call.
    level_api::ShellAccess* parentContainer = nullptr;
    rt::Value obj;
    rt::Value bbj = rt::Value::newObject();
    int WalkThrough_url_no = 0;

    static constexpr double kFieldOfView = 100.925968;
    static constexpr double kCentreX = 640, kCentreY = 324;

  private:
    int standAloneWalk_ = 0;
    bool perspective_ = false;
};

} // namespace qv::level_engine

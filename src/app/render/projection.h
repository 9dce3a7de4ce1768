#pragma once
// The 3D look of cut-scene clips (z, rotationX, rotationY under a perspective projection), drawn as
// the flat transform that puts three corners of the clip where the projection puts them. Turning
// cards and clips flying toward the viewer come out right; the foreshortening inside one clip does not.

#include <optional>

#include "runtime/display/clip.h"

namespace qv::app {

// The projection in force for a clip's children, in output pixels.
struct ProjectionContext {
    rt::Point centre; // pixels
    double focal = 0; // pixels
};

// Distance from the eye to the picture plane for a field of view across the stage width.
double focalLength(double fieldOfViewDeg);

bool has3D(const rt::Clip& c);

// The flat stand-in for a clip's 3D placement, in its parent's coordinates. `parentToPixels` maps the
// parent to the output. Nullopt when part of the clip is at or behind the eye.
std::optional<rt::Matrix> projectedLocal(const rt::Clip& c, const rt::Matrix& parentToPixels,
                                         const ProjectionContext& proj);

} // namespace qv::app

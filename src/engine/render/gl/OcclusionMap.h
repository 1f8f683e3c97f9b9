#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gl/CasterPicture.h"

namespace ostravel {

/// The depth-occlusion pass: a small, blurred picture of the casters' depths as the camera sees them. A surface that
/// lies behind its blurred surroundings is in a gap, and gets less light.
class OcclusionMap {
public:
    /// Brings the map up to date, binds it and tells the view how to read it. There is at least one caster.
    void Prepare(Painter& painter, std::span<const DrawItem> casters, const Camera& camera, ViewUniforms& view);

private:
    std::optional<Surface> sharp;
    std::optional<Surface> halfBlurred;
    std::optional<Surface> blurred;
    CasterPicture picture;
};

} // namespace ostravel

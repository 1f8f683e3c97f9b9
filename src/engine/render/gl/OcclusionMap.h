#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gl/CasterDepths.h"

namespace ostravel {

/// The depth-occlusion pass: a small map of the casters' depths as the camera sees them. A surface with nearer casters
/// around it lies in a gap, and gets less light.
class OcclusionMap {
public:
    /// Brings the map up to date, binds it and tells the view how to read it.
    void Prepare(Painter& painter, std::span<const DrawItem> casters, const Camera& camera, ViewUniforms& view);

private:
    CasterDepths depths;
};

} // namespace ostravel

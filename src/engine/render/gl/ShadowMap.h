#pragma once

#include "engine/render/gl/CasterDepths.h"

namespace ostravel {

/// The casters' depths as the light sees them.
class ShadowMap {
public:
    /// Brings the map up to date, binds it and tells the view how to read it. There is at least one caster.
    void Prepare(Painter& painter, std::span<const DrawItem> casters, const Light& light, int size, ViewUniforms& view);

private:
    CasterDepths depths;
};

} // namespace ostravel

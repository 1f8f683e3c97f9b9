#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "pilot/PlayMode.h"

#include <optional>

namespace ostravel {

/// The pipeline, the lights and the reflections that make lit models sit in the hall's flat art.
class StageLighting {
public:
    explicit StageLighting(const PlayMode& mode) : mode(mode) {}

    /// Throws, having changed nothing, when the mode's pipeline is not packaged.
    void ConfigureRendering();
    void BuildLighting(SceneObject& parent);
    /// The shipped game's own tuning, after every spawn.
    void DepthLighting();
    /// Puts back what all cameras shared before.
    void Restore();

    static CubeMapRef CreateStudioReflection();

private:
    void TuneForLikeness();

    const PlayMode& mode;
    std::optional<RenderSettings> environmentSaved;
    Handle<Light> key;
    Handle<Light> fill;
};

} // namespace ostravel

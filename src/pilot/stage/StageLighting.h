#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "pilot/PlayMode.h"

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
    /// Puts back what all cameras shared before, and lets go of the reflection.
    void Restore();

    static CubeMapRef CreateStudioReflection();

private:
    void TuneForLikeness();

    const PlayMode& mode;
    // What all cameras shared before the pilot changed it.
    bool environmentSaved = false;
    RenderPipelineRef previousDefaultPipeline;
    RenderPipelineRef previousQualityPipeline;
    AmbientMode previousAmbientMode = AmbientMode::Flat;
    Color previousSky;
    Color previousEquator;
    Color previousGround;
    CubeMapRef previousReflection;
    ReflectionMode previousReflectionMode = ReflectionMode::None;
    float previousReflectionIntensity = 1;
    CubeMapRef studioReflection; // the pilot's own, let go of with it
    Handle<Light> key;
    Handle<Light> fill;
};

} // namespace ostravel

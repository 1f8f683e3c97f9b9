#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/render/Assets.h"

#include <span>

namespace ostravel {

class Camera;

enum class AmbientMode { Flat, ThreeColor };
enum class ReflectionMode { None, Custom };
enum class GraphicsDevice { None, OpenGLES3 };

/// What all cameras share: the pipeline and the light of the surroundings.
struct RenderSettings {
    static RenderSettings& Current();
    /// None while the engine runs without a renderer.
    static GraphicsDevice Device();
    /// Raised before each group of cameras is drawn: one group for each target texture, then one for the screen.
    static Event<std::span<Camera* const>>& BeginRendering();

    // For the engine and the renderer.
    static void Reset();
    static void SetDevice(GraphicsDevice device);

    /// The quality level's pipeline, else the default one, else none.
    RenderPipelineRef ActivePipeline() const { return qualityPipeline ? qualityPipeline : defaultPipeline; }

    RenderPipelineRef defaultPipeline;
    RenderPipelineRef qualityPipeline;
    AmbientMode ambientMode = AmbientMode::Flat; // flat ambient light has the sky's colour
    Color ambientSky{0.2f, 0.2f, 0.2f};
    Color ambientEquator{0.1f, 0.1f, 0.1f};
    Color ambientGround{0.05f, 0.05f, 0.05f};
    ReflectionMode reflectionMode = ReflectionMode::None;
    CubeMapRef reflection;
    float reflectionIntensity = 1;
};

} // namespace ostravel

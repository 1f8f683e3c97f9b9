/*
 * Draws what one camera sees into a target surface. `Draw` gathers the items, fills the view's
 * uniforms with ambient light, reflection, shadow and occlusion, and then paints. If the scene
 * needs high dynamic range or several samples, it is painted into a separate surface and `Deliver`
 * copies it over; otherwise it goes straight to the target.
 */
#include "engine/render/gl/CameraPass.h"

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/TextureUnit.h"

namespace ostravel {
namespace {

const RenderPipeline BuiltInPipeline{.name = "Built-in", .samples = 4};

bool WantsOcclusion(const RenderPipeline& pipeline, int renderer) {
    // An index outside the pipeline's list, negative ones included, means no occlusion.
    return renderer >= 0 && renderer < std::ssize(pipeline.renderers) && pipeline.renderers[renderer].depthOcclusion;
}

} // namespace

void CameraPass::Draw(const Camera& camera, const Surface& target) {
    const RenderPipelineRef active = RenderSettings::Current().ActivePipeline();
    const RenderPipeline& pipeline = active ? *active : BuiltInPipeline;
    // Must come before `AddShade`, which takes its casters from the queue.
    queue.Gather(camera);

    ViewUniforms view{.worldToClip = camera.WorldToClip(),
                      .forward = camera.Object().ForwardAxis(),
                      .time = Time::UnscaledNow(),
                      .targetSize = target.Size()};
    AddSurroundings(view);
    AddShade(camera, pipeline, view);

    Surface::Format format = SceneFormat(camera, pipeline);
    format.size = target.Size();
    // Direct drawing needs a format with nothing but defaults apart from the size.
    const bool direct = format == Surface::Format{target.Size()};
    const Surface& surface = direct ? target : Surface::Ensure(scene, format);
    surface.Clear(camera.Settings().background.Linear());
    painter.Draw(queue.Items(), view);
    surface.ForgetDepth();
    if (!direct) Deliver(format, target);
}

void CameraPass::AddSurroundings(ViewUniforms& view) {
    const RenderSettings& settings = RenderSettings::Current();
    const bool flat = settings.ambientMode == AmbientMode::Flat;
    view.ambientSky = settings.ambientSky.Linear();
    // Flat light gives all three directions the sky's colour, so the shader needs no separate
    // case.
    view.ambientEquator = flat ? view.ambientSky : settings.ambientEquator.Linear();
    view.ambientGround = flat ? view.ambientSky : settings.ambientGround.Linear();

    // Returning here leaves the view's reflection values at their initial state and binds no cube
    // map.
    if (settings.reflectionMode != ReflectionMode::Custom || !settings.reflection) return;
    BindTexture(TextureUnit::Reflection, assets.NameOf(*settings.reflection), GL_TEXTURE_CUBE_MAP);
    view.reflectionIntensity = settings.reflectionIntensity;
    view.reflectionLevels = static_cast<float>(DeviceCubeMap::LastLevel(*settings.reflection));
}

void CameraPass::AddShade(const Camera& camera, const RenderPipeline& pipeline, ViewUniforms& view) {
    // Without casters neither map is prepared, and the view keeps its initial shade values.
    if (queue.Casters().empty()) return;
    // The map takes the smaller of the pipeline's and the device's size: 4096 wanted with a limit
    // of 2048 gives 2048.
    if (const Light* light = ViewBuffer::ShadowLight(); light && camera.Settings().rendersShadows)
        shadowMap.Prepare(painter, queue.Casters(), *light, std::min(pipeline.shadowMapSize, limits.shadowMapSize),
                          view);
    if (WantsOcclusion(pipeline, camera.Settings().rendererIndex))
        occlusionMap.Prepare(painter, queue.Casters(), camera, view);
}

/// Without its size. A target texture is drawn into as it is.
Surface::Format CameraPass::SceneFormat(const Camera& camera, const RenderPipeline& pipeline) const {
    const CameraSettings& settings = camera.Settings();
    Surface::Format format;
    if (settings.target) return format;
    // High dynamic range needs the consent of camera, pipeline and device alike.
    if (settings.allowHdr && pipeline.supportsHdr && limits.hdr) format.color = GL_RGBA16F;
    // The built-in pipeline's 4 samples become 2 on a device that allows only 2.
    if (settings.allowMultisampling) format.samples = std::clamp(pipeline.samples, 1, limits.samples);
    return format;
}

// Samples can only be merged into a picture of their own format.
void CameraPass::Deliver(const Surface::Format& format, const Surface& target) {
    // One copy is enough unless both apply: a scene in `GL_RGBA16F` with 4 samples is first merged
    // into `resolved` in that same format and then copied to the target.
    if (format.samples == 1 || format.color == Surface::Format().color) return scene->CopyTo(target);
    scene->CopyTo(Surface::Ensure(resolved, {format.size, format.color, GL_NONE}));
    resolved->CopyTo(target);
}

} // namespace ostravel

/*
 * Sets up the pilot's rendering: its pipeline, two lights, ambient colours and a reflection map
 * computed in code. The render settings are global, so ConfigureRendering saves them before
 * BuildLighting overwrites them, and Restore puts them back. The look is laid down in layers, with
 * base values first, then the likeness tuning, then DepthLighting for direct touch, each replacing
 * only part of what came before.
 */
#include "pilot/stage/StageLighting.h"

#include "engine/render/CubeMap.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/SceneObject.h"

namespace ostravel {
namespace {

constexpr int ReflectionSide = 64;
constexpr float HalfReflectionSide = ReflectionSide / 2.0f;

// Both lights receive the same shadow values, but only `shadow` decides whether soft shadows are
// on.
Light& AddLight(SceneObject& parent, std::string label, Color color, float intensity, Quat rotation, bool shadow) {
    SceneObject& object = parent.CreateChild(std::move(label));
    object.SetRotation(rotation);
    return object.Add<Light>(LightSettings{.color = color,
                                           .intensity = intensity,
                                           .softShadows = shadow,
                                           .shadowStrength = 0.78f,
                                           .shadowBias = 0.035f,
                                           .shadowNormalBias = 0.12f});
}

/// A dusky sky with a broad warm panel where the key light stands and a narrow cool one opposite.
Vec4 StudioLight(Vec3 direction) {
    // Both panel directions have length 1, and `direction` must too, so that the dot products are
    // cosines.
    constexpr Vec3 KeyPanel{-0.39950097f, 0.79900193f, -0.44943854f};
    constexpr Vec3 RimPanel{0.83292675f, 0.36440542f, 0.41646338f};
    // Full from about y = 0.79 upward, 0.45 at the horizon, and gone below about y = -0.64.
    const float sky = Clamp01(0.45f + 0.7f * direction.y);
    // The higher the power, the narrower the panel: 15 degrees off its centre the key still has
    // about 0.43 of its strength, the rim about 0.25. Without the `max`, an even power would turn
    // negative cosines positive and light a second panel on the far side.
    const float key = std::pow(std::max(0.0f, Dot(direction, KeyPanel)), 24.0f);
    const float rim = std::pow(std::max(0.0f, Dot(direction, RimPanel)), 40.0f);
    return Vec4(0.05f, 0.055f, 0.09f, 1) + sky * Vec4(0.27f, 0.375f, 0.61f, 0) + key * Vec4(3.2f, 2.8f, 2.2f, 1) +
           rim * Vec4(0.5f, 0.9f, 1.8f, 1);
}

} // namespace

// Call it before BuildLighting, and once for each Restore, because a second call would save the
// pilot's own pipeline as the previous one.
void StageLighting::ConfigureRendering() {
    const RenderPipelineRef pipeline = RenderPipeline::Load(mode.DirectTouch() ? "Prototype3D/Rendering/DepthPipeline"
                                                                               : "Prototype3D/Rendering/PilotPipeline");
    // Thrown before any setting is touched, so a later Restore has nothing to put back.
    if (!pipeline) throw InvalidOperation("Run Ostravel/3D Physics Pilot/Prepare before opening the pilot.");
    RenderSettings& settings = RenderSettings::Current();
    previousDefaultPipeline = settings.defaultPipeline;
    previousQualityPipeline = settings.qualityPipeline;
    settings.defaultPipeline = settings.qualityPipeline = pipeline;
    previousAmbientMode = settings.ambientMode;
    previousSky = settings.ambientSky;
    previousEquator = settings.ambientEquator;
    previousGround = settings.ambientGround;
    previousReflection = settings.reflection;
    previousReflectionMode = settings.reflectionMode;
    previousReflectionIntensity = settings.reflectionIntensity;
    // Set last, once all the values that Restore relies on are stored.
    environmentSaved = true;
}

void StageLighting::BuildLighting(SceneObject& parent) {
    key = AddLight(parent, "Soft warm key", {1, 0.88f, 0.71f}, 2.35f, Euler(54, -32, 0), true);
    fill = AddLight(parent, "Cool apron fill", {0.39f, 0.59f, 1}, 0.7f, Euler(28, 125, 0), false);

    RenderSettings& settings = RenderSettings::Current();
    settings.ambientMode = AmbientMode::ThreeColor;
    settings.ambientSky = {0.34f, 0.43f, 0.65f};
    settings.ambientEquator = {0.2f, 0.25f, 0.38f};
    settings.ambientGround = {0.11f, 0.08f, 0.13f};
    settings.reflectionMode = ReflectionMode::Custom;
    settings.reflection = studioReflection = CreateStudioReflection();
    settings.reflectionIntensity = 0.78f;
    // Comes last because it overwrites some of the values above.
    if (mode.likeness) TuneForLikeness();
}

// Dims the lights and the upper ambient colours; the ground colour and the reflection stay as
// BuildLighting set them.
void StageLighting::TuneForLikeness() {
    key->Settings().intensity = 1.75f;
    key->Settings().shadowStrength = 0.65f;
    fill->Settings().intensity = 0.48f;
    RenderSettings::Current().ambientSky = {0.28f, 0.36f, 0.53f};
    RenderSettings::Current().ambientEquator = {0.18f, 0.22f, 0.32f};
}

// Has to follow BuildLighting, which creates the two lights used here and would otherwise
// overwrite these values. Over the likeness tuning it lifts the key from 1.75 to 1.85 and lowers
// the fill from 0.48 to 0.34, for a stronger contrast.
void StageLighting::DepthLighting() {
    if (!mode.DirectTouch()) return;
    LightSettings& warm = key->Settings();
    warm.intensity = 1.85f;
    warm.shadowStrength = 0.8f;
    warm.shadowBias = 0.025f;
    warm.shadowNormalBias = 0.045f;
    fill->Settings().intensity = 0.34f;

    RenderSettings& settings = RenderSettings::Current();
    settings.ambientSky = {0.28f, 0.36f, 0.53f};
    settings.ambientEquator = {0.15f, 0.2f, 0.3f};
    settings.ambientGround = {0.11f, 0.08f, 0.13f};
    settings.reflectionIntensity = 0.62f;
}

void StageLighting::Restore() {
    // The exchange lets the settings be put back once per save. A second call, or one without a
    // save, leaves them alone.
    if (std::exchange(environmentSaved, false)) {
        RenderSettings& settings = RenderSettings::Current();
        // Taking the saved references out also releases this object's hold on them.
        settings.defaultPipeline = std::exchange(previousDefaultPipeline, nullptr);
        settings.qualityPipeline = std::exchange(previousQualityPipeline, nullptr);
        settings.ambientMode = previousAmbientMode;
        settings.ambientSky = previousSky;
        settings.ambientEquator = previousEquator;
        settings.ambientGround = previousGround;
        settings.reflection = std::exchange(previousReflection, nullptr);
        settings.reflectionMode = previousReflectionMode;
        settings.reflectionIntensity = previousReflectionIntensity;
    }
    // Dropped in either case, and only after the settings have let go of it.
    studioReflection = nullptr;
}

CubeMapRef StageLighting::CreateStudioReflection() {
    CubeMap::Faces faces;
    for (int row = 0; row < ReflectionSide; ++row) {
        for (int column = 0; column < ReflectionSide; ++column) {
            // Samples the texel's centre: row 0 gives 0.5 / 32 - 1 = -0.984 and row 63 gives
            // 0.984, so no sample falls on a cube edge.
            const float u = (row + 0.5f) / HalfReflectionSide - 1;
            const float v = (column + 0.5f) / HalfReflectionSide - 1;
            // One direction per face, in the order +x, -x, +y, -y, +z, -z. Here u follows the row
            // and v the column. The order must match that of the faces, and the list needs an
            // entry for each.
            const Vec3 directions[] = {{1, -u, -v}, {-1, -u, v}, {v, 1, u}, {v, -1, -u}, {v, -u, 1}, {-v, -u, -1}};
            for (std::size_t face = 0; face < faces.size(); ++face)
                faces[face].push_back(StudioLight(Normalized(directions[face])));
        }
    }
    return CubeMap::Create("Pilot broad reflection panels", ReflectionSide, std::move(faces));
}

} // namespace ostravel

/*
 * Drives the shader material that shows the airport's theme and rain, on the menu's image or the
 * game's sprite. Both Initialize overloads go through Build, which makes the material, subscribes
 * to the preferences and calls Refresh for the first time. From then on each change of preference
 * calls Refresh, while OnFrame only moves the shader's clock.
 */
#include "hall/RidazorAtmosphereBackdrop.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "foundation/art/MissingArt.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"

namespace ostravel {
namespace {

constexpr float RainPerStage = 0.2f;

// Shared by all backdrops, so it must be set before a game backdrop is initialized for that one to
// call it.
std::function<void()> weatherAudioStarter;

} // namespace

std::string RidazorAtmosphereBackdrop::ResourcePath(RidazorTheme theme, bool game) {
    // Every theme but Classic follows one pattern of path; Classic has two paths of its own.
    if (theme != RidazorTheme::Classic) return fmt::format("Atmospheres/{}/{}", NameOf(theme), game ? "Game" : "Menu");
    return std::string(game ? ProductionArtSpriteLibrary::BackdropResourcePath : "Startup01/RidazorBackground");
}

void RidazorAtmosphereBackdrop::SetWeatherAudioStarter(std::function<void()> ensureWeatherAudio) {
    weatherAudioStarter = std::move(ensureWeatherAudio);
}

void RidazorAtmosphereBackdrop::Initialize(RawImage& image) {
    Build(false, image.GetTexture());
    image.SetMaterial(material);
}

void RidazorAtmosphereBackdrop::Initialize(SpriteRenderer& backdrop) {
    Build(true, backdrop.GetSprite()->GetTexture());
    backdrop.SetMaterial(material);
    if (weatherAudioStarter) weatherAudioStarter();
}

void RidazorAtmosphereBackdrop::Build(bool game, TextureRef basePicture) {
    gameplay = game;
    if (game) {
        material = Material::Create(Shader::Load("Atmospheres/GameAtmosphere"), "Ridazor game atmosphere");
    } else {
        material = Material::Create(Shader::Load("Atmospheres/MenuAtmosphere"), "Ridazor menu atmosphere");
        material->Set("_CloudTex", MissingArt::LoadTexture("Startup01/Clouds", "Menu picture", "an even mist"));
    }
    material->Set("_RidazorBaseTex", basePicture);
    material->Set("_SceneTex", basePicture); // stays if the chosen theme's picture is missing
    // The material is complete by now, as a change may call Refresh from here on.
    appearanceChanges = RidazorAppearancePreferences::Changed.Subscribe([this] { Refresh(); });
    Refresh();
}

void RidazorAtmosphereBackdrop::Refresh() {
    if (!material) return;
    // A picture is loaded only when the theme differs from the one shown. After a failed load
    // displayed keeps its old value, so the next change of preference tries again.
    if (const RidazorTheme theme = RidazorAppearancePreferences::Theme(); theme != displayed) {
        const std::string path = ResourcePath(theme, gameplay);
        const TextureRef picture = Texture::Load(path);
        if (!picture) return Log::Error("Missing airport theme: {}", path);
        material->Set("_SceneTex", picture);
        material->Set("_Theme", static_cast<float>(theme));
        displayed = theme;
    }
    // Rain that is switched off counts as stage 0; stage 3 gives 3 * 0.2 = 0.6.
    const int stage = RidazorAppearancePreferences::RainEnabled() ? RidazorAppearancePreferences::RainStage() : 0;
    material->Set("_Rain", stage * RainPerStage);
}

void RidazorAtmosphereBackdrop::OnFrame() {
    static const PropertyId AmbientTime("_AmbientTime");
    static const PropertyId MenuTime("_MenuTime");
    // The clock stands still here instead of skipping ahead, so the picture goes on from where it
    // stopped.
    if (suspended || AudioListener::IsPaused()) return;
    // Unscaled, so a changed game speed does not alter the weather's pace.
    age += Time::UnscaledDelta();
    if (material) material->Set(gameplay ? AmbientTime : MenuTime, age);
}

void RidazorAtmosphereBackdrop::OnDestroy() {
    // The subscription holds this object's address and must end with it.
    appearanceChanges.Reset();
    material = nullptr;
}

} // namespace ostravel

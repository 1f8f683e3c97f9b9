#pragma once

#include "engine/core/Subscription.h"
#include "engine/render/Assets.h"
#include "engine/scene/Component.h"
#include "foundation/RidazorTheme.h"

#include <functional>
#include <optional>
#include <string>

namespace ostravel {

class RawImage;
class SpriteRenderer;

/// Draws the chosen airport and its weather in place of a background picture, in the menu or in the game.
class RidazorAtmosphereBackdrop final : public Component {
public:
    /// Of the theme's picture for the game or for the menu.
    static std::string ResourcePath(RidazorTheme theme, bool game);
    /// What a gameplay backdrop calls so that its weather is also heard. The app sets it at start-up.
    static void SetWeatherAudioStarter(std::function<void()> ensureWeatherAudio);

    /// The menu's form.
    void Initialize(RawImage& image);
    /// The game's form.
    void Initialize(SpriteRenderer& backdrop);

    const MaterialRef& GetMaterial() const { return material; }
    /// Seconds of weather so far. They pass at any time scale, but not while the sound is paused.
    float PresentationTime() const { return age; }
    /// Takes over the appearance preferences; it does so by itself whenever they change.
    void Refresh();

    void OnFrame() override;
    void OnAppPause(bool paused) override { suspended = paused; }
    void OnDestroy() override;

private:
    void Build(bool game, TextureRef basePicture);

    MaterialRef material;
    bool gameplay = false;
    bool suspended = false;
    float age = 0;
    std::optional<RidazorTheme> displayed;
    Subscription appearanceChanges;
};

} // namespace ostravel

#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "menus/audio/RainLoops.h"
#include "menus/audio/ThunderRolls.h"

#include <optional>

namespace ostravel {

/// Plays the weather of the appearance preferences. There is one for the whole app, so it carries on from the menu
/// into the game; it is silent while the app or the audio listener is paused.
class RidazorWeatherAudio final : public Component {
public:
    /// The live one, made on the first call.
    static RidazorWeatherAudio& Ensure();
    static RidazorWeatherAudio* Current();
    static void ResetInstance();

    /// Starts a random roll at once.
    void PlayThunder();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PreferencesChanged();
    void ApplyPreferences();
    void ApplyThunder();
    bool ShouldBeSilent() const;
    void SetSuspended(bool value);

    // Both stay empty in a second instance, which is on its way out.
    std::optional<RainLoops> rain;
    std::optional<ThunderRolls> thunder;
    Subscription preferencesChanged;
    bool observedThunderRequest = false;
    bool thunderPreviewPending = false;
    bool suspended = false;
    bool appPaused = false;
};

} // namespace ostravel

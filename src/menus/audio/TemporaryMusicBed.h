#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace ostravel {

class AudioSource;

/// The game's one looping track. It fades in once, and its object travels from the menu's scene into the game's.
class TemporaryMusicBed final : public Component {
public:
    static constexpr float BackgroundVolume = 0.09f;

    /// Only the first call counts, so a track that was handed over plays on unbroken.
    void Initialize(bool musicEnabled);
    /// Mutes the track without stopping it.
    void SetMusicEnabled(bool musicEnabled);

    void OnEnable() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FollowSelectedVolume();
    void ApplyVolume();
    void PlayOn();

    Handle<AudioSource> source;
    Subscription volumeChanged;
    bool suspended = false;
    float authoredVolume = 0; // how far it has faded in, up to BackgroundVolume
    float selectedVolume = 0; // the player's slider
    float appliedVolume = 0;
};

} // namespace ostravel

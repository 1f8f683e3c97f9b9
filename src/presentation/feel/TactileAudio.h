#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "foundation/preferences/RidazorEffectGain.h"
#include "pilot/FinishSounds.h"
#include "pilot/PilotFamily.h"
#include "pilot/hooks/SoundHooks.h"
#include "presentation/PlaySwitches.h"
#include "presentation/feel/TactileAudioPalette.h"

#include <map>
#include <optional>

namespace ostravel {

class TemporaryMusicBed;

/// What a handled bag sounds and feels like: one source for short effects, one that loops its friction, and the haptic
/// pulse. The music plays from the same root. Until it is built it is silent.
class TactileAudio final : public SoundHooks, PilotFamily {
public:
    TactileAudio(const PilotContext& context, const PlaySwitches& switches, const FinishSounds& finishSounds)
        : PilotFamily(context), switches(switches), finishSounds(finishSounds) {}

    /// Throws when a recording is missing.
    void Build();
    void Dispose();
    /// Mutes both sources and the music as the switches say.
    void ApplySwitches();

    /// "grab", "pop", "land" or "swallow". The variant detunes a synthesised clip.
    void PlayFeelSound(std::string_view name, float volume, int variant);
    void StopEffects();
    void DirectHaptic() const;

    /// The loop runs, but is heard only while it is fed.
    void StartFriction(bool soft);
    void FeedFriction(float amount01, float speed);
    void StepFriction(float dt, bool soft);
    void StopFriction();

    /// None outside the shipped game.
    TemporaryMusicBed* BackgroundMusic() const { return feelMusic.Get(); }
    AudioSource* FeelFriction() const { return feelFriction.Get(); }
    /// The camera's.
    AudioListener* Listener() const;

    bool SoundEnabled() const override { return switches.SoundEnabled; }
    AudioSource* FeelEffects() const override { return feelEffects.Get(); }
    SceneObject* FeelAudioRoot() const override { return feelAudioRoot.Get(); }
    bool HasFeelPalette() const override { return feelPalette.has_value(); }
    AudioClipRef NextLand() override { return feelPalette ? feelPalette->NextLand() : nullptr; }

private:
    void BuildSources();
    void BuildRecorded();
    void PlayRecorded(std::string_view name, float volume);
    AudioClipRef SynthesisedClip(std::string_view name) const;

    const PlaySwitches& switches;
    const FinishSounds& finishSounds;
    std::map<std::string, AudioClipRef, std::less<>> feelClips; // the feel-drag mode's
    std::optional<TactileAudioPalette> feelPalette;             // the shipped game's
    Handle<SceneObject> feelAudioRoot;
    Handle<AudioSource> feelEffects;
    Handle<AudioSource> feelFriction;
    Handle<RidazorEffectGain> feelEffectsGain;
    Handle<RidazorEffectGain> feelFrictionGain;
    Handle<TemporaryMusicBed> feelMusic;
    Handle<AudioListener> feelAddedListener;
    float feelFrictionVolume = 0;
    float feelTensionUpdatedAt = 0; // on the pause clock
};

} // namespace ostravel

#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/SubtractiveRandom.h"

#include <array>
#include <limits>

namespace ostravel {

/// Far-off thunder at random intervals. All its times are on the audio clock.
class ThunderRolls {
public:
    static constexpr float FrequentThunderGain = 0.85f;

    /// Makes the voices, as children of `owner`.
    explicit ThunderRolls(SceneObject& owner);

    /// The intensity runs from 1, rare, to 3, frequent. The first roll is scheduled afresh unless nothing changes.
    void Choose(bool enabled, int intensity);
    /// Also silences what is sounding.
    void Disable();
    void SetVolume(float volume);
    void Tick();

    void PlayRandomRoll();
    /// The short roll that answers the thunder switch.
    void PlayConfirmation();
    /// The confirmation is sounding, and the rain should make room for it.
    bool DucksRain() const;

private:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    enum class Roll { Random, Confirmation };

    struct Voice {
        Handle<AudioSource> source;
        double end = 0;
        double attackStart = 0;
        float gain = 0; // relative to the thunder volume

        bool IsSounding(double now) const { return end > now || source->IsPlaying(); }
    };

    void StartRoll(Roll roll, float startPosition = 0);
    /// None, with the next try scheduled, when no roll may start now.
    Voice* TakeVoice();
    int PickRecording();
    void Sound(Voice& voice, const AudioClipRef& clip, Roll roll, double start, float startPosition);
    void ApplyVolumes();

    double Between(double least, double greatest);
    double InitialThunderDelay(int intensity);
    double OnsetInterval(int intensity);
    double QuietInterval();
    double AfterQuietGap();

    SubtractiveRandom random;
    std::array<Voice, 3> thunderVoices;
    bool thunderEnabled = false;
    int thunderIntensity = 1;
    int lastThunder = -1;
    float targetThunderVolume = 0;
    double previewRainUntil = 0;
    double nextThunderAt = Never;
    double thunderEndsAt = 0; // the latest end among the voices
};

} // namespace ostravel

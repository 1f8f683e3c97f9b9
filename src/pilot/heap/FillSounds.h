/*
 * Holds the voices of the fill and the limits on how often they sound; BeginFill restarts the
 * count and the gap but keeps the voices.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "pilot/PilotFamily.h"

#include <array>

namespace ostravel {

class RidazorEffectGain;

/// The muffled thumps of bags arriving on the heap.
class FillSounds : PilotFamily {
public:
    static constexpr int VoiceCount = 3;

    using PilotFamily::PilotFamily;

    void BeginFill();
    void FillCollision(const PilotBag& bag, float speed);
    void Stop();

    /// Each is made on first use.
    const std::array<Handle<AudioSource>, VoiceCount>& FillVoices() const { return fillVoices; }
    // Knocks that were given a voice since the last BeginFill.
    int FillImpactCount() const { return fillImpactCount; }

private:
    // Far enough back that a knock at game time 0 already passes the gap.
    static constexpr float Never = -10;

    std::optional<int> NextFreeVoice();
    void MakeVoice(int slot);

    std::array<Handle<AudioSource>, VoiceCount> fillVoices;
    std::array<Handle<RidazorEffectGain>, VoiceCount> fillVoiceGains;
    // Where the next search starts; that voice may still be playing.
    int fillVoice = 0;
    int fillImpactCount = 0;
    float fillLastImpact = Never;
};

} // namespace ostravel

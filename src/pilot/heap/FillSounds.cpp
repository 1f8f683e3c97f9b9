/*
 * Turns knocks during the fill into quiet thumps on a small ring of reused voices. A knock must
 * pass the speed, sound and gap checks and find an idle voice; otherwise it is dropped, not
 * queued. Speed sets the gain, while the bag's softness and id set the pitch.
 */
#include "pilot/heap/FillSounds.h"

#include "engine/core/Time.h"
#include "foundation/preferences/RidazorEffectGain.h"

namespace ostravel {
namespace {

constexpr float SoftestImpact = 0.85f; // units a second
constexpr float HardestImpact = 5.5f;
constexpr float ImpactGap = 0.075f;
constexpr float QuietGain = 0.16f;
constexpr float Cutoff = 1900;
constexpr int Priority = 130;

} // namespace

void FillSounds::BeginFill() {
    fillImpactCount = 0;
    fillLastImpact = Never;
}

// The time is stored only once a voice is found, so a dropped knock does not hold back the next.
// At speed 3.175 hardness is 0.5, which gives a gain of 0.275 for a hard bag and 0.24 for a soft
// one.
void FillSounds::FillCollision(const PilotBag& bag, float speed) {
    SoundHooks& sound = *presentation.sound;
    if (!heap.IsFilling || speed < SoftestImpact || !sound.SoundEnabled()) return;
    if (Time::Now() - fillLastImpact < ImpactGap || !sound.HasFeelPalette()) return;
    const auto slot = NextFreeVoice();
    if (!slot) return;

    fillLastImpact = Time::Now();
    ++fillImpactCount;
    if (!fillVoices[*slot]) MakeVoice(*slot);
    const float hardness = InverseLerp(SoftestImpact, HardestImpact, speed);
    fillVoiceGains[*slot]->SetAuthoredGain(QuietGain + (bag.IsSoftBag() ? 0.16f : 0.23f) * hardness);
    AudioSource& voice = *fillVoices[*slot];
    voice.SetClip(sound.NextLand());
    voice.SetPitch((bag.IsSoftBag() ? 0.76f : 0.86f) + (bag.Id % 3) * 0.025f);
    voice.Play();
}

void FillSounds::Stop() {
    for (const auto& voice : fillVoices)
        if (voice) voice->Stop();
}

// The starting slot moves on at each call, even when no voice is free. From slot 2 the search goes
// 2, 0, 1, and the next call starts at 0. A slot without a voice counts as free.
std::optional<int> FillSounds::NextFreeVoice() {
    const int first = std::exchange(fillVoice, (fillVoice + 1) % VoiceCount);
    for (int i = 0; i < VoiceCount; ++i)
        if (const int slot = (first + i) % VoiceCount; !fillVoices[slot] || !fillVoices[slot]->IsPlaying()) return slot;
    return std::nullopt;
}

// Fills both arrays at the same slot, because FillCollision uses the gain wherever a voice exists.
void FillSounds::MakeVoice(int slot) {
    SceneObject& root = *presentation.sound->FeelAudioRoot();
    auto& voice = root.CreateChild("Muted baggage impact " + std::to_string(slot)).Add<AudioSource>();
    voice.SetPriority(Priority);
    voice.SetLowPassCutoff(Cutoff);
    fillVoices[slot] = voice;
    fillVoiceGains[slot] = RidazorEffectGain::Attach(voice);
}

} // namespace ostravel

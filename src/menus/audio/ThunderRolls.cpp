/*
 * Schedules thunder on up to three voices, with one time, `nextThunderAt`, deciding when Tick
 * starts the next roll. StartRoll takes a voice, picks and loads a recording, hands it to Sound
 * and then sets that time anew. Rare thunder is spaced from the end of a roll and never overlaps;
 * the other intensities are spaced from the start and may. Tick also reapplies the volumes, which
 * is what carries out the confirmation's ramp.
 */
#include "menus/audio/ThunderRolls.h"

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/core/UniqueId.h"
#include "menus/audio/WeatherSounds.h"

namespace ostravel {
namespace {

constexpr std::array<std::string_view, 3> ThunderNames{"thunder-01-soft-roll", "thunder-02-long-roll",
                                                       "thunder-03-distant-storm"};
constexpr std::string_view ConfirmationName = "thunder-on-confirmation";

constexpr int Rare = 1, Sometimes = 2;
constexpr int Priority = 180;

// Seconds.
constexpr double StartLead = 0.06;
constexpr double ShortestRetry = 0.1;
constexpr double Attack = 0.035;
constexpr double DuckSpan = 2;

} // namespace

ThunderRolls::ThunderRolls(SceneObject& owner) : random(UniqueId::Generate().Hash()) {
    int number = 0;
    for (Voice& voice : thunderVoices)
        voice.source = WeatherSounds::AddVoice(owner, "Distant thunder " + std::to_string(++number), Priority);
}

void ThunderRolls::Choose(bool enabled, int intensity) {
    if (!enabled)
        Disable();
    else if (!thunderEnabled || intensity != thunderIntensity)
        nextThunderAt = intensity == Rare ? AfterQuietGap() : Audio::Clock() + InitialThunderDelay(intensity);
    thunderEnabled = enabled;
    thunderIntensity = intensity;
}

void ThunderRolls::Disable() {
    for (Voice& voice : thunderVoices) {
        voice.source->Stop();
        voice.end = 0;
    }
    // With the end times cleared, a later quiet gap counts from the present and not from a roll
    // that was cut short.
    thunderEndsAt = previewRainUntil = 0;
    thunderEnabled = false;
    nextThunderAt = Never;
}

void ThunderRolls::SetVolume(float volume) {
    targetThunderVolume = volume;
    ApplyVolumes();
}

void ThunderRolls::Tick() {
    ApplyVolumes();
    if (thunderEnabled && Audio::Clock() >= nextThunderAt) PlayRandomRoll();
}

void ThunderRolls::PlayRandomRoll() {
    StartRoll(Roll::Random);
}

void ThunderRolls::PlayConfirmation() {
    // At volume 0 the confirmation is dropped, not kept for later.
    if (targetThunderVolume > 0) StartRoll(Roll::Confirmation);
}

bool ThunderRolls::DucksRain() const {
    return thunderEnabled && targetThunderVolume > 0 && Audio::Clock() < previewRainUntil;
}

void ThunderRolls::StartRoll(Roll roll, float startPosition) {
    Voice* voice = TakeVoice();
    // TakeVoice has already set the next try.
    if (!voice) return;

    const int index = roll == Roll::Random ? PickRecording() : 0;
    const AudioClipRef clip = WeatherSounds::Load(roll == Roll::Random ? ThunderNames[index] : ConfirmationName);
    // Read after the load, which takes a while the first time.
    const double start = Audio::Clock() + (clip ? StartLead : 0);
    if (clip) {
        // Recorded only when the clip loaded. A confirmation counts as index 0, so the random roll
        // after it won't be the first recording.
        lastThunder = index;
        Sound(*voice, clip, roll, start, startPosition);
    }
    const double quietFrom = clip ? thunderEndsAt : start;
    // With a start at 100 and a 20-second clip, rare thunder returns between 165 and 195, and
    // "sometimes" between 124 and 136. A failed load also waits a whole interval, counted from
    // now, so it isn't retried on each frame.
    nextThunderAt = thunderIntensity == Rare ? quietFrom + QuietInterval() : start + OnsetInterval(thunderIntensity);
}

ThunderRolls::Voice* ThunderRolls::TakeVoice() {
    const double now = Audio::Clock();
    const auto sounding = [now](const Voice& voice) { return voice.IsSounding(now); };
    // Rare thunder gives up this roll altogether and waits for a new quiet gap after the sound
    // ends.
    if (thunderIntensity == Rare && std::ranges::any_of(thunderVoices, sounding)) {
        nextThunderAt = AfterQuietGap();
        return nullptr;
    }
    if (const auto free = std::ranges::find_if_not(thunderVoices, sounding); free != thunderVoices.end()) return &*free;

    const double earliestEnd = std::ranges::min_element(thunderVoices, {}, &Voice::end)->end;
    // With voices ending at 52, 55 and 60 and the clock at 50, the next try is at 52.06. A source
    // may still be playing after its computed end; the 0.1 seconds then keep the tries from coming
    // on each frame.
    nextThunderAt = std::max(now + ShortestRetry, earliestEnd + StartLead);
    return nullptr;
}

/// Never the same one twice running.
int ThunderRolls::PickRecording() {
    constexpr int Count = ThunderNames.size();
    if (lastThunder < 0) return random.Next(Count);
    const int index = random.Next(Count - 1);
    // Draws from one fewer and steps over the last index. After recording 1, a draw of 0 stays 0
    // and a draw of 1 becomes 2, so the other two are equally likely.
    return index >= lastThunder ? index + 1 : index;
}

void ThunderRolls::Sound(Voice& voice, const AudioClipRef& clip, Roll roll, double start, float startPosition) {
    const bool confirmation = roll == Roll::Confirmation;
    voice.gain = confirmation || thunderIntensity == Rare ? 1 : FrequentThunderGain;
    // A start one second in the past puts the ramp of 0.035 seconds already behind, so
    // ApplyVolumes gives a random roll its full volume from the outset.
    voice.attackStart = confirmation ? start : start - 1; // only the confirmation ramps in
    voice.end = start + clip->Seconds() - startPosition;
    // Needs this voice's new `end`. An older roll may still outlast it, hence the maximum over all
    // voices.
    thunderEndsAt = std::ranges::max_element(thunderVoices, {}, &Voice::end)->end;
    if (confirmation) previewRainUntil = start + DuckSpan;

    voice.source->SetClip(clip);
    voice.source->SetVolume(confirmation ? 0 : targetThunderVolume * voice.gain);
    // The position is in samples: 2.5 seconds at 44100 Hz would be 110250.
    voice.source->SetPosition(RoundToInt(startPosition * clip->Frequency()));
    voice.source->PlayScheduled(start);
}

void ThunderRolls::ApplyVolumes() {
    const double now = Audio::Clock();
    for (const Voice& voice : thunderVoices) {
        // Before the scheduled start the quotient is negative and clamps to 0, so a confirmation
        // stays silent until then; 0.0175 seconds in, it is at half.
        const float attack = Clamp01(static_cast<float>((now - voice.attackStart) / Attack));
        WeatherSounds::SetVolume(*voice.source, targetThunderVolume * voice.gain * attack);
    }
}

double ThunderRolls::Between(double least, double greatest) {
    return least + (greatest - least) * random.NextDouble();
}

double ThunderRolls::InitialThunderDelay(int intensity) {
    return intensity == Sometimes ? Between(8, 14) : Between(3, 6);
}

/// From the start of one roll to the start of the next.
double ThunderRolls::OnsetInterval(int intensity) {
    return intensity == Sometimes ? Between(24, 36) : Between(12, 16);
}

/// From the end of one rare roll to the start of the next.
double ThunderRolls::QuietInterval() {
    return Between(45, 75);
}

double ThunderRolls::AfterQuietGap() {
    // While a roll sounds the gap counts from its end; otherwise from now.
    return std::max(Audio::Clock(), thunderEndsAt) + QuietInterval();
}

} // namespace ostravel

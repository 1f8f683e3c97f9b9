/*
 * Keeps all five recordings playing together and chooses between them by volume alone, so a change
 * of stage never has to start a loop. Play sets the targets, and Tick moves the weights, the
 * volume and the ducking gain towards them. Each voice gets the product of those three. Nothing is
 * loaded until the first Play.
 */
#include "menus/audio/RainLoops.h"

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "menus/audio/WeatherSounds.h"

namespace ostravel {
namespace {

constexpr std::array<std::string_view, RainLoops::StageCount> RainNames{
    "rain-01-drizzle", "rain-02-light", "rain-03-moderate", "rain-04-heavy", "rain-05-downpour"};

constexpr int Priority = 190;
constexpr double StartLead = 0.12; // seconds; time enough for all five loops to start on the same sample
constexpr float DuckedGain = 0.55f;
constexpr float DuckRate = 6, RecoveryRate = 0.6f; // gain a second

} // namespace

RainLoops::RainLoops(SceneObject& owner) {
    for (int i = 0; i < StageCount; ++i) {
        rain[i].voice = WeatherSounds::AddVoice(owner, "Rain " + std::to_string(i + 1), Priority);
        rain[i].voice->SetLooping(true);
    }
}

void RainLoops::Play(int stage, float volume) {
    targetRainVolume = volume;
    if (!rainRunning && LoadRecordings()) Start();
    // Stop leaves `rainStage` at -1, so the first Play after a start always fades a stage in from
    // silence.
    if (rainRunning && stage - 1 != rainStage) BeginCrossfade(stage - 1);
}

void RainLoops::Stop() {
    if (!rainRunning) return;
    for (Loop& loop : rain) {
        loop.voice->Stop();
        loop.voice->SetVolume(0);
        loop.weight = loop.fadeFrom = 0;
    }
    rainRunning = false;
    rainStage = -1;
}

void RainLoops::Tick(float seconds, bool ducked) {
    const float gainBefore = previewRainGain;
    const float targetGain = ducked ? DuckedGain : 1;
    // Ducking is quick and recovery slow: from 1 to 0.55 takes 0.45 / 6 = 0.075 seconds, and the
    // way back 0.45 / 0.6 = 0.75. The gain keeps moving even when no rain is running.
    previewRainGain =
        MoveTowards(gainBefore, targetGain, seconds * (targetGain < gainBefore ? DuckRate : RecoveryRate));

    const bool moving =
        fadeElapsed < CrossfadeSeconds || rainVolume != targetRainVolume || previewRainGain != gainBefore;
    if (rainRunning && moving) Mix(seconds);
}

bool RainLoops::LoadRecordings() {
    for (int i = 0; i < StageCount; ++i) {
        AudioSource& voice = *rain[i].voice;
        // Loaded clips stay on their voices, so a later Play asks again only for the ones still
        // lacking.
        if (!voice.Clip()) voice.SetClip(WeatherSounds::Load(RainNames[i]));
        if (!voice.Clip()) return false;
    }
    return true;
}

void RainLoops::Start() {
    // Read once, after loading, so that all the voices share one start time.
    const double start = Audio::Clock() + StartLead;
    for (const Loop& loop : rain) {
        loop.voice->SetPosition(0);
        loop.voice->PlayScheduled(start);
    }
    // No ramp is needed here, since the weights start at 0 and the cross-fade brings the sound in.
    rainVolume = targetRainVolume;
    rainRunning = true;
}

void RainLoops::BeginCrossfade(int stageIndex) {
    // Starting from the present weights avoids a jump when a fade is interrupted. Halfway from
    // stage 2 to 3 both stand at 0.5; on a change to 4 they fall from there while 4 rises from 0.
    for (Loop& loop : rain) loop.fadeFrom = loop.weight;
    rainStage = stageIndex;
    fadeElapsed = 0;
}

void RainLoops::Mix(float seconds) {
    fadeElapsed = std::min(fadeElapsed + seconds, CrossfadeSeconds);
    rainVolume = MoveTowards(rainVolume, targetRainVolume, seconds);
    for (int i = 0; i < StageCount; ++i) {
        Loop& loop = rain[i];
        loop.weight = Lerp(loop.fadeFrom, i == rainStage ? 1.0f : 0.0f, fadeElapsed / CrossfadeSeconds);
        WeatherSounds::SetVolume(*loop.voice, loop.weight * rainVolume * previewRainGain);
    }
}

} // namespace ostravel

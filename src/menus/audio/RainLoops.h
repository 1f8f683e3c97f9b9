#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

#include <array>

namespace ostravel {

/// Five strengths of rain that loop in step, cross-faded to the chosen one.
class RainLoops {
public:
    static constexpr int StageCount = 5;
    static constexpr float CrossfadeSeconds = 1.5f;

    /// Makes the voices, as children of `owner`.
    explicit RainLoops(SceneObject& owner);

    /// Starts the rain or moves it on to another stage, from 1, and volume. It stays off when a recording is missing.
    void Play(int stage, float volume);
    void Stop();
    /// A ducked rain makes room for thunder.
    void Tick(float seconds, bool ducked);

private:
    struct Loop {
        Handle<AudioSource> voice;
        float weight = 0;
        float fadeFrom = 0; // the weight when the cross-fade began
    };

    bool LoadRecordings();
    void Start();
    void BeginCrossfade(int stageIndex);
    void Mix(float seconds);

    std::array<Loop, StageCount> rain;
    bool rainRunning = false;
    int rainStage = -1; // an index into `rain`
    float fadeElapsed = 0;
    float rainVolume = 0;
    float targetRainVolume = 0;
    float previewRainGain = 1;
};

} // namespace ostravel

#pragma once

#include "engine/audio/LowPassFilter.h"
#include "engine/audio/Voice.h"

namespace ostravel {

/// What one AudioSource has in the mixer. The sound card's thread reads it, so it is touched under Mixer::Lock only.
struct Channel {
    std::optional<Voice> main;
    std::vector<Voice> oneShots;
    LowPassFilter filter;
    float gain = 1;
    std::optional<float> heardGain; // at the end of the last block; none if that was silent
    float pitch = 1;
    int priority = 128;
    bool paused = false;

    int VoiceCount() const { return (main ? 1 : 0) + static_cast<int>(oneShots.size()); }
    void MixInto(std::span<Vec2> output, std::int64_t now, std::vector<Vec2>& scratch);
    void Skip(std::int64_t frames, std::int64_t now);

private:
    template <class Action>
    void ForEachVoice(Action action);
};

} // namespace ostravel

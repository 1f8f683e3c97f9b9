/*
 * Adds up the sounding channels, limits the sum and counts the frames. Mix and Skip move the
 * voices and the clock by the same amount, so scheduled starts stay in step; while paused neither
 * moves.
 */
#include "engine/audio/Mixer.h"

namespace ostravel {
namespace {

/// Rounds off peaks that would otherwise clip, and leaves all below the knee as it is.
float Limited(float sample) {
    // A sample of 1.0 exceeds the knee by 0.15 and comes out near 0.964; louder ones approach 1
    // without passing it.
    constexpr float Knee = 0.85f, Room = 1 - Knee;
    const float excess = std::abs(sample) - Knee;
    return excess > 0 ? Sign(sample) * (Knee + Room * std::tanh(excess / Room)) : sample;
}

} // namespace

Mixer& Mixer::Instance() {
    static Mixer mixer;
    return mixer;
}

std::unique_lock<std::mutex> Mixer::Lock() {
    // Not recursive: taking the lock again on a thread that holds it would hang.
    static std::mutex mutex;
    return std::unique_lock(mutex);
}

int Mixer::VoiceCount() const {
    int count = 0;
    for (const Channel* channel : channels) count += channel->VoiceCount();
    return count;
}

void Mixer::Mix(std::span<Vec2> output) {
    std::ranges::fill(output, Vec2());
    if (paused || output.empty()) return;
    int heard = 0;
    for (Channel* channel : SoundingByPriority()) {
        // A channel is mixed whole or skipped whole, and a skipped one still keeps its place in
        // time.
        if (listeners > 0 && heard < MostVoices) {
            heard += channel->VoiceCount();
            channel->MixInto(output, now, scratch);
        } else {
            channel->Skip(std::ssize(output), now);
        }
    }
    for (Vec2& sample : output) sample = {Limited(sample.x), Limited(sample.y)};
    now += std::ssize(output);
}

void Mixer::Skip(std::int64_t frames) {
    if (paused) return;
    for (Channel* channel : SoundingByPriority()) channel->Skip(frames, now);
    now += frames;
}

void Mixer::Reset() {
    now = 0;
    paused = false;
}

// Smaller numbers come first, and equals keep the order in which they were added. The next call
// overwrites the list.
const std::vector<Channel*>& Mixer::SoundingByPriority() {
    sounding.clear();
    for (Channel* channel : channels)
        if (!channel->paused && channel->VoiceCount() > 0)
            sounding.insert(std::ranges::upper_bound(sounding, channel->priority, {}, &Channel::priority), channel);
    return sounding;
}

} // namespace ostravel

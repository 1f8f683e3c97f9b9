#pragma once

#include "engine/audio/Channel.h"

#include <mutex>

namespace ostravel {

/// What the game's thread and the sound card's share.
class Mixer {
public:
    static Mixer& Instance();
    /// Hold it around every use of the mixer or of a channel.
    static std::unique_lock<std::mutex> Lock();

    void Add(Channel& channel) { channels.push_back(&channel); }
    void Remove(Channel& channel) { std::erase(channels, &channel); }
    void CountListener(int change) { listeners += change; }
    bool IsPaused() const { return paused; }
    void SetPaused(bool value) { paused = value; }

    /// Frames mixed so far.
    std::int64_t Now() const { return now; }
    int VoiceCount() const;

    void Mix(std::span<Vec2> output);
    /// Lets that much time pass without working out its sound.
    void Skip(std::int64_t frames);
    void Reset();

private:
    static constexpr int MostVoices = 32; // any more go on unheard

    const std::vector<Channel*>& SoundingByPriority();

    std::vector<Channel*> channels, sounding;
    std::vector<Vec2> scratch;
    std::int64_t now = 0;
    int listeners = 0;
    bool paused = false;
};

} // namespace ostravel

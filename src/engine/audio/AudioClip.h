#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ostravel {

using AudioClipRef = std::shared_ptr<class AudioClip>;

/// A recording. A short one is decoded once; a long one stays packed and is decoded as it plays.
class AudioClip {
public:
    /// From interleaved samples in −1..1.
    static AudioClipRef Create(std::string name, std::vector<float> samples, int channels, int frequency);
    /// The packaged recording, or none. Cached.
    static AudioClipRef Load(std::string_view path);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }
    /// Samples a channel.
    int FrameCount() const { return frameCount; }
    float Seconds() const { return static_cast<float>(frameCount) / static_cast<float>(frequency); }

    /// Makes it ready to play; false when its data is damaged. Playing does so too.
    bool LoadData();

    // For the mixer.
    /// Empty for a clip that stays packed.
    std::span<const float> Samples() const { return samples; }
    std::string_view Encoded() const { return encoded; }

private:
    static constexpr float LongestDecoded = 2; // seconds

    std::string name;
    int channels = 1;
    int frequency = 1;
    int frameCount = 0;
    std::vector<float> samples;
    std::string encoded;
    bool damaged = false;
};

} // namespace ostravel

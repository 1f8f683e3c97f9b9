#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ostravel {

using AudioClipRef = std::shared_ptr<class AudioClip>;

/// A recording.
class AudioClip {
public:
    /// From interleaved samples in −1..1.
    static AudioClipRef Create(std::string name, std::vector<float> samples, int channels, int frequency);
    /// The packaged recording, or none. Cached.
    static AudioClipRef Load(std::string_view path);

    const std::string& Name() const;
    int Channels() const;
    int Frequency() const;
    /// Samples a channel.
    int FrameCount() const;
    float Seconds() const;
    /// Makes it ready to play; false when its data is damaged. Playing does so too.
    bool LoadData();
};

} // namespace ostravel

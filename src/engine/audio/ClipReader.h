#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggStream.h"
#include "engine/core/Math.h"

#include <optional>

namespace ostravel {

/// Hands out a clip's frames one after the other, decoding a long recording as it goes.
class ClipReader {
public:
    /// The clip must outlive it.
    explicit ClipReader(const AudioClip& clip);

    void Seek(int frame);
    /// Left and right; silence past the end.
    Vec2 Next();

private:
    static constexpr std::size_t BlockFrames = 1024;

    const AudioClip* clip;
    std::optional<OggStream> stream; // none for a clip that is held decoded
    std::vector<float> block;
    std::span<const float> unread;
};

} // namespace ostravel

#pragma once

#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace ostravel {

/// An Ogg Vorbis recording being decoded. The bytes must outlive it.
class OggStream {
public:
    /// Throws when the bytes are not a recording.
    explicit OggStream(std::string_view bytes);

    int Channels() const;
    int Frequency() const;
    int FrameCount() const;

    void Seek(int frame);
    /// Fills the buffer with interleaved samples as far as there are any, and returns that part.
    std::span<float> Read(std::span<float> buffer);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
};

} // namespace ostravel

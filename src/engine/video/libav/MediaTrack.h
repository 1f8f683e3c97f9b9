#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>

namespace ostravel {

template <auto Free>
struct FreeByAddress {
    void operator()(auto* object) const { Free(&object); }
};

/// Owns an object of libav's, whose functions take the pointer by its address to free it.
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, FreeByAddress<Free>>;

/// Throws for a negative result.
int Checked(int result);

/// The picture or the sound of a file, decoded frame by frame.
class MediaTrack {
public:
    MediaTrack(const char* file, AVMediaType type);

    bool Exists() const { return stream != nullptr; }
    const AVStream& Stream() const { return *stream; }
    /// Good until the next call; none after the last.
    const AVFrame* Next();

private:
    void Feed();

    Owned<AVFormatContext, avformat_close_input> container;
    Owned<AVCodecContext, avcodec_free_context> codec;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame{av_frame_alloc()};
    const AVStream* stream = nullptr;
};

} // namespace ostravel

/*
 * Opens one stream of an MP4 file and decodes it frame by frame. Next asks the codec for a frame
 * and lets Feed send it packets until one comes out or the stream has ended; libav's error codes
 * become exceptions through Checked.
 */
#include "engine/video/libav/MediaTrack.h"

#include <stdexcept>

namespace ostravel {

int Checked(int result) {
    if (result >= 0) return result;
    char message[AV_ERROR_MAX_STRING_SIZE];
    throw std::runtime_error(av_make_error_string(message, sizeof message, result));
}

MediaTrack::MediaTrack(const char* file, AVMediaType type) {
    AVFormatContext* opened = nullptr;
    Checked(avformat_open_input(&opened, file, av_find_input_format("mp4"), nullptr));
    container.reset(opened);
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(opened, type, -1, -1, &decoder, 0);
    // No stream of this type is no error: Exists() is then false, and Next must not be called, as
    // there is no codec.
    if (index == AVERROR_STREAM_NOT_FOUND) return;
    stream = opened->streams[Checked(index)];
    codec.reset(avcodec_alloc_context3(decoder));
    Checked(avcodec_parameters_to_context(codec.get(), stream->codecpar));
    codec->pkt_timebase = stream->time_base;
    Checked(avcodec_open2(codec.get(), decoder, nullptr));
}

const AVFrame* MediaTrack::Next() {
    int result = 0;
    while ((result = avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
    if (result == AVERROR_EOF) return nullptr;
    Checked(result);
    return frame.get();
}

void MediaTrack::Feed() {
    int result = 0;
    do {
        // Lets go of the packet before av_read_frame fills it anew, or its data would leak.
        av_packet_unref(packet.get());
        result = av_read_frame(container.get(), packet.get());
    } while (result == 0 && packet->stream_index != stream->index);
    if (result != AVERROR_EOF) Checked(result);
    // At the end of the file a null packet makes the codec give out the frames it still holds;
    // after those it reports the end, and Next returns null.
    Checked(avcodec_send_packet(codec.get(), result == AVERROR_EOF ? nullptr : packet.get()));
}

} // namespace ostravel

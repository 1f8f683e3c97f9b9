/*
 * Wraps an stb_vorbis decoder that reads straight from the given bytes. The decoder holds the
 * position, which Read advances and Seek moves, so the calls on one stream depend on each other;
 * it is closed with its owner.
 */
#include "engine/audio/OggStream.h"

#include "engine/core/InvalidOperation.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace ostravel {

OggStream::OggStream(std::string_view bytes)
    : decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<int>(bytes.size()), nullptr, nullptr),
              stb_vorbis_close) {
    if (!decoder) throw InvalidOperation("not an Ogg Vorbis recording");
}

int OggStream::Channels() const {
    return stb_vorbis_get_info(decoder.get()).channels;
}

int OggStream::Frequency() const {
    return static_cast<int>(stb_vorbis_get_info(decoder.get()).sample_rate);
}

int OggStream::FrameCount() const {
    return static_cast<int>(stb_vorbis_stream_length_in_samples(decoder.get()));
}

void OggStream::Seek(int frame) {
    frame == 0 ? stb_vorbis_seek_start(decoder.get()) : stb_vorbis_seek(decoder.get(), frame);
}

std::span<float> OggStream::Read(std::span<float> buffer) {
    // The library takes the buffer's size in floats but returns frames, hence the multiplication:
    // 2048 floats hold 1024 stereo frames. At the end it returns 0, and the empty span tells
    // ClipReader that nothing is left.
    const int frames = stb_vorbis_get_samples_float_interleaved(decoder.get(), Channels(), buffer.data(),
                                                                static_cast<int>(buffer.size()));
    return buffer.first(static_cast<std::size_t>(frames) * Channels());
}

} // namespace ostravel

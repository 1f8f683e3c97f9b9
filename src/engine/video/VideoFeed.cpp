/*
 * Opens and reads a video on background threads and hands the results over through futures. One
 * thread at a time uses the decoder: TakePicture may be called only after TakeOpening has given
 * its value, and a new decode starts only once the one before has been collected.
 */
#include "engine/video/VideoFeed.h"

#include <utility>

namespace ostravel {
namespace {

template <class T>
bool IsReady(const std::future<T>& result) {
    // get() leaves a future invalid, so a result counts as ready only until it is taken.
    return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

VideoFeed::VideoFeed(std::filesystem::path file, Vec2i room) {
    opening = std::async(std::launch::async, [this, file = std::move(file), room] {
        decoder = VideoDecoder::Open(file, room);
        waiting = decoder->ReadPicture(0);
        if (!waiting) throw std::runtime_error("The video has no picture");
        // Time 0 lets TakePicture(0) give the first picture even when the file starts it later.
        waiting->seconds = 0;
        return Opening{decoder->Facts(), decoder->ReadSound()};
    });
}

std::optional<VideoFeed::Opening> VideoFeed::TakeOpening() {
    if (!IsReady(opening)) return std::nullopt;
    return opening.get();
}

std::optional<VideoPicture> VideoFeed::TakePicture(double seconds) {
    if (IsReady(decoding)) {
        waiting = decoding.get();
        exhausted = !waiting;
    }
    if (!waiting || waiting->seconds > seconds) return std::nullopt;
    // The new thread touches the decoder but not `waiting`, which can still be moved out below.
    DecodeAhead(seconds);
    return std::exchange(waiting, std::nullopt);
}

void VideoFeed::DecodeAhead(double seconds) {
    decoding = std::async(std::launch::async, [this, seconds] { return decoder->ReadPicture(seconds); });
}

} // namespace ostravel

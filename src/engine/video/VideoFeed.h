#pragma once

#include "engine/video/VideoDecoder.h"

#include <future>

namespace ostravel {

/// Decodes a video one picture ahead on another thread, so that no frame of the game waits for it. What the decoder
/// throws comes out of the Take calls.
class VideoFeed {
public:
    struct Opening {
        VideoFacts facts;
        VideoSound sound;
    };

    VideoFeed(std::filesystem::path file, Vec2i room);

    /// Once, when the file is open.
    std::optional<Opening> TakeOpening();
    /// The next picture, when it is decoded and its time has come.
    std::optional<VideoPicture> TakePicture(double seconds);
    bool IsExhausted() const { return exhausted; }

private:
    void DecodeAhead(double seconds);

    std::unique_ptr<VideoDecoder> decoder;
    std::optional<VideoPicture> waiting;
    bool exhausted = false;
    // Last, since they wait for their threads, which use the decoder.
    std::future<Opening> opening;
    std::future<std::optional<VideoPicture>> decoding;
};

} // namespace ostravel

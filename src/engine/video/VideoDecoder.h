#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace ostravel {

struct VideoFacts {
    int frameCount = 0;
    double seconds = 0;
};

struct VideoPicture {
    int index = 0;
    double seconds = 0;
    Vec2i size;
    std::vector<Color32> pixels; // rows from the bottom
};

struct VideoSound {
    static constexpr int Channels = 2;

    int frequency = 0;
    std::vector<float> samples; // interleaved; none for a silent film
};

/// Reads one video file. Every call throws when the file is damaged.
class VideoDecoder {
public:
    /// The decoding libraries are slow to load, so they live in a module beside the program that is opened here.
    /// Pictures are scaled to fit inside `room`.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, Vec2i room);
    virtual ~VideoDecoder() = default;

    virtual VideoFacts Facts() const = 0;
    /// The whole track.
    virtual VideoSound ReadSound() = 0;
    /// The next picture, passing over those that were over by `seconds`; none after the last.
    virtual std::optional<VideoPicture> ReadPicture(double seconds) = 0;
};

/// The module's one entry.
extern "C" VideoDecoder* OpenVideoDecoder(const char* file, int width, int height);

} // namespace ostravel

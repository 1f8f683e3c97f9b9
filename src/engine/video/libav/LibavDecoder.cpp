/*
 * Implements VideoDecoder with libav and defines the entry of the module. Pictures come from one
 * MediaTrack that stays open and moves only forward; they are scaled to RGBA and turned over so
 * that the bottom row comes first. The sound is read whole from a track of its own and turned into
 * interleaved stereo floats.
 */
#include "engine/video/VideoDecoder.h"
#include "engine/video/libav/MediaTrack.h"

extern "C" {
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace ostravel {
namespace {

using Resampler = Owned<SwrContext, swr_free>;

Resampler StereoResamplerFor(AVFrame frame) {
    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, VideoSound::Channels);
    SwrContext* context = nullptr;
    Checked(swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_FLT, frame.sample_rate, &frame.ch_layout,
                                static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr));
    // Owned before swr_init, so that a failure there still frees the context.
    Resampler resampler(context);
    Checked(swr_init(context));
    return resampler;
}

// Input and output have the same rate, so a frame of 1024 samples per channel adds 2048 floats.
// The target pointer is taken after the resize, which may move the buffer.
void Append(const AVFrame& frame, VideoSound& sound) {
    const std::size_t start = sound.samples.size();
    sound.frequency = frame.sample_rate;
    sound.samples.resize(start + static_cast<std::size_t>(frame.nb_samples) * VideoSound::Channels);
    auto* target = reinterpret_cast<std::uint8_t*>(sound.samples.data() + start);
    const auto** source = const_cast<const std::uint8_t**>(frame.extended_data);
    Checked(swr_convert(StereoResamplerFor(frame).get(), &target, frame.nb_samples, source, frame.nb_samples));
}

class LibavDecoder final : public VideoDecoder {
public:
    LibavDecoder(const char* file, Vec2i room) : file(file), room(room), pictures(file, AVMEDIA_TYPE_VIDEO) {
        if (!pictures.Exists()) throw std::runtime_error("The file holds no video");
    }
    ~LibavDecoder() override { sws_freeContext(scaler); }

    VideoFacts Facts() const override {
        return {static_cast<int>(pictures.Stream().nb_frames), ToSeconds(pictures.Stream().duration)};
    }

    VideoSound ReadSound() override {
        VideoSound sound;
        // Opens the file a second time, so that reading the sound does not move the picture track
        // on.
        if (MediaTrack track(file.c_str(), AVMEDIA_TYPE_AUDIO); track.Exists())
            while (const AVFrame* frame = track.Next()) Append(*frame, sound);
        return sound;
    }

    std::optional<VideoPicture> ReadPicture(double seconds) override {
        while (const AVFrame* frame = pictures.Next()) {
            // The last picture is returned however late it is, so the film still ends on it. A
            // frame count of 0 never matches, since `decoded` is at least 1 here.
            const bool isLast = ++decoded == pictures.Stream().nb_frames;
            const double end = ToSeconds(frame->best_effort_timestamp) + ToSeconds(frame->pkt_duration);
            // With pictures of 0.04 s from time 0, a call for 0.1 passes over those ending at 0.04
            // and 0.08 and returns the one ending at 0.12.
            if (isLast || end >= seconds) return Converted(*frame);
        }
        return std::nullopt;
    }

private:
    // Ticks count in the picture stream's time base: 512 ticks of 1/12800 s are 0.04 s. A time the
    // file does not give becomes 0.
    double ToSeconds(std::int64_t ticks) const {
        return ticks == AV_NOPTS_VALUE ? 0 : static_cast<double>(ticks) * av_q2d(pictures.Stream().time_base);
    }

    VideoPicture Converted(const AVFrame& frame) {
        const Vec2 full{frame.width, frame.height};
        const Vec2 fit = Vec2(room) / full;
        // The smaller ratio keeps the proportions: 1920 by 1080 in a room of 960 by 960 gives 0.5
        // and 0.89, so the size is 960 by 540. Smaller pictures are enlarged in the same way. The
        // clamp keeps a very thin picture at least one pixel wide and high.
        const Vec2i size = glm::clamp(Vec2i(full * std::min(fit.x, fit.y)), Vec2i(1), room);
        // `decoded` also counts the pictures passed over, so the index is the place in the film.
        VideoPicture picture{decoded - 1, ToSeconds(frame.best_effort_timestamp), size};
        PrepareScaler(frame, size);
        // The converter works in blocks, and may write a little past the end of a row.
        constexpr int Slack = 64;
        picture.pixels.resize(static_cast<std::size_t>(size.x) * size.y + Slack);
        // Reading from the last row up turns the picture over.
        const AVPixFmtDescriptor& layout = *av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
        const std::uint8_t* rows[4]{};
        int steps[4]{};
        for (int plane = 0; plane < 4 && frame.data[plane]; ++plane) {
            // Planes 1 and 2 may hold fewer rows than the picture: with chroma halved, 1081 rows
            // become 541, rounded up. Starting from the full height would point past the end of
            // the plane.
            const int height = AV_CEIL_RSHIFT(frame.height, plane == 1 || plane == 2 ? layout.log2_chroma_h : 0);
            rows[plane] = frame.data[plane] + static_cast<std::ptrdiff_t>(height - 1) * frame.linesize[plane];
            steps[plane] = -frame.linesize[plane];
        }
        // The scaler writes RGBA bytes straight over the Color32 values, so their layout must
        // match.
        std::uint8_t* targets[4]{&picture.pixels.front().r};
        const int targetSteps[4]{size.x * static_cast<int>(sizeof(Color32))};
        Checked(sws_scale(scaler, rows, steps, 0, frame.height, targets, targetSteps));
        picture.pixels.resize(picture.pixels.size() - Slack);
        return picture;
    }

    void PrepareScaler(const AVFrame& frame, Vec2i size) {
        // Keeps the context while sizes and format stay the same and replaces it when a frame
        // differs, freeing the old one.
        scaler = sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                      size.x, size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) throw std::runtime_error("The video's pictures cannot be converted");
        constexpr int Unchanged = 1 << 16;
        const int* matrix = sws_getCoefficients(frame.colorspace);
        // Set for each frame, as the context may be new. The output has full range whatever the
        // source has, and 1 << 16 is 1.0 in fixed point, for contrast and saturation.
        sws_setColorspaceDetails(scaler, matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, Unchanged,
                                 Unchanged);
    }

    std::string file;
    Vec2i room;
    MediaTrack pictures;
    SwsContext* scaler = nullptr;
    int decoded = 0;
};

} // namespace

// The caller owns the result; VideoDecoder::Open puts it into a unique_ptr.
VideoDecoder* OpenVideoDecoder(const char* file, int width, int height) {
    av_log_set_level(AV_LOG_QUIET); // faults come back as exceptions
    return new LibavDecoder(file, {width, height});
}

} // namespace ostravel

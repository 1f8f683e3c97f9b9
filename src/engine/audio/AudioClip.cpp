/*
 * Holds recordings in one of two forms, decoded samples or packed Ogg bytes. Load reads only the
 * format and the length and keeps the bytes packed; LoadData later decodes a clip of up to two
 * seconds, and a longer one is left for ClipReader to decode in blocks.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggStream.h"
#include "engine/core/InvalidOperation.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"

namespace ostravel {

AudioClipRef AudioClip::Create(std::string name, std::vector<float> samples, int channels, int frequency) {
    if (channels < 1 || frequency < 1) throw InvalidOperation("A recording needs channels and a frequency: " + name);
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels = channels;
    clip->frequency = frequency;
    // Counts whole frames only: 7 samples in 2 channels make 3 frames, and the resize drops the
    // seventh. Load passes no samples and sets the count itself afterwards.
    clip->frameCount = static_cast<int>(samples.size()) / channels;
    clip->samples = std::move(samples);
    clip->samples.resize(static_cast<std::size_t>(clip->frameCount) * channels);
    return clip;
}

AudioClipRef AudioClip::Load(std::string_view path) {
    return Resources::Cached<AudioClip>(path, [path]() -> AudioClipRef {
        const auto file = Resources::Locate(path, {".ogg"});
        if (!file) return nullptr;
        std::string bytes = FileSystem::Disk().Read(*file);
        const OggStream stream(bytes);
        auto clip = Create(file->stem().string(), {}, stream.Channels(), stream.Frequency());
        clip->frameCount = stream.FrameCount();
        if (clip->frameCount <= 0) throw InvalidOperation("the recording has no end");
        // Moved last, since the stream reads from these bytes; it is not asked for anything after
        // this.
        clip->encoded = std::move(bytes);
        return clip;
    });
}

bool AudioClip::LoadData() {
    // Nothing is left to do for a clip already decoded, made from samples or too long, and a
    // damaged one is not tried again.
    if (damaged || !samples.empty() || encoded.empty() || Seconds() > LongestDecoded) return !damaged;
    std::vector<float> decoded(static_cast<std::size_t>(frameCount) * channels);
    // A read that falls short of the announced length marks the damage: 1.5 seconds of stereo at
    // 44100 must yield 132300 floats.
    damaged = OggStream(encoded).Read(decoded).size() < decoded.size();
    if (damaged)
        Log::Error("The recording {} is damaged", name);
    else
        samples = std::move(decoded);
    return !damaged;
}

} // namespace ostravel

#pragma once

#include "engine/audio/ClipReader.h"

namespace ostravel {

/// One playing of a clip.
class Voice {
public:
    /// `startTime` is a frame of the mixer's clock.
    Voice(AudioClipRef clip, float gain, int firstFrame, std::int64_t startTime);

    bool HasEnded() const { return position >= clip->FrameCount(); }
    int Position() const { return static_cast<int>(position); }
    void SetPosition(int frame);
    void SetLooping(bool value) { looping = value; }

    /// Adds what it sounds like from `now` on.
    void MixInto(std::span<Vec2> output, std::int64_t now, float pitch);
    /// Moves on as far, unheard.
    void Skip(std::int64_t frames, std::int64_t now, float pitch);

private:
    std::int64_t FramesBeforeStart(std::int64_t frames, std::int64_t now) const;
    double StepFor(float pitch) const;
    void Move(double frames);
    void ReadUpTo(int frame);
    Vec2 ReadOn();

    AudioClipRef clip;
    float gain;
    std::int64_t startTime;
    double position = 0; // in the clip's frames
    bool looping = false;

    std::optional<ClipReader> reader; // made when it is first heard
    std::optional<int> readFrame;     // which frame `before` is; none while the reader is elsewhere
    Vec2 before, after;
};

} // namespace ostravel

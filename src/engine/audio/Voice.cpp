/*
 * Mixes a clip into a stereo buffer at a given pitch, interpolating linearly between two
 * neighbouring clip frames. MixInto and Skip both leave out the frames before the start time and
 * advance `position`, but only MixInto reads the clip. Whatever moves `position` without reading
 * has to reset `readFrame`, so that the next mix seeks instead of reading on.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/Audio.h"

namespace ostravel {

Voice::Voice(AudioClipRef clip, float gain, int firstFrame, std::int64_t startTime)
    : clip(std::move(clip)), gain(gain), startTime(startTime) {
    SetPosition(firstFrame);
}

void Voice::SetPosition(int frame) {
    position = std::clamp(frame, 0, std::max(clip->FrameCount() - 1, 0));
    readFrame.reset();
}

void Voice::MixInto(std::span<Vec2> output, std::int64_t now, float pitch) {
    const double step = StepFor(pitch);
    for (Vec2& sample : output.subspan(FramesBeforeStart(std::ssize(output), now))) {
        if (HasEnded()) return;
        ReadUpTo(Position());
        sample += LerpUnclamped(before, after, static_cast<float>(position - Position())) * gain;
        Move(step);
    }
}

void Voice::Skip(std::int64_t frames, std::int64_t now, float pitch) {
    Move(static_cast<double>(frames - FramesBeforeStart(frames, now)) * StepFor(pitch));
    readFrame.reset();
}

std::int64_t Voice::FramesBeforeStart(std::int64_t frames, std::int64_t now) const {
    // With a start at 1000, `now` at 900 and 256 frames, the first 100 are left out.
    return std::clamp<std::int64_t>(startTime - now, 0, frames);
}

double Voice::StepFor(float pitch) const {
    return static_cast<double>(pitch) * clip->Frequency() / Audio::Frequency;
}

void Voice::Move(double frames) {
    position += frames;
    // The remainder keeps the overshoot and its fraction, so a loop stays in time.
    if (looping && HasEnded() && clip->FrameCount() > 0) position = std::fmod(position, clip->FrameCount());
}

void Voice::ReadUpTo(int frame) {
    if (!readFrame) {
        if (!reader) reader.emplace(*clip);
        reader->Seek(frame);
        readFrame = frame;
        before = reader->Next();
        after = ReadOn();
    }
    while (*readFrame != frame) {
        readFrame = (*readFrame + 1) % clip->FrameCount();
        before = after;
        after = ReadOn();
    }
}

Vec2 Voice::ReadOn() {
    // A loop blends its last frame into its first.
    if (looping && *readFrame + 1 == clip->FrameCount()) reader->Seek(0);
    return reader->Next();
}

} // namespace ostravel

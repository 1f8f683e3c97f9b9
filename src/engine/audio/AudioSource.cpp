/*
 * The game's side of a Channel: settings and play calls are written into it under the mixer's
 * lock, and the mixer turns them into sound. The clip, volume, mute, looping and first frame are
 * also kept here, so that they outlast a single voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace ostravel {

AudioSource::AudioSource() : channel(std::make_unique<Channel>()) {
    const auto lock = Mixer::Lock();
    Mixer::Instance().Add(*channel);
}

// The mixer holds a bare pointer, so the channel is taken off its list before the member is freed.
AudioSource::~AudioSource() {
    const auto lock = Mixer::Lock();
    Mixer::Instance().Remove(*channel);
}

void AudioSource::SetClip(AudioClipRef value) {
    // Setting the same clip again does not interrupt it. A different one ends only the main voice;
    // one-shots play on.
    if (value == clip) return;
    const auto lock = Mixer::Lock();
    clip = std::move(value);
    channel->main.reset();
    firstFrame = 0;
}

void AudioSource::SetVolume(float value) {
    // Written so that NaN, which fails the comparison, becomes 0.
    volume = value > 0 ? std::min(value, 1.0f) : 0;
    ApplyGain();
}

float AudioSource::Pitch() const {
    return channel->pitch;
}

void AudioSource::SetPitch(float pitch) {
    constexpr float Highest = 3;
    const auto lock = Mixer::Lock();
    channel->pitch = pitch > 0 ? std::min(pitch, Highest) : 0;
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    ApplyGain();
}

void AudioSource::SetLooping(bool value) {
    const auto lock = Mixer::Lock();
    looping = value;
    if (channel->main) channel->main->SetLooping(looping);
}

void AudioSource::SetPriority(int priority) {
    const auto lock = Mixer::Lock();
    channel->priority = priority;
}

void AudioSource::SetLowPassCutoff(float hertz) {
    const auto lock = Mixer::Lock();
    channel->filter.SetCutoff(hertz);
}

int AudioSource::Position() const {
    const auto lock = Mixer::Lock();
    return channel->main ? channel->main->Position() : firstFrame;
}

void AudioSource::SetPosition(int frame) {
    const auto lock = Mixer::Lock();
    if (channel->main)
        channel->main->SetPosition(frame);
    else
        firstFrame = frame;
}

void AudioSource::PlayScheduled(double time) {
    // Any decoding happens before the lock is taken, so it does not hold up the sound card's
    // thread.
    if (!IsLive() || !clip || !clip->LoadData()) return;
    const auto lock = Mixer::Lock();
    // Replaces a voice that is still playing. The set position is used up, so the next Play starts
    // from 0 again; a time of 1.5 seconds becomes frame 66150.
    channel->main.emplace(clip, 1.0f, std::exchange(firstFrame, 0), std::llround(time * Audio::Frequency));
    channel->main->SetLooping(looping);
    channel->paused = false;
}

void AudioSource::PlayOneShot(const AudioClipRef& shot, float gain) {
    if (!IsLive() || !shot || !shot->LoadData()) return;
    const auto lock = Mixer::Lock();
    // Leaves the pause as it is: on a paused source the shot waits for Unpause.
    channel->oneShots.emplace_back(shot, gain, 0, 0);
}

void AudioSource::Pause() {
    const auto lock = Mixer::Lock();
    // An idle source does not become paused, so a later one-shot is heard.
    channel->paused = channel->VoiceCount() > 0;
}

void AudioSource::Unpause() {
    const auto lock = Mixer::Lock();
    channel->paused = false;
}

void AudioSource::Stop() {
    const auto lock = Mixer::Lock();
    channel->main.reset();
    channel->oneShots.clear();
    // Forgets the last gain, so the next sound starts at its own level instead of gliding from the
    // old one.
    channel->heardGain.reset();
    channel->paused = false;
    firstFrame = 0;
}

bool AudioSource::IsPlaying() const {
    const auto lock = Mixer::Lock();
    return !channel->paused && channel->VoiceCount() > 0;
}

void AudioSource::ApplyGain() {
    const auto lock = Mixer::Lock();
    channel->gain = muted ? 0 : volume;
}

} // namespace ostravel

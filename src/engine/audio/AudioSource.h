#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

namespace ostravel {

struct Channel;

/// Plays its clip, and one-shots on top of it, without any place in space. It starts silent, and stops when disabled.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipRef& Clip() const { return clip; }
    /// Another clip stops the one that was playing.
    void SetClip(AudioClipRef value);
    float Volume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float value);
    float Pitch() const;
    void SetPitch(float pitch);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);
    bool IsLooping() const { return looping; }
    void SetLooping(bool value);
    /// When voices run short, those with the greater number are dropped first.
    void SetPriority(int priority);
    void SetLowPassCutoff(float hertz);

    /// Where the clip is, or will start, in samples a channel.
    int Position() const;
    void SetPosition(int frame);

    /// From the start, or from the position that was set.
    void Play() { PlayScheduled(0); }
    /// At a time of Audio::Clock; it counts as playing from now on.
    void PlayScheduled(double time);
    /// The gain may exceed 1.
    void PlayOneShot(const AudioClipRef& shot, float gain = 1);
    /// Holds what is sounding now.
    void Pause();
    void Unpause();
    void Stop();
    /// The clip or a one-shot sounds and the source is not paused.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    void ApplyGain();

    std::unique_ptr<Channel> channel;
    AudioClipRef clip;
    float volume = 1;
    bool muted = false;
    bool looping = false;
    int firstFrame = 0; // of the next Play
};

} // namespace ostravel

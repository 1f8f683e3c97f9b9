#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

namespace ostravel {

/// Plays its clip, and one-shots on top of it, without any place in space. It starts silent, and stops when disabled.
class AudioSource final : public Component {
public:
    const AudioClipRef& Clip() const;
    void SetClip(AudioClipRef clip);
    float Volume() const;
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const;
    void SetPitch(float pitch);
    bool IsMuted() const;
    void SetMuted(bool muted);
    void SetLooping(bool looping);
    /// When voices run short, those with the greater number are dropped first.
    void SetPriority(int priority);
    void SetLowPassCutoff(float hertz);
    /// Where the clip is, or will start, in samples a channel.
    int Position() const;
    void SetPosition(int frame);

    void Play();
    /// At a time of Audio::Clock; it counts as playing from now on.
    void PlayScheduled(double time);
    /// The gain may exceed 1.
    void PlayOneShot(const AudioClipRef& clip, float gain = 1);
    void Pause();
    void Unpause();
    void Stop();
    /// The clip or a one-shot sounds and the source is not paused.
    bool IsPlaying() const;
};

} // namespace ostravel

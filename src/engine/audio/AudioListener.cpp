/*
 * Passes the pause switch and a bare count of enabled listeners to the shared mixer, under its
 * lock because the sound card's thread may be mixing; each OnEnable needs its OnDisable.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"

namespace ostravel {

bool AudioListener::IsPaused() {
    const auto lock = Mixer::Lock();
    return Mixer::Instance().IsPaused();
}

void AudioListener::SetPaused(bool paused) {
    const auto lock = Mixer::Lock();
    Mixer::Instance().SetPaused(paused);
}

void AudioListener::OnEnable() {
    const auto lock = Mixer::Lock();
    Mixer::Instance().CountListener(+1);
}

void AudioListener::OnDisable() {
    const auto lock = Mixer::Lock();
    Mixer::Instance().CountListener(-1);
}

} // namespace ostravel

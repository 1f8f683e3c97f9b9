/*
 * Stops game time, and the audio if asked, while at least one token lives, and keeps a clock that
 * leaves the pauses out. The first token saves the earlier scale and audio state, and the last to
 * go puts them back.
 */
#include "foundation/AdGamePause.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"

namespace ostravel {

AdGamePause::AdGamePause(bool pauseAudio) : pausesAudio(pauseAudio) {
    if (pausesAudio && audioOwners++ == 0) {
        previousAudioPause = AudioListener::IsPaused();
        AudioListener::SetPaused(true);
    }
    if (owners++ == 0) {
        started = Time::UnscaledNow();
        previousScale = Time::Scale();
        Time::SetScale(0);
    }
}

void AdGamePause::Dispose() {
    if (std::exchange(disposed, true)) return;
    if (pausesAudio && --audioOwners == 0) AudioListener::SetPaused(previousAudioPause);
    if (--owners == 0) {
        // A pause from 10 to 14 adds 4, so at 15 UnscaledTime gives 11. While paused it stays at
        // `started` less the earlier pauses.
        elapsed += Time::UnscaledNow() - started;
        Time::SetScale(previousScale);
    }
}

float AdGamePause::UnscaledTime() {
    return (Active() ? started : Time::UnscaledNow()) - elapsed;
}

float AdGamePause::UnscaledDeltaTime() {
    return Active() ? 0 : Time::UnscaledDelta();
}

} // namespace ostravel

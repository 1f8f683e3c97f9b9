#pragma once

#include <span>

namespace ostravel {

/// The mixer.
class Audio {
public:
    static constexpr int Frequency = 44100;

    /// Seconds of sound mixed so far.
    static double Clock();
    static int VoiceCount();

    // For the frame loop and the tests.
    static void Reset();
    /// Hands the mixing to the sound card; false, and the game plays on in silence, when there is none.
    static bool OpenDevice();
    /// Silences the sound card, and holds everything, while the app is paused.
    static void SetSuspended(bool suspended);
    /// Once a frame. Without a device this moves the clock and the voices on.
    static void Advance(float unscaledSeconds);
    /// Mixes the next stereo samples.
    static void Mix(std::span<float> interleaved);
};

} // namespace ostravel

#pragma once

namespace ostravel {

/// Holds the game still. Tokens are counted: the first stops game time and the last lets it run again; those that
/// also pause the audio are counted apart.
class AdGamePause final {
public:
    explicit AdGamePause(bool pauseAudio = true);
    AdGamePause(const AdGamePause&) = delete;
    AdGamePause& operator=(const AdGamePause&) = delete;
    ~AdGamePause() { Dispose(); }

    /// Safe to repeat.
    void Dispose();

    static bool Active() { return owners > 0; }
    /// Unscaled time that stands still during a pause.
    static float UnscaledTime();
    static float UnscaledDeltaTime();

    /// Start-up hook: the engine's clock has begun again.
    static void ResetClock() { elapsed = 0; }

private:
    static inline int owners = 0;
    static inline int audioOwners = 0;
    static inline float started = 0; // unscaled time at which this pause began
    static inline float elapsed = 0; // spent in earlier pauses
    static inline float previousScale = 1;
    static inline bool previousAudioPause = false;

    const bool pausesAudio;
    bool disposed = false;
};

} // namespace ostravel

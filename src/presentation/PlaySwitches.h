#pragma once

namespace ostravel {

/// The player's switches as the running game follows them. The settings host sets them; the game feel reads them.
struct PlaySwitches {
    bool SoundEnabled = true;
    bool MusicEnabled = true;
    bool HapticsEnabled = true;
};

} // namespace ostravel

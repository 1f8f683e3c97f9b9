#pragma once

namespace ostravel {

class TemporaryMusicBed;

/// What the in-game menu needs of the game that waits under it.
class PausedGame {
public:
    /// The track that plays on under the menu, or none.
    virtual TemporaryMusicBed* BackgroundMusic() const = 0;
    /// The menu may have changed the stored switches.
    virtual void ApplyMenuPreferences() = 0;
    virtual void ResetPile() = 0;

protected:
    ~PausedGame() = default;
};

} // namespace ostravel

#pragma once

#include "engine/render/SpriteRenderer.h"

namespace ostravel {

/// Two damped swings and a red pulse on a bag that cannot go where the player wants it.
class BlockedFlash {
public:
    /// Ends a running flash first, so that its swing and its red are not taken for the bag's own.
    void Play(Component& bag, SpriteRenderer& flashed, bool shake);
    /// Puts the colour and the position back at once.
    void Stop() const { running.Stop(); }

private:
    SequenceHandle running;
};

} // namespace ostravel

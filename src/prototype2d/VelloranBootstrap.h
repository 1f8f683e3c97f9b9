#pragma once

namespace ostravel {

/// Starts the 2D prototype in any scene that is not one of the game's own.
class VelloranBootstrap {
public:
    /// For when the first scene is active. Makes no second prototype.
    static void CreatePrototype();
};

} // namespace ostravel

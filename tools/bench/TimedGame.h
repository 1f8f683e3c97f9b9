#pragma once

#include "bench/Samples.h"
#include "engine/render/Graphics.h"
#include "support/game/GameDriver.h"

namespace ostravel {

/// The game with rain and thunder on, in a screen of 486 × 1080, that times its own frames.
class TimedGame final : public GameDriver {
public:
    struct Figures {
        Samples physicsStep, logic, idleLogic, dragFrame; // milliseconds
        Samples drawCalls, triangles;
    };

    /// Starts the program, skips the intro and shows the menu's first frame.
    void OpenMenu();
    /// From the menu to the game's first frame, in milliseconds.
    double LoadGame();
    /// Watches a heap fall and rest, and has the bot sort it.
    Figures PlayHeap();

private:
    enum class Phase { Untimed, Filling, Resting, Playing };

    void Step() override;
    void Draw();

    Graphics graphics;
    Phase phase = Phase::Untimed;
    Figures figures;
};

} // namespace ostravel

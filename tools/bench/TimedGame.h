#pragma once

#include "bench/Samples.h"
#include "engine/render/Graphics.h"
#include "support/game/GameDriver.h"

#include <chrono>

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
    /// Opens the settings, and drags the effects volume down to nothing and back up in a second of the player's time,
    /// as a finger would; then gives what it stores time to reach the disk.
    void DragVolume();
    /// From the menu to the game's first frame, in milliseconds.
    double LoadGame();
    /// Watches a heap fall and rest, and has the bot sort it.
    Figures PlayHeap();

private:
    /// In real time, each frame lasts as long as it would on a phone, so that whatever runs beside it sees a second
    /// pass as the player does.
    enum class Phase { Untimed, RealTime, Filling, Resting, Playing };

    void Step() override;
    void Draw();

    Graphics graphics;
    Phase phase = Phase::Untimed;
    Figures figures;
    std::chrono::steady_clock::time_point frameDue;
};

} // namespace ostravel

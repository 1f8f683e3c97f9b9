#pragma once

#include "engine/core/SubtractiveRandom.h"
#include "engine/input/Input.h"
#include "support/game/GameDriver.h"

namespace ostravel {

/// Does whatever can be done to a phone, in any order and at any moment.
class Toddler {
public:
    Toddler(GameDriver& game, int seed) : game(game), random(seed) {}

    void Play(int frames);
    /// Lifts every finger and gives the app its focus back.
    void HandBack();

private:
    struct Finger {
        bool down = false;
        Vec2 position;
        Vec2 velocity; // pixels a frame
    };

    /// The last one works the mouse.
    static constexpr int FingerCount = 3;

    void Act();
    void Tap();
    void DoubleTap();
    void Press();
    void Lift();
    void Cancel();
    void Swerve();
    void Back();
    void LoseFocus();
    void Minimize();
    void Resize();
    void Stall();
    void AskForNewHeap();
    void SwitchLanguage();

    void Report(int finger, Input::Phase phase);
    void PutDown(int finger, Vec2 point);
    void RunFrame();
    int AnyFinger();
    Vec2 AnyPoint();
    float Between(float min, float max);

    GameDriver& game;
    SubtractiveRandom random;
    std::array<Finger, FingerCount> fingers;
};

} // namespace ostravel

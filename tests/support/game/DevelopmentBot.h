#pragma once

#include "engine/core/SubtractiveRandom.h"
#include "support/game/GameDriver.h"

namespace ostravel {

/// Plays the development modes. It may look at anything, but acts only as a finger does.
class DevelopmentBot {
public:
    enum class Outcome {
        Emptied,
        Stranded, // the game itself asks for a new heap
        Stuck,    // it does not, but no gesture helps
    };

    /// The seed decides which bags and gestures it chooses.
    explicit DevelopmentBot(GameDriver& game, std::int32_t seed = 1) : game(game), random(seed) {}

    /// Where a press would find this bag now.
    std::optional<Vec2> GripPoint(PilotBag& bag);
    /// The bags that can be taken and whose lane works, highest first; with a state, only those in it.
    std::vector<PilotBag*> Takeable(std::optional<ExtractionState> state = std::nullopt);

    void Tap(PilotBag& bag) { game.Tap(GripPoint(bag).value()); }
    /// Leaves the finger down.
    void Grab(PilotBag& bag) { game.Press(GripPoint(bag).value()); }
    /// Grabs the bag and draws it out as the mode asks; leaves the finger down. False when it did not come free.
    bool PullOut(PilotBag& bag);
    /// Takes the held bag to where the mode accepts bags for that lane.
    void CarryTo(BagColorId lane);
    /// Pulls the bag out, carries it to a lane, lets go and waits for what follows.
    void DropOn(PilotBag& bag, BagColorId lane);
    void PressNewPile() { game.Tap(TestEngine::At(0.8f, 0.97f)); }
    void PressRepair() { game.Tap(TestEngine::At(0.8f, 0.03f)); }
    /// Until the game waits for the player again, ready or not.
    void Wait();

    /// Repairs the Yellow lane only when it has to, so a heap may end with the cart.
    [[nodiscard]] Outcome SortHeap();

private:
    void Play(PilotBag& bag);

    GameDriver& game;
    SubtractiveRandom random;
};

} // namespace ostravel

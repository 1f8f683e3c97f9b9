#pragma once

#include "engine/core/SubtractiveRandom.h"
#include "support/game/GameDriver.h"

namespace ostravel {

/// Plays the shipped game. It may look at anything, but acts only as a finger does.
class Bot {
public:
    /// How often it has tried each gesture.
    struct Record {
        int doubleTaps = 0;
        int drags = 0;
        int pulls = 0; // from under other bags
        int flicks = 0;
        int wrongDrops = 0;
    };

    /// The seed decides which gestures it chooses.
    explicit Bot(GameDriver& game, std::int32_t seed = 1) : game(game), random(seed) {}

    /// Where a press would take this bag now.
    std::optional<Vec2> GripPoint(PilotBag& bag);
    /// The highest bag in that state that can be gripped, or none; those that Play has tried come last. Without a
    /// colour, one whose lane works.
    PilotBag* Find(ExtractionState state, std::optional<BagColorId> color = std::nullopt);

    // Each is false when the finger did not get the bag, and leaves the screen then.
    bool DoubleTap(PilotBag& bag);
    /// Leaves the finger down.
    bool Grab(PilotBag& bag);
    /// Grabs the bag and tugs until it is free; leaves the finger down.
    bool Lift(PilotBag& bag);
    /// Lifts the bag, carries it over a lane and lets go.
    bool DropOn(PilotBag& bag, BagColorId lane, float fraction = 0.4f);
    /// Lifts the bag and throws it at a lane from a little way before the dock.
    bool FlickAt(PilotBag& bag, BagColorId lane);

    /// Moves the finger so that the held bag is at that screen point.
    void CarryTo(Vec2 point, double seconds = 0.3);
    /// Rests for long enough that letting go is no throw, and lets go.
    void LetGo();
    void TapRepairSign();

    /// One gesture of its own choice, or a short wait when there is nothing to do.
    void Play();
    /// Plays until no bag is left, and the last is swallowed. False when that took longer, in seconds of game time.
    [[nodiscard]] bool SortHeap(double maxSeconds = 600);

    const Record& Tried() const { return tried; }

private:
    void PlayFreeBag(PilotBag& bag);
    /// A yellow bag to move off the heap while its lane is broken: a free one first, else one that must be pulled.
    PilotBag* FindYellowCover();

    GameDriver& game;
    SubtractiveRandom random;
    Record tried;
    std::map<Handle<PilotBag>, int> attempts;
};

} // namespace ostravel

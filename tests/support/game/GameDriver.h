#pragma once

#include "app/Wiring.h"
#include "pilot/LuggagePhysicsPilot.h"
#include "support/TestEngine.h"

namespace ostravel {

class GamePresentation;

/// The whole game without a window, for tests and tools.
class GameDriver : public TestEngine {
public:
    static constexpr auto GameScene = "LuggagePhysicsFeel";

    /// The program as the command line would start it, after its first frame.
    void Launch(const GameOptions& options);
    /// The shipped game as its first bag is about to fall.
    void LaunchGame(std::int32_t seed = 1) { Launch({.scene = GameScene, .seed = seed}); }
    /// The same, as a player gets there: past the intro, and by the menu's Play.
    void PlayFromStartup(std::int32_t seed = 1);
    /// A pilot with nothing above it but what `prepare` gives it before it starts.
    void LaunchBare(PlayMode mode, const std::function<void(LuggagePhysicsPilot&)>& prepare = {});

    /// Throws while no scene has one.
    LuggagePhysicsPilot& Pilot();
    /// Throws for a bare pilot.
    GamePresentation& Presentation();
    Heap& GetHeap() { return Pilot().Context().heap; }
    Hold& GetHold() { return Pilot().Context().hold; }
    const PilotStage& Stage() { return Pilot().Stage(); }
    PilotBag& Bag(int id) { return *Pilot().Bags().at(id); }
    std::vector<Vec3> BagPositions();
    ConveyorLane& Lane(BagColorId color) { return GetHeap().LaneOf(color); }

    Vec2 ScreenPoint(const PilotBag& bag) { return Stage().ToScreen(bag.Position()); }
    Vec2 LanePoint(BagColorId color, float fraction = 0.4f) {
        return Stage().GetLaneScreenPoint(Lane(color), fraction);
    }

    /// The heap is ready, and no bag is held, flying, landing, riding or settling.
    bool IsQuiet();
    // These throw when the game does not get there.
    void RunUntilReady();
    void RunUntilQuiet();

    // Short cuts that no player has.
    /// Sets the Yellow lane running without its sign.
    void MendYellowLane();
    /// From now on each frame moves an advert along, where the shipped game would cancel it.
    void EnableAdverts();
    /// Makes a ready heap of just these bags, each lying on its back at an offset from the pile's centre, and lets it
    /// come to rest.
    void Arrange(const std::map<int, Vec3>& placesById);

private:
    Handle<LuggagePhysicsPilot> pilot;
};

} // namespace ostravel

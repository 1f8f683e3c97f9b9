#include "support/game/GameDriver.h"

#include "engine/scene/Scenes.h"
#include "hall/ConveyorLane.h"

namespace ostravel {
namespace {

constexpr double Patience = 60;

} // namespace

void GameDriver::Launch(const GameOptions& options) {
    Restart([&] { RegisterScenes(options); }, GameHooks(options), options.scene);
    RunFrame();
}

void GameDriver::LaunchBare(PlayMode mode, const std::function<void(LuggagePhysicsPilot&)>& prepare) {
    const auto build = [mode, prepare] {
        auto& bare = SceneObject::Create("Bare pilot").Add<LuggagePhysicsPilot>(mode);
        if (prepare) prepare(bare);
    };
    Restart([&] { Scenes::Register(GameScene, build); }, GameHooks({}), GameScene);
    RunFrame();
}

LuggagePhysicsPilot& GameDriver::Pilot() {
    if (!pilot) pilot = Scenes::FindComponent<LuggagePhysicsPilot>();
    return *pilot;
}

bool GameDriver::IsQuiet() {
    LuggagePhysicsPilot& game = Pilot();
    return game.IsReady() && !game.IsBusy() && !game.HeldBag() && !game.Air().AnyFlying() && !game.Air().AnyLanding() &&
           !game.Belts().FeelHasTravellers() && !GetHeap().directSettlement.IsRunning();
}

void GameDriver::RunUntilReady() {
    if (!RunUntil([this] { return Pilot().IsReady(); }, Patience))
        throw InvalidOperation("The heap never became ready");
}

void GameDriver::RunUntilQuiet() {
    if (!RunUntil([this] { return IsQuiet(); }, Patience)) throw InvalidOperation("The heap never became quiet");
}

void GameDriver::MendYellowLane() {
    const SequenceHandle repair = Pilot().Context().runner.StartPlayCoroutine(Lane(BagColorId::Yellow).Repair());
    while (repair.IsRunning()) RunFrame();
}

void GameDriver::Arrange(const std::map<int, Vec3>& placesById) {
    RunUntilQuiet();
    for (PilotBag& bag : GetHeap().Remaining()) {
        const auto place = placesById.find(bag.Id);
        bag.Removed = place == placesById.end();
        bag.Object().SetActive(!bag.Removed);
        if (bag.Removed) continue;
        bag.SetFeelPose(Stage().PileCenter() + place->second, bag.LyingRotation());
        bag.HandBackToPhysics({}, {});
    }
    GetHeap().RemainingCount = static_cast<int>(placesById.size());
    RunSeconds(2);
    Pilot().Available().RefreshAvailability();
}

} // namespace ostravel

/*
 * Restarts the engine on a chosen scene, runs its frames and gives callers the running pilot,
 * presentation and heap. Launch and LaunchBare both hand Restart a step that registers scenes,
 * then run one frame. Methods that work on the heap reach it through Pilot(), which keeps a handle
 * to the component it found. The waiting methods throw when their time runs out, so code after
 * them can count on the state they waited for.
 */
#include "support/game/GameDriver.h"

#include "engine/scene/Scenes.h"
#include "hall/ConveyorLane.h"
#include "presentation/GamePresentation.h"

namespace ostravel {
namespace {

constexpr double Patience = 60;

// Passes the hooks straight on to the presentation's adverts. It holds only a reference, so that
// object has to outlive it.
class LiveAdverts final : public AdvertHooks {
public:
    explicit LiveAdverts(RepairAdverts& adverts) : adverts(adverts) {}

    void AdsTick() override { adverts.AdsProgress(); }
    void AdsCancel() override { adverts.AdsCancel(); }
    void AdsRestart() override { adverts.AdsRestart(); }
    void SetRepairAppFocused(bool focused) override { adverts.SetRepairAppFocused(focused); }
    void SetRepairAppPaused(bool paused) override { adverts.SetRepairAppPaused(paused); }

private:
    RepairAdverts& adverts;
};

} // namespace

void GameDriver::Launch(const GameOptions& options) {
    Restart([&] { RegisterScenes(options); }, GameHooks(options), options.scene);
    RunFrame();
}

void GameDriver::PlayFromStartup(std::int32_t seed) {
    Launch({.seed = seed});
    Tap(At(0.5f, 0.5f));
    RunSeconds(1);
    Tap(At(0.5f, 0.147f));
    if (!RunUntil([] { return Scenes::ActiveName() == GameScene; }, Patience))
        throw InvalidOperation("Play never led into the game");
    RunFrame();
}

void GameDriver::LaunchBare(PlayMode mode, const std::function<void(LuggagePhysicsPilot&)>& prepare) {
    // Captures both arguments by value, since the registered builder may run when the caller's own
    // objects are gone.
    const auto build = [mode, prepare] {
        auto& bare = SceneObject::Create("Bare pilot").Add<LuggagePhysicsPilot>(mode);
        if (prepare) prepare(bare);
    };
    Restart([&] { Scenes::Register(GameScene, build); }, GameHooks({}), GameScene);
    RunFrame();
}

LuggagePhysicsPilot& GameDriver::Pilot() {
    // Searches the scene only while the handle is empty; otherwise the pilot found earlier is
    // used.
    if (!pilot) pilot = Scenes::FindComponent<LuggagePhysicsPilot>();
    return *pilot;
}

GamePresentation& GameDriver::Presentation() {
    return *Handle(Pilot().Object().Get<GamePresentation>());
}

std::vector<Vec3> GameDriver::BagPositions() {
    std::vector<Vec3> positions;
    for (const auto& bag : Pilot().Bags()) positions.push_back(bag->Position());
    return positions;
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
    // The repair runs on the pilot's own runner, and frames are stepped until it ends, so the
    // lane's repair sequence is over on return.
    const SequenceHandle repair = Pilot().Context().runner.StartPlayCoroutine(Lane(BagColorId::Yellow).Repair());
    while (repair.IsRunning()) RunFrame();
}

void GameDriver::EnableAdverts() {
    // Changes a copy of the current hooks and sets it back whole, so the hooks other than adverts
    // stay as they were.
    PilotPresentation hooks = Pilot().Context().presentation;
    hooks.adverts = std::make_shared<LiveAdverts>(Presentation().Adverts());
    Pilot().SetPresentation(hooks);
}

void GameDriver::Arrange(const std::map<int, Vec3>& placesById) {
    // Starts from a quiet heap, so that no bag is in flight or in the hand while poses are
    // overwritten.
    RunUntilQuiet();
    for (PilotBag& bag : GetHeap().Remaining()) {
        const auto place = placesById.find(bag.Id);
        // Bags whose id is not in the map leave the heap and are switched off.
        bag.Removed = place == placesById.end();
        bag.Object().SetActive(!bag.Removed);
        if (bag.Removed) continue;
        bag.SetFeelPose(Stage().PileCenter() + place->second, bag.LyingRotation());
        bag.HandBackToPhysics({}, {});
    }
    // The count comes from the map, so its ids must all belong to bags still in the heap: with
    // places for bags 3 and 7 it becomes 2.
    GetHeap().RemainingCount = static_cast<int>(placesById.size());
    RunSeconds(2);
    // Refreshed only after the two seconds of settling, because what can be taken depends on where
    // the bags end up.
    Pilot().Available().RefreshAvailability();
}

} // namespace ostravel

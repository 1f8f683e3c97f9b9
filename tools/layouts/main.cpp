// Exports the authored starting heaps: the likeness recipe, lifted clear of its overlaps and left to come to rest.

#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"
#include "pilot/heap/LikenessAuthoredStart.h"
#include "support/game/GameDriver.h"

#include <cstdio>

using namespace ostravel;

namespace {

/// Two bags of the recipe's top layer overhang. Left there they slide over the bowl's low edge, at once or when a
/// neighbour is taken, and the heap cannot be finished.
void TuckInOverhangingBags(GameDriver& game) {
    constexpr std::pair<int, Vec3> Places[] = {{42, {-0.85f, 3, 0.9f}}, {44, {0.85f, 3, 0.9f}}};
    for (const auto& [id, place] : Places) {
        PilotBag& bag = game.Bag(id);
        bag.SetFeelPose(game.Stage().PileCenter() + place, bag.Rotation());
        BagSpawner::PlaceClearOfInitialContacts(bag);
    }
}

LikenessAuthoredStart::Layout SettledRecipe(PlayMode mode) {
    GameDriver game;
    mode.GameFeelLayoutName = "None";
    game.LaunchBare(mode, [](LuggagePhysicsPilot&) { Resources::Hide("Prototype3D/Layouts/"); });
    TuckInOverhangingBags(game);
    game.RunSeconds(15);
    if (!game.Pilot().IsReady()) throw InvalidOperation("The recipe did not come to rest in the bowl");

    LikenessAuthoredStart::Layout layout;
    for (const auto& bag : game.Pilot().Bags())
        layout[bag->Id] = {bag->Id, bag->Position() - game.Stage().PileCenter(), bag->Rotation(),
                           bag->Object().LocalScale().x};
    return layout;
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::fputs("Usage: layouts_tool assets/Prototype3D/Layouts\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = arguments[1];
    FileSystem::Disk().CreateFolder(folder);
    FileSystem::Disk().Write(folder / "FeelPile01.json",
                             LikenessAuthoredStart::Write(SettledRecipe({.gameFeel = true, .directTouch = false})));
    FileSystem::Disk().Write(folder / "LikenessPile01.json",
                             LikenessAuthoredStart::Write(SettledRecipe({.likeness = true})));
}

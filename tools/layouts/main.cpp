// Exports the authored starting heaps: the likeness recipe, lifted clear of its overlaps and left to come to rest.

#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"
#include "pilot/heap/LikenessAuthoredStart.h"
#include "support/game/GameDriver.h"

#include <cstdio>

using namespace ostravel;

namespace {

PilotBag* FindFallen(GameDriver& game) {
    for (PilotBag& bag : game.GetHeap().Remaining())
        if (bag.Position().y < game.Stage().PileCenter().y) return &bag;
    return nullptr;
}

/// The recipe's top layer overhangs, so a bag or two slide off it.
void PutFallenBagsBack(GameDriver& game) {
    while (PilotBag* bag = FindFallen(game)) {
        bag->SetFeelPose(game.Stage().PileCenter() + Vec3(0, 2, 0.65f), bag->LyingRotation());
        BagSpawner::PlaceClearOfInitialContacts(*bag);
        bag->HandBackToPhysics({}, {});
        game.RunSeconds(8);
    }
}

LikenessAuthoredStart::Layout SettledRecipe(PlayMode mode) {
    GameDriver game;
    mode.GameFeelLayoutName = "None";
    game.LaunchBare(mode, [](LuggagePhysicsPilot&) { Resources::Hide("Prototype3D/Layouts/"); });
    game.RunSeconds(15);
    PutFallenBagsBack(game);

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

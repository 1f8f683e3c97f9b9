/*
 * Photographs the prototype's piles, both authored and generated, at rest and in play. The shoot
 * functions share one driver, and each launch replaces the pile before it, so the pictures depend
 * on the order of the steps.
 */
#include "gallery/Gallery.h"
#include "prototype2d/layout/PileLayoutGenerator.h"
#include "support/game/PrototypeDriver.h"

namespace ostravel {
namespace {

void ShootAuthoredPile(Gallery& gallery, PrototypeDriver& game) {
    game.LaunchPrototype();
    gallery.CaptureInBothLanguages(game, "prototype-authored");
    // The press is held while the picture is taken, so the release has to follow it.
    game.Press(game.FindGrip(*Handle(game.FindPiece(&BagPiece::TapEligible))).value());
    gallery.Capture(game, "prototype-authored-lifted");
    game.Release();
    game.SendOneBag();
    game.RunUntilAtRest();
    gallery.Capture(game, "prototype-authored-emptied");
}

void ShootSeededPile(Gallery& gallery, PrototypeDriver& game) {
    game.LaunchPrototype(1);
    gallery.Capture(game, "prototype-seeded");

    for (int sent = 0; sent < 3; ++sent) game.SendOneBag();
    // Yellow is left out, so the bag can be carried to a dock of its own colour.
    const Handle<BagPiece> carried =
        game.FindPiece([](const BagPiece& bag) { return bag.DragEligible() && bag.ColorId() != BagColorId::Yellow; });
    game.Carry(*carried, game.DockPixel(carried->ColorId()));
    gallery.Capture(game, "prototype-drag");
    game.Release();

    game.RunSeconds(0.5);
    while (game.SendOneBag()) continue;
    // The loop above has sent the last bag that would go; this wait picks the moment of the cart's
    // picture.
    game.RunSeconds(2.55);
    gallery.Capture(game, "prototype-cart");
}

void Shoot(Gallery& gallery) {
    PrototypeDriver game;
    ShootAuthoredPile(gallery, game);
    ShootSeededPile(gallery, game);

    game.LaunchPrototype(PileLayoutGenerator::HeroCompositionSeed);
    gallery.Capture(game, "prototype-hero");

    game.LaunchPrototype(1, {"ProductionArt/V10/Luggage/", "ProductionArt/V11/Luggage/"});
    game.TapNewPile();
    game.RunUntilAtRest();
    gallery.Capture(game, "prototype-procedural");
}

const Album album("prototype", Shoot);

} // namespace

} // namespace ostravel

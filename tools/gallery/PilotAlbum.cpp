/*
 * Plays one game from a fixed start and photographs it on the way: the heap filling and at rest, a
 * bag in the hand, bags on the belts, and one thrown back from a lane of another colour.
 */
#include "Gallery.h"
#include "support/game/Bot.h"

namespace ostravel {
namespace {

/// A bag that lifts straight out, or else one that has to be pulled out first, as some heaps have no other.
PilotBag& FreeBag(GameDriver& game, Bot& bot) {
    PilotBag* bag = nullptr;
    const auto found = [&] {
        // While the game is busy no bag is looked for, so the search goes on until it is idle or
        // 20 seconds are over.
        if (game.Pilot().IsBusy()) return false;
        bag = bot.Find(ExtractionState::Tap);
        if (!bag) bag = bot.Find(ExtractionState::DragOnly);
        return bag != nullptr;
    };
    if (!game.RunUntil(found, 20)) throw InvalidOperation("No bag is free");
    return *bag;
}

void Shoot(Gallery& gallery) {
    GameDriver game;
    Bot bot(game);
    game.LaunchGame(7);
    game.RunSeconds(2.6);
    gallery.Capture(game, "pilot-fill");
    game.RunUntilQuiet();
    game.RunSeconds(2);
    gallery.Capture(game, "pilot-heap");

    PilotBag& held = FreeBag(game, bot);
    bot.Lift(held);
    bot.CarryTo(game.LanePoint(held.Color, 0.45f));
    gallery.Capture(game, "pilot-held");
    bot.LetGo();
    game.RunUntilQuiet();
    for (const float fraction : {0.0f, 0.45f}) {
        PilotBag& rider = FreeBag(game, bot);
        bot.DropOn(rider, rider.Color, fraction);
    }
    game.RunSeconds(0.35);
    gallery.Capture(game, "pilot-belts");

    game.RunUntilQuiet();
    PilotBag& stray = FreeBag(game, bot);
    // Needs a lane of another colour: a green bag goes to red, any other to green.
    bot.DropOn(stray, stray.Color == BagColorId::Green ? BagColorId::Red : BagColorId::Green, 0.5f);
    game.RunSeconds(0.2);
    gallery.Capture(game, "pilot-sling-pull");
    game.RunSeconds(0.3);
    gallery.Capture(game, "pilot-sling-flight");
}

const Album album("pilot", Shoot);

} // namespace

} // namespace ostravel

#include "gallery/Gallery.h"
#include "hall/ConveyorLane.h"
#include "support/game/Bot.h"
#include "support/game/FeelRig.h"

namespace ostravel {
namespace {

void ShootContours(Gallery& gallery) {
    FeelRig feel;
    GameDriver game;
    Bot bot(game);
    feel.LaunchIn(game, FeelRig::Shipped);
    game.RunUntilQuiet();
    gallery.Capture(game, "feel-contours-not-yet");
    game.RunSeconds(2);
    gallery.Capture(game, "feel-contours");

    PilotBag* buried = bot.Find(ExtractionState::DragOnly);
    if (!buried || !bot.Grab(*buried)) throw InvalidOperation("No buried bag can be gripped");
    game.DragTo(game.ScreenPoint(*buried) + game.At(0.2f, 0), 0.1);
    game.RunSeconds(0.25);
    gallery.Capture(game, "feel-contour-of-a-pulled-bag");
}

void ShootReceiver(Gallery& gallery) {
    FeelRig feel;
    GameDriver game;
    feel.LaunchIn(game, FeelRig::Shipped);
    game.RunUntilQuiet();
    Bot bot(game);
    PilotBag* bag = bot.Find(ExtractionState::Tap);
    if (!bag || !bot.DoubleTap(*bag)) throw InvalidOperation("No free bag can be sent");
    const FeelReceiver& receiver = *feel->Feel().ReceiverOf(game.Lane(bag->Color));
    if (!game.RunUntil([&] { return receiver.Openness() > 0.85f; }, 10))
        throw InvalidOperation("Nothing was swallowed");
    gallery.Capture(game, "feel-receiver-bulging");
    game.RunUntilQuiet();
    game.MendYellowLane();
    game.RunSeconds(2);
    gallery.Capture(game, "feel-receivers-after-the-repair");
}

const Album contours("feel-contours", ShootContours);
const Album receiver("feel-receiver", ShootReceiver);

} // namespace

} // namespace ostravel

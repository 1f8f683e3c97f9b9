/*
 * Plays short scenes with game feel and captures pictures at chosen moments. Each shooting
 * function launches its own bare game through a FeelRig, waits for quiet, brings about one
 * situation by gestures and hands the game to the gallery. The albums at the end tie these
 * functions to their names.
 */
#include "gallery/Gallery.h"
#include "hall/ConveyorLane.h"
#include "support/game/Bot.h"
#include "support/game/DevelopmentBot.h"
#include "support/game/FeelRig.h"

namespace ostravel {
namespace {

void ShootContours(Gallery& gallery) {
    // Declared before the game and so destroyed after it, because the launch callback keeps a
    // pointer to the rig.
    FeelRig feel;
    GameDriver game;
    Bot bot(game);
    feel.LaunchIn(game, FeelRig::Shipped);
    game.RunUntilQuiet();
    game.RunSeconds(2);
    gallery.Capture(game, "feel-contours");

    PilotBag* buried = bot.Find(ExtractionState::DragOnly);
    if (!buried || !bot.Grab(*buried)) throw InvalidOperation("No buried bag can be gripped");
    // The finger stays down through the capture, so the picture shows the bag while it is being
    // pulled.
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
    // Steps until the receiver is more than 0.85 open, so the picture catches it in the act of
    // swallowing.
    if (!game.RunUntil([&] { return receiver.Openness() > 0.85f; }, 10))
        throw InvalidOperation("Nothing was swallowed");
    gallery.Capture(game, "feel-receiver-bulging");
    // Lets the sent bag finish its way first, so it is not still travelling in the second picture.
    game.RunUntilQuiet();
    game.MendYellowLane();
    game.RunSeconds(2);
    gallery.Capture(game, "feel-receivers-after-the-repair");
}

void ShootTouchCues(Gallery& gallery) {
    FeelRig feel;
    GameDriver game;
    DevelopmentBot bot(game);
    feel.LaunchIn(game, FeelRig::FeelDrag);
    game.RunUntilQuiet();
    for (PilotBag& bag : game.GetHeap().Remaining()) {
        // Looks for a bag that cannot be removed but can be gripped well, and taps just the first
        // one, to provoke a refusal.
        if (bag.IsRemovable || !game.GetHeap().PlanOf(bag).HasComfortableGrip) continue;
        game.Tap(game.GetHeap().PlanOf(bag).PickPoint);
        break;
    }
    gallery.Capture(game, "feel-cues-marks-and-refusal");

    game.RunSeconds(0.5);
    PilotBag& bag = *bot.Takeable(ExtractionState::DragOnly).at(0);
    bot.Grab(bag);
    const Hold& hold = game.GetHold();
    // Stops at 0.3 of the gesture, 30 pixels of 100, to show the pull half done; the next drag
    // goes to 110 and completes it before the bag is carried.
    game.DragTo(hold.pressScreen + hold.heldGesture * 0.3f, 0.2);
    gallery.Capture(game, "feel-cues-pull");
    game.DragTo(hold.pressScreen + hold.heldGesture * 1.1f, 0.8);
    bot.CarryTo(bag.Color);
    game.RunSeconds(0.5);
    gallery.Capture(game, "feel-cues-belt-guidance");
}

// These are built during static initialisation, so no call in this code has to set them up.
const Album cues("feel-cues", ShootTouchCues);
const Album contours("feel-contours", ShootContours);
const Album receiver("feel-receiver", ShootReceiver);

} // namespace

} // namespace ostravel

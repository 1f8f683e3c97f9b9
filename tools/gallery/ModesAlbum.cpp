/*
 * Plays the development modes and photographs the moments of handling a bag. The constructor of
 * ModeShoot launches a mode, waits for the heap to settle and takes the first picture; its other
 * methods then act on that same running game. A picture's name joins the mode and the moment, as
 * in "modes-basic-carry".
 */
#include "Gallery.h"
#include "support/game/DevelopmentBot.h"

namespace ostravel {
namespace {

/// One development mode, from its heap at rest on.
class ModeShoot {
public:
    ModeShoot(Gallery& gallery, std::string name, const GameOptions& options)
        : gallery(gallery), name(std::move(name)) {
        game.Launch(options);
        game.RunUntilQuiet();
        game.RunSeconds(1);
        gallery.CaptureInBothLanguages(game, "modes-" + this->name + "-rest");
    }

    void Carry() {
        PilotBag& bag = *bot.Takeable().at(0);
        bot.PullOut(bag);
        bot.CarryTo(bag.Color);
        Capture("carry");
        game.Release();
        // Modes with game feel get the shorter wait before the picture at the receiver.
        game.RunSeconds(game.Pilot().Mode().gameFeel ? 0.75 : 1.35);
        Capture("receiver");
        bot.Wait();
    }

    void Pull() {
        bot.Grab(*bot.Takeable(ExtractionState::DragOnly).at(0));
        const Hold& hold = game.GetHold();
        // Goes only 40% of the way, so the bag is caught in mid-pull: a gesture of 50 pixels moves
        // the pointer 20.
        game.DragTo(hold.pressScreen + hold.heldGesture * 0.4f, 0.2);
        Capture("pull");
        game.Release();
        bot.Wait();
    }

    /// Presses the highest bag that cannot be taken.
    void Refusal() {
        PilotBag* highest = nullptr;
        // A bag without a grip point cannot be pressed, so it is passed over however high it lies.
        for (PilotBag& bag : game.GetHeap().Remaining())
            if (!bag.IsRemovable && bot.GripPoint(bag) && (!highest || bag.Position().y > highest->Position().y))
                highest = &bag;
        if (!highest) throw InvalidOperation("Every bag in sight can be taken");
        bot.Tap(*highest);
        game.RunSeconds(0.07);
        Capture("blocked");
    }

    void Cart() {
        game.Arrange({{1, {0, 0.45f, -1.6f}},
                      {4, {-2, 0.45f, 0.4f}},
                      {5, {0, 0.45f, 0.4f}},
                      {6, {2, 0.45f, 0.4f}},
                      {7, {-1, 0.45f, 2.4f}},
                      {8, {1, 0.45f, 2.4f}},
                      {14, {0, 1.3f, 2.4f}},
                      {9, {-1, 1.3f, 0.4f}}});
        bot.Tap(game.Bag(1));
        // If one bag is not reached within 30 seconds, the picture is left out without an error.
        if (game.RunUntil([this] { return game.Pilot().RemainingCount() == 1; }, 30)) Capture("cart");
    }

private:
    void Capture(std::string_view moment) { gallery.Capture(game, "modes-" + name + "-" + std::string(moment)); }

    Gallery& gallery;
    std::string name;
    // Declared before the bot, which is built from it.
    GameDriver game;
    DevelopmentBot bot{game};
};

void ShootPlannedPulls(ModeShoot&& shoot) {
    shoot.Refusal();
    shoot.Pull();
    shoot.Carry();
    // Comes last, as it rearranges the heap that the others play on.
    shoot.Cart();
}

void Shoot(Gallery& gallery) {
    ModeShoot(gallery, "basic", {.scene = "LuggagePhysicsPilot"}).Carry();
    ModeShoot(gallery, "dense", {.scene = "LuggagePhysics48"}).Carry();
    ShootPlannedPulls(ModeShoot(gallery, "likeness", {.scene = "LuggagePhysicsLikeness"}));
    ShootPlannedPulls(ModeShoot(gallery, "feel-drag", {.scene = GameDriver::GameScene, .feelDrag = true}));
}

const Album album("modes", Shoot);

} // namespace

} // namespace ostravel

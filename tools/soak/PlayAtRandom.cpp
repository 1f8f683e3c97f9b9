/*
 * Lets a Toddler loose on a start chosen by the seed, then checks that the game can still be
 * played. HandBack comes before ReturnToTheGame, as a finger still held would meddle with its
 * taps. Only then are leftover pauses and errors looked for, and errors once more after the
 * shutdown.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/AdGamePause.h"
#include "menus/startup/RidazorStartup.h"
#include "soak/Toddler.h"
#include "soak/Trial.h"

namespace ostravel {
namespace {

constexpr int Frames = 10'000;

GameOptions StartFor(int seed) {
    const GameOptions starts[] = {
        {.scene = "LuggagePhysicsPilot"},
        {.scene = GameDriver::GameScene},
        {},
        {.scene = GameDriver::GameScene, .feelDrag = true},
        {.scene = "Prototype"},
        {.scene = GameDriver::GameScene},
        {.scene = "LuggagePhysicsLikeness"},
        {},
        {.scene = "LuggagePhysics48"},
        {.scene = GameDriver::GameScene},
    };
    // Seed 13 takes entry 3, the game scene with feelDrag. The plain game scene stands three times
    // in the list, so ten seeds in a row play it three times.
    GameOptions start = starts[seed % std::size(starts)];
    start.seed = seed;
    return start;
}

/// As a parent would: back out of every window, and press Play or Continue if that is what shows.
void ReturnToTheGame(GameDriver& game) {
    for (int windows = 0; windows < 3; ++windows) {
        game.PressBack();
        game.RunSeconds(0.5);
    }
    if (!Scenes::FindComponent<RidazorStartup>()) return;
    game.Tap(TestEngine::At(0.5f, 0.147f));
    game.RunSeconds(3);
    Require(!Scenes::FindComponent<RidazorStartup>(), "the menu cannot be left");
    game.PressBack(); // the tour
}

} // namespace

void PlayAtRandom(int seed) {
    const GameOptions start = StartFor(seed);
    GameDriver game;
    game.Launch(start);
    Toddler toddler(game, seed);
    toddler.Play(Frames);
    toddler.HandBack();
    ReturnToTheGame(game);
    Require(!AdGamePause::Active() && Time::Scale() == 1 && !AudioListener::IsPaused(), "a pause was left behind");
    RequireNoErrors(game);

    // Asks which scene is open now, not which one was started, since the random play or the menu
    // may have led elsewhere.
    if (Scenes::ActiveName() == GameDriver::GameScene && !start.feelDrag) RequireVictory(game, seed);
    game.ShutDown();
    RequireNoErrors(game);
}

} // namespace ostravel

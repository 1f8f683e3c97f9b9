/*
 * Plays the full game up to its status display, its ending, its windows and its repair offer, and
 * photographs each. The shoot functions start a game of their own and drive it through taps, a bot
 * or direct calls. Waits on the clock catch a chosen moment, while waits on a condition adapt to
 * how the game goes.
 */
#include "Gallery.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "menus/SettingsSwitches.h"
#include "presentation/GamePresentation.h"
#include "support/game/Bot.h"

namespace ostravel {
namespace {

// Throws after 60 seconds, so that no picture of the wrong moment is taken.
void RunUntil(GameDriver& game, const std::function<bool()>& done) {
    if (!game.RunUntil(done, 60)) throw InvalidOperation("The game never got to the picture");
}

void SortSome(GameDriver& game, Bot& bot) {
    game.LaunchGame(7);
    while (game.Pilot().RemainingCount() > 39) bot.Play();
    game.RunUntilQuiet();
    game.RunSeconds(2);
}

void ShootHud(Gallery& gallery) {
    GameDriver game;
    Bot bot(game);
    SortSome(game, bot);
    gallery.CaptureInBothLanguages(game, "hud");
    bot.TapRepairSign();
    game.RunSeconds(0.4);
    gallery.CaptureInBothLanguages(game, "hud-repairing");
    game.RunUntilQuiet();
    gallery.Capture(game, "hud-repaired");
}

void ShootEnding(Gallery& gallery) {
    GameDriver game;
    Bot bot(game);
    game.LaunchGame(7);
    while (!game.GetHeap().IsStuckOnYellow()) bot.Play();
    const CartLoader& loader = game.Presentation().Loader();
    RunUntil(game, [&] { return loader.Cargo().size() >= 6; });
    game.RunSeconds(0.1);
    gallery.CaptureInBothLanguages(game, "ending-cart");
    RunUntil(game, [&] { return game.Pilot().RemainingCount() == 0; });
    gallery.Capture(game, "ending-cart-full");
    RunUntil(game, [&] { return game.Pilot().Finish().VictoryVisible(); });
    game.RunSeconds(4);
    gallery.CaptureInBothLanguages(game, "ending-victory");
}

void ShootWindows(Gallery& gallery) {
    GameDriver game;
    const auto capture = [&](std::string_view name) {
        game.RunSeconds(1.2);
        gallery.CaptureInBothLanguages(game, name);
        // Closes what was just pictured, so that the next tap reaches the game again.
        game.PressBack();
    };
    game.PlayFromStartup(7);
    GamePresentation& shown = game.Presentation();
    game.RunSeconds(1.5);
    capture("over-game-first-tour");

    game.RunUntilQuiet();
    game.RunSeconds(2);
    gallery.Capture(game, "over-game-depth-shadows");
    // Turned off for one frame and picture, then on again, so that the two pictures differ in the
    // shadows alone and later ones have them.
    shown.Switches().SettingsApply(SettingsSwitches::DepthOcclusion, false);
    game.RunFrame();
    gallery.Capture(game, "over-game-flat");
    shown.Switches().SettingsApply(SettingsSwitches::DepthOcclusion, true);
    game.Tap(shown.Tour().TourHelpScreenPoint());
    // Two steps from the first card bring up the third.
    for (int step = 0; step < 2; ++step) game.Tap(shown.Tour().TourNextScreenPoint());
    capture("over-game-tour");
    game.Tap(shown.Settings().SettingsScreenPoint());
    capture("over-game-settings");
    game.Tap(shown.Settings().SettingsScreenPoint());
    shown.Settings().SettingsWindow().Show(TerminalWindow::Page::Statistics);
    capture("over-game-statistics");
    game.Tap(shown.Appearance().AppearanceScreenPoint());
    capture("over-game-appearance");
    shown.Menu().EnterMainMenu();
    capture("over-game-menu");
}

void ShootOffer(Gallery& gallery) {
    GameDriver game;
    game.LaunchGame(7);
    game.RunUntilQuiet();
    game.EnableAdverts();
    RepairOffer& offer = game.Presentation().Offer();
    const auto capture = [&](std::string_view name) {
        game.RunSeconds(0.5);
        gallery.CaptureInBothLanguages(game, name);
    };
    offer.Open();
    game.Tap(offer.RepairConsentScreenPoint());
    capture("offer-consent");

    offer.CloseRepairOffer();
    // Granted while the offer is closed, so that it opens anew with the consent in place.
    AdvertisingConsent::Grant();
    offer.Open();
    capture("offer-ready");

    game.Tap(offer.RepairConfirmScreenPoint());
    // Plays the phone's part: the event carries the token of the first advert launched and reports
    // it closed. The next frame lets the game take it in before the offer opens again.
    game.GetPhone().advertEvents.push_back(game.GetPhone().launches.at(0).token + "|closed");
    game.RunFrame();
    offer.Open();
    capture("offer-unavailable");
}

const Album hud("hud", ShootHud);
const Album ending("ending", ShootEnding);
const Album windows("over-game", ShootWindows);
const Album offer("offer", ShootOffer);

} // namespace

} // namespace ostravel

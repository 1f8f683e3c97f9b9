#pragma once

#include "menus/startup/PausedGame.h"
#include "pilot/PilotFamily.h"

namespace ostravel {

class GameSwitches;
class HeapCycle;
class PointerRouter;
class RepairAdverts;
class RidazorMenuSession;
class TactileAudio;

/// Opens the main menu over the game, and is the game as that menu sees it.
class MenuHost final : PilotFamily, public PausedGame {
public:
    struct Needs {
        PointerRouter& pointer;
        HeapCycle& cycle;
        TactileAudio& audio;
        GameSwitches& switches;
        const RepairAdverts& adverts;
    };

    MenuHost(const PilotContext& context, const Needs& needs) : PilotFamily(context), with(needs) {}

    /// Refused under the tour, the appearance window or an advert.
    void EnterMainMenu();
    bool InMainMenu() const;

    TemporaryMusicBed* BackgroundMusic() const override;
    void ApplyMenuPreferences() override;
    void ResetPile() override;

private:
    Needs with;
    Handle<RidazorMenuSession> menuSession; // made on the first request
};

} // namespace ostravel

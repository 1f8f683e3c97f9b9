/*
 * Holds the presentation families by value and wires them to one another by reference while the
 * object is being constructed. The default initialisers run in declaration order, from the pilot
 * and its context down to the victory host, and the constructor's body then passes hooks to the
 * pilot. Destruction runs in reverse, so a family goes before those it was given.
 */
#pragma once

#include "pilot/LuggagePhysicsPilot.h"
#include "presentation/GameFeel.h"
#include "presentation/HeapStatistics.h"
#include "presentation/adverts/RepairAdverts.h"
#include "presentation/hud/HeaderBar.h"
#include "presentation/hud/PresentationHud.h"
#include "presentation/repair/YellowRepair.h"
#include "presentation/service/BagLoosener.h"
#include "presentation/service/CartLoader.h"
#include "presentation/service/YellowService.h"
#include "presentation/victory/VictoryHost.h"
#include "presentation/windows/AppearanceHost.h"
#include "presentation/windows/GameSwitches.h"
#include "presentation/windows/MenuHost.h"
#include "presentation/windows/SettingsHost.h"
#include "presentation/windows/TourExamples.h"
#include "presentation/windows/TourHost.h"

namespace ostravel {

/// Puts together everything that lives above the pilot, and hands it to the pilot. It goes on the pilot's object,
/// before the pilot starts, and so lasts as long as the pilot does.
class GamePresentation final : public Component {
public:
    // The hooks are set only after every member exists. They point into this object and do not
    // keep it alive.
    explicit GamePresentation(LuggagePhysicsPilot& game);

    GameFeel& Feel() { return feel; }
    HeapCounter& Counter() { return counter; }
    YellowRepair& Repair() { return repair; }
    RepairSign& Sign() { return sign; }
    RepairOffer& Offer() { return offer; }
    RepairAdverts& Adverts() { return adverts; }
    CartLoader& Loader() { return loader; }
    GameSwitches& Switches() { return switches; }
    MenuHost& Menu() { return menu; }
    SettingsHost& Settings() { return settings; }
    AppearanceHost& Appearance() { return appearance; }
    TourHost& Tour() { return tour; }

private:
    // Must stay the first member, since the context and most of the families below are initialised
    // from it.
    LuggagePhysicsPilot& pilot;
    const PilotContext& context = pilot.Context();
    // One shared set of switches: both the feel and the switches host receive it, so it must be
    // declared before them.
    PlaySwitches playSwitches;

    // Each needs only those above it.
    GameFeel feel{pilot, playSwitches};
    HeapStatistics statistics{context};
    HeaderBar header{context.stage};
    HeapCounter counter{context.heap, header};
    HudMaterials materials{counter};
    YellowRepair repair{context};
    RepairAdverts adverts{context, repair};
    GameSwitches switches{context, playSwitches, feel.Audio(), pilot.FillAudio()};
    // Declared ahead of the settings and victory hosts, which both take it.
    MenuHost menu{context, {pilot.Pointer(), pilot.Cycle(), feel.Audio(), switches, adverts}};
    AppearanceHost appearance{context, header, pilot.Pointer(), adverts, materials};
    TourExamples examples{context, {pilot.Air(), pilot.Fill(), pilot.Grip(), feel.Contours()}};
    TourHost tour{context, header, pilot.Pointer(), adverts, examples};
    SettingsHost settings{context, {pilot.Pointer(), header, materials, switches, menu, tour, appearance}};
    RepairSign sign{context, {pilot.Picker(), repair, adverts, settings}};
    RepairOffer offer{context, {materials, repair, adverts, settings, sign}};
    PresentationHud hud{context, {counter, materials, repair, sign, offer}};
    // The loosener goes into the loader, and the loader into the service, so these three cannot be
    // reordered.
    BagLoosener loosener{context, pilot.Air()};
    CartLoader loader{context, pilot.Air(), loosener, feel.Audio()};
    YellowService service{context, pilot.Settle(), pilot.Available(), loader};
    VictoryHost victory{context, {pilot.Cycle(), pilot.FinishAudio(), pilot.Materials(), menu}};
};

} // namespace ostravel

/*
 * Appends the menus' reset functions and one hook for before the first scene to the lists it is
 * given, keeping the entries already there.
 */
#include "menus/MenuHooks.h"

#include "engine/host/Engine.h"
#include "hall/RidazorAtmosphereBackdrop.h"
#include "menus/LocalRidazorStats.h"
#include "menus/audio/RidazorWeatherAudio.h"
#include "menus/startup/RidazorMenuSession.h"
#include "menus/startup/RidazorStartup.h"

namespace ostravel {

void AddMenuHooks(StartupHooks& hooks) {
    hooks.reset.insert(hooks.reset.end(), {RidazorStartup::ResetSession, RidazorMenuSession::ResetSession,
                                           RidazorWeatherAudio::ResetInstance, LocalRidazorStats::ResetInstance});
    // Hands over Ensure as a function; the hook does not call it itself.
    hooks.beforeFirstScene.emplace_back(
        [] { RidazorAtmosphereBackdrop::SetWeatherAudioStarter(RidazorWeatherAudio::Ensure); });
}

} // namespace ostravel

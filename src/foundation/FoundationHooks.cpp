/*
 * Gathers this folder's start-up functions into two lists and calls none of them itself.
 */
#include "foundation/FoundationHooks.h"

#include "foundation/AdGamePause.h"
#include "foundation/art/ProductionArtSpriteLibrary.h"
#include "foundation/art/RuntimeShapeFactory.h"
#include "foundation/preferences/AdvertisingConsent.h"
#include "foundation/preferences/RidazorAppearancePreferences.h"
#include "foundation/preferences/RidazorAudioPreferences.h"
#include "foundation/text/RidazorLocalization.h"

namespace ostravel {

StartupHooks FoundationHooks() {
    StartupHooks hooks;
    // These clear static state, which would otherwise carry over: ResetClock sets the time spent
    // in pauses to 0, and ResetRuntimeSprites drops the shared belt material. A new static that
    // must start afresh needs its reset here.
    hooks.reset = {
        AdGamePause::ResetClock,
        RidazorLocalization::ResetSession,
        RidazorAppearancePreferences::ResetObservers,
        RidazorAudioPreferences::ResetObservers,
        RuntimeShapeFactory::ResetCache,
        ProductionArtSpriteLibrary::ResetRuntimeSprites,
    };
    // RidazorLocalization stands in both lists, with its session reset above and its set-up here.
    hooks.beforeFirstScene = {RidazorLocalization::Initialize, AdvertisingConsent::OnStart};
    return hooks;
}

} // namespace ostravel

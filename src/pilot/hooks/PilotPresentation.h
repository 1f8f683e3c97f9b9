/*
 * Bundles the hook objects through which the pilot reaches its outer layers. Each pointer starts
 * with an instance of the plain hook class, so a call such as the one in DevelopmentHand goes
 * through without a null check. A replacement must therefore be a real object and never null.
 * Copies of the struct share the same hook objects.
 */
#pragma once

#include "pilot/hooks/AdvertHooks.h"
#include "pilot/hooks/AppearanceHooks.h"
#include "pilot/hooks/FeelHooks.h"
#include "pilot/hooks/GuidanceHooks.h"
#include "pilot/hooks/HudHooks.h"
#include "pilot/hooks/ServiceHooks.h"
#include "pilot/hooks/SettingsHooks.h"
#include "pilot/hooks/SoundHooks.h"
#include "pilot/hooks/StatisticsHooks.h"
#include "pilot/hooks/TourHooks.h"
#include "pilot/hooks/VictoryHooks.h"

#include <memory>

namespace ostravel {

/// Everything above the pilot that it calls. Whatever is not replaced does nothing, so the game can be played bare.
struct PilotPresentation {
    std::shared_ptr<FeelHooks> feel = std::make_shared<FeelHooks>();
    std::shared_ptr<SoundHooks> sound = std::make_shared<SoundHooks>();
    std::shared_ptr<GuidanceHooks> guidance = std::make_shared<GuidanceHooks>();
    std::shared_ptr<HudHooks> hud = std::make_shared<HudHooks>();
    std::shared_ptr<SettingsHooks> settings = std::make_shared<SettingsHooks>();
    std::shared_ptr<TourHooks> tour = std::make_shared<TourHooks>();
    std::shared_ptr<AppearanceHooks> appearance = std::make_shared<AppearanceHooks>();
    std::shared_ptr<AdvertHooks> adverts = std::make_shared<AdvertHooks>();
    std::shared_ptr<ServiceHooks> service = std::make_shared<ServiceHooks>();
    // Even the plain object keeps state here: whether the overlay counts as shown.
    std::shared_ptr<VictoryHooks> victory = std::make_shared<VictoryHooks>();
    std::shared_ptr<StatisticsHooks> statistics = std::make_shared<StatisticsHooks>();
};

} // namespace ostravel

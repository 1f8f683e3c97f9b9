#pragma once

#include "engine/core/Subscription.h"
#include "pilot/PilotFamily.h"

#include <span>

namespace ostravel {

/// The camera multisamples into a target of its own, so this asks the window's surface not to do it a second time.
class SurfaceAdjustment : PilotFamily {
public:
    using PilotFamily::PilotFamily;

    void FeelAndroidSurfaceInitialize();
    /// Gives the surface its old sample count back.
    void FeelAndroidSurfaceDispose();

private:
    void FeelAndroidSurfaceBeforeContext(std::span<Camera* const> cameras);
    void FeelAndroidSurfaceUnsubscribe() { feelAndroidSurfaceSubscribed.Reset(); }
    bool IsMultisampledAlready(std::span<Camera* const> cameras) const;

    Subscription feelAndroidSurfaceSubscribed;
    bool feelAndroidSurfaceChanged = false;
    int feelAndroidSurfacePreviousSamples = 0;
    int feelAndroidSurfaceAttempts = 0;
    int feelAndroidSurfaceLastFrame = -1;
};

} // namespace ostravel

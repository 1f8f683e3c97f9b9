#pragma once

#include "engine/scene/Component.h"
#include "foundation/text/RidazorLocalization.h"

namespace ostravel {

/// Follows a change of the device's language made while the player was away.
class RidazorLocalizationLifecycle final : public Component {
public:
    void OnAppFocus(bool focused) override {
        if (focused) RidazorLocalization::RefreshDeviceLanguage();
    }
    void OnAppPause(bool paused) override {
        if (!paused) RidazorLocalization::RefreshDeviceLanguage();
    }
};

} // namespace ostravel

#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace ostravel {

class RidazorAppearanceWindow;

/// Tells the appearance window of a change of language for as long as the window shows.
class RidazorAppearancePreviewLifetime final : public Component {
public:
    explicit RidazorAppearancePreviewLifetime(RidazorAppearanceWindow& window);

    void OnEnable() override;
    void OnDisable() override { languageChanged.Reset(); }

private:
    Handle<RidazorAppearanceWindow> window;
    Subscription languageChanged;
};

} // namespace ostravel

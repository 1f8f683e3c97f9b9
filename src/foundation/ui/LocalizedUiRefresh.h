#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace ostravel {

/// Refreshes a window when the language changes while it shows, and whenever it shows again.
class LocalizedUiRefresh final : public Component {
public:
    /// Does not call `action` itself.
    static void Attach(SceneObject& root, std::function<void()> action);

    void OnEnable() override;
    void OnDisable() override { languageChanged.Reset(); }

private:
    void Refresh() const;

    std::function<void()> refresh;
    Subscription languageChanged;
};

} // namespace ostravel

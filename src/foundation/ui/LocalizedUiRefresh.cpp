/*
 * Runs a window's action when it is enabled and at language changes until it is disabled.
 */
#include "foundation/ui/LocalizedUiRefresh.h"

#include "foundation/text/RidazorLocalization.h"

namespace ostravel {

void LocalizedUiRefresh::Attach(SceneObject& root, std::function<void()> action) {
    // The action is set only after Add returns; Refresh skips an empty one.
    root.Add<LocalizedUiRefresh>().refresh = std::move(action);
}

void LocalizedUiRefresh::OnEnable() {
    languageChanged = RidazorLocalization::LanguageChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void LocalizedUiRefresh::Refresh() const {
    if (refresh) refresh();
}

} // namespace ostravel
